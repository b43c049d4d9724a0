/*
 * Turns a standard exception from parsing or from the game into a line on stderr and exit status
 * 1; a request for help ends with 0.
 */
#include <cstdio>
#include <exception>

#include "app/game.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
  try {
    const std::optional<tavrinel::Options> options = tavrinel::ParseOptions(argc, argv);
    tavrinel::SetLogLevel(tavrinel::LogLevel::kInfo);
    return options ? tavrinel::RunGame(*options) : 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tavrinel: %s\n", error.what());
    return 1;
  }
}
