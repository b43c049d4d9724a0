// Preloaded into a program, this notes when it shows each picture: as seconds of the steady clock,
// one `double` after another, in the file that PRESENT_LOG names.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace {

void NotePicture() {
  static const char* const file = std::getenv("PRESENT_LOG");
  static const int log = file ? open(file, O_WRONLY | O_CREAT | O_TRUNC, 0600) : -1;
  const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
  if (write(log, &now, sizeof now) < 0) std::abort();
}

template <class Function>
Function* Original(Function* /*replacement*/, const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
  static auto* const original = Original(SDL_RenderPresent, __func__);
  original(renderer);
  NotePicture();
}

extern "C" int SDL_UpdateWindowSurface(void* window) {
  static auto* const original = Original(SDL_UpdateWindowSurface, __func__);
  const int result = original(window);
  NotePicture();
  return result;
}
