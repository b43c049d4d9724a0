#include <gtest/gtest.h>

#include "board/state/commondata.h"
#include "board/state/d.h"
#include "board/state/g.h"
#include "board/state/reset.h"
#include "board/state/singleton.h"
#include "engine/engine.h"
#include "support/log_capture.h"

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
  EXPECT_EQ(G::rows, 250);
}

TEST(Debugging, FormatsWarningsAndReportsOnlyFailedAssertions) {
  const LogCapture log;
  D::log("silent");
  D::warn("{1} before {0}", 1, "two");
  D::error(42);
  D::Assert(true);
  D::Assert(false, "no pot");
  EXPECT_EQ(log.Count(""), 3);
  for (const char* line : {"two before 1", "42", "assert failed! no pot"})
    EXPECT_TRUE(log.Has(line)) << line;
}

}  // namespace
}  // namespace tavrinel
