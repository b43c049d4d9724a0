/*
 * Covers the state and helpers that the rest of the game shares: singletons made on first use, the
 * static game fields with their reset, and the debug log. Singletons live in the scene of the
 * current engine, so each of those tests builds its own engine first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "board/state/commondata.h"
#include "board/state/d.h"
#include "board/state/g.h"
#include "board/state/reset.h"
#include "board/state/singleton.h"
#include "engine/engine.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace tavrinel {
namespace {

class Service : public Singleton<Service> {};

TEST(Singleton, OneInstanceIsMadeAndSurvivesSceneLoads) {
  Engine engine({});
  const Ref<Service> first = Service::Instance();
  EXPECT_EQ(first->object().name, "(singleton) Service");
  scene().RegisterScene("next", [](Object&) {});
  scene().Load("next");
  engine.Frame();
  EXPECT_EQ(Service::Instance(), first.get());
  EXPECT_EQ(FindComponents<Service>().size(), 1U);
}

TEST(Singleton, ADestroyedServiceStaysAwayUntilTheNextEngine) {
  const LogCapture log;
  {
    Engine engine({});
    const Service& placed = scene().root().AddChild("one").Add<Service>();
    Object& twin = scene().root().AddChild("two").Add<Service>().object();
    EXPECT_EQ(Service::Instance(), &placed);
    EXPECT_TRUE(log.Has("Something went really wrong"));
    // Two copies exist and the second is destroyed. That is enough to mark the service as gone:
    // Instance gives null although the first copy still stands, until a new engine clears the
    // mark.
    twin.Destroy();
    engine.Frame();
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_TRUE(log.Has("Instance 'Service' already destroyed"));
  }
  const Engine engine({});
  EXPECT_NE(Service::Instance(), nullptr);
}

TEST(SharedState, AResetGivesBackTheFirstValues) {
  Commondata::level_number = 40;
  Commondata::game_is_first_loading = false;
  G::rows = 11;
  ResetGameState();
  EXPECT_EQ(Commondata::level_number, 1);
  EXPECT_TRUE(Commondata::game_is_first_loading);
  EXPECT_TRUE(Commondata::state == CommonState{});
  EXPECT_EQ(G::rows, 250);
}

// A field kept in `Commondata` itself, rather than in its `state`, would outlive a reset.
TEST(SharedState, CommondataHoldsOnlyNamesForTheFieldsOfItsState) {
  std::ifstream header(SourceDir() / "src/board/state/commondata.h");
  // The \1 demands the same name on both sides, as in "inline static int& rows = state.rows;", so
  // a reference bound to the wrong field fails as well.
  const std::regex name_for_field(R"(\s*inline static \w+& (\w+) = state\.\1;)");
  bool inside = false;
  int names = 0;
  for (std::string line; std::getline(header, line);) {
    if (line.starts_with("struct Commondata {")) inside = true;
    if (inside && line == "};") break;
    if (!inside || line.find("static") == std::string::npos) continue;
    if (line.find("inline static CommonState state;") != std::string::npos) continue;
    EXPECT_TRUE(std::regex_match(line, name_for_field)) << line;
    ++names;
  }
  // Without this a header that could not be opened, or a renamed struct, would pass with no line
  // checked.
  EXPECT_GT(names, 30);
}

TEST(Debugging, FormatsWarningsAndReportsOnlyFailedAssertions) {
  const LogCapture log;
  D::log("silent");
  D::warn("{1} before {0}", 1, "two");
  D::error(42);
  D::Assert(true);
  D::Assert(false, "no pot");
  // Every line contains the empty string, so this counts them all: the plain log and the assertion
  // that held must add nothing.
  EXPECT_EQ(log.Count(""), 3);
  for (const char* line : {"two before 1", "42", "assert failed! no pot"})
    EXPECT_TRUE(log.Has(line)) << line;
}

}  // namespace
}  // namespace tavrinel
