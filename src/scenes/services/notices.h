#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace tavrinel {

/// Slides short notices in at the top of the screen, one after another. They take no presses.
class Notices : public Component {
 public:
  struct Notice {
    /// One of "ui/icons".
    std::string icon;
    std::string heading;
    std::string text;
  };

  void Post(Notice notice);

 private:
  Routine ShowAll();

  std::deque<Notice> waiting_;
};

}  // namespace tavrinel
