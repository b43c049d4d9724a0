/*
 * Runs the build's own include check on a made-up board header and expects it to pass or fail
 * according to what the header includes.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/paths.h"

namespace tavrinel {
namespace {

bool BoardMayInclude(const std::string& header) {
  const TempDir dir;
  // The folder holds this one header, so its include alone decides the result.
  dir.Write("board/rules/match.h", "#include " + header + "\n");
  const std::string command = fmt::format(
      "cmake -DFOLDER='{}/board' -DVISIBLE=board,engine -P '{}/cmake/check_layer.cmake' 2>&-",
      dir.path().string(), SourceDir().string());
  // CMake exits with 0 only when the script raised no fatal error.
  return std::system(command.c_str()) == 0;
}

TEST(LayerOrder, OnlyIncludesThatPointDownwardsBuild) {
  for (const char* header : {"\"engine/engine.h\"", "\"board/state/g.h\"", "<vector>"}) {
    EXPECT_TRUE(BoardMayInclude(header)) << header;
  }
  for (const char* header : {"\"ui/map.h\"", "\"../../ui/map.h\"", "<SDL.h>", "<sqlite3.h>"}) {
    EXPECT_FALSE(BoardMayInclude(header)) << header;
  }
}

}  // namespace
}  // namespace tavrinel
