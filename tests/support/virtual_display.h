#pragma once

#include <cstdio>
#include <string>

namespace tavrinel {

/// An X server of this process's own, on which its windows open for as long as it lives.
class VirtualDisplay {
 public:
  /// Throws if the server does not start.
  VirtualDisplay(int width, int height);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  /// Works the mouse or the keyboard, as in "mousemove 10 20"; throws if that fails.
  static void Xdotool(const std::string& arguments);

 private:
  std::FILE* server_;
  int process_ = 0;
};

}  // namespace tavrinel
