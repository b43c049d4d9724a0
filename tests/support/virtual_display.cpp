/*
 * Starts Xvfb through a shell and reads two numbers from its output, the process id and then the
 * display, before pointing the environment at it.
 */
#include "support/virtual_display.h"

#include <fmt/core.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace tavrinel {
namespace {

int ReadNumber(std::FILE* pipe) {
  char line[32];
  if (!pipe || !std::fgets(line, sizeof line, pipe)) throw std::runtime_error("Xvfb did not start");
  return std::stoi(line);
}

}  // namespace

// exec keeps the shell's process id, so the number echoed first is the server's own. `server_` is
// declared before `process_`, so the pipe is open when that number is read.
VirtualDisplay::VirtualDisplay(int width, int height)
    : server_(popen(
          fmt::format("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24 2>/dev/null",
                      width, height)
              .c_str(),
          "r")),
      process_(ReadNumber(server_)) {
  // The server names its display once it is ready.
  setenv("DISPLAY", fmt::format(":{}", ReadNumber(server_)).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

VirtualDisplay::~VirtualDisplay() {
  // The signal goes first, as pclose waits for the process to end.
  kill(process_, SIGTERM);
  pclose(server_);
  for (const char* name : {"DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER"}) unsetenv(name);
}

void VirtualDisplay::Xdotool(const std::string& arguments) {
  if (std::system(("xdotool " + arguments).c_str()) != 0)
    throw std::runtime_error("xdotool failed: " + arguments);
}

}  // namespace tavrinel
