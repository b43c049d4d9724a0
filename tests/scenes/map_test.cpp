/*
 * Drives the level map with simulated taps, drags and frames, then reads the result from objects
 * found by name, such as "12/Button" or "PlayPanel/heading". Where progress matters, a test sets
 * it before it opens the map, so that the scene starts from it. The robot calls advance the game,
 * so an assertion after a wait sees that moment of a walk, glide or panel movement. One test
 * checks the road's geometry with no scene, and one plays the board itself to reach the map from a
 * real win.
 */
#include <fmt/core.h>
#include <sys/stat.h>

#include <set>

#include "board/levels/level_format.h"
#include "board/state/commondata.h"
#include "board/state/g.h"
#include "engine/backend/platform.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/storage/resources.h"
#include "scenes/menu/route.h"
#include "scenes/menu_fixture.h"
#include "services/settings.h"
#include "support/log_capture.h"
#include "support/paths.h"
#include "support/play_level.h"
#include "support/refusing_desktop.h"
#include "support/rescue_emblems.h"
#include "ui/map/level_button.h"
#include "ui/map/map_section.h"
#include "ui/map/scroll_limits.h"

namespace tavrinel {
namespace {

using namespace robot;

class MapTest : public MenuFixture {
 protected:
  // Puts the shared settings back to their defaults, or a store page set by one test would still
  // be there for the next.
  ~MapTest() override { settings() = {}; }

  static float MapY() { return Find("Map")->local_position().y; }

  static std::set<int> LoadedSections() {
    std::set<int> loaded;
    for (const buttonImageSet* section : FindComponents<buttonImageSet>()) {
      if (section->loaded()) loaded.insert(section->startLevel / 10);
    }
    return loaded;
  }

  /// Standing on its button along its own up, where the marker may lean.
  static bool MarkerIsOn(int level) {
    const Object& marker = *Find("marker");
    const Vec2 above = marker.position() - butttonAnimation::Of(level)->object().position();
    const float rise = glm::dot(above, glm::normalize(marker.world().y_axis));
    // The length exceeds the rise by no more than a sideways offset adds. At a rise of 72, a
    // difference below 0.1 allows about 3.8 units to the side, however far the marker is tilted.
    return glm::length(above) - rise < 0.1f && rise > 71.9f && rise < 87.1f;
  }

  /// Such as "**-", from the left.
  static std::string StarsOn(int level) {
    std::string stars;
    for (const int star : {1, 2, 3})
      stars += Shown(fmt::format("{}/star{}", level, star)) ? '*' : '-';
    return stars;
  }

  static bool LooksLocked(int level) {
    return Shown(fmt::format("{}/Button", level))->Get<Sprite>()->path().ends_with("_locked");
  }
};

TEST_F(MapTest, ButtonsShowStarsAndLocksAndOnlyOpenLevelsOpen) {
  // The level number counts passed levels, so 3 makes level 4 the current one: open, without stars
  // and under the marker. Level 5 is the first locked one.
  data().setLevelNumber(3);
  for (const int level : {1, 2, 3}) data().setLevelStar(level, level);
  OpenMap();
  EXPECT_EQ(StarsOn(1) + StarsOn(2) + StarsOn(3) + StarsOn(4),
            "*--"
            "**-"
            "***"
            "---");
  EXPECT_FALSE(LooksLocked(4));
  EXPECT_TRUE(LooksLocked(5));
  EXPECT_TRUE(MarkerIsOn(4));

  Use("5");
  EXPECT_FALSE(Shown("PlayPanel"));

  Use("2");
  EXPECT_EQ(TextOf("PlayPanel/heading"), "Level 2");
  EXPECT_TRUE(Shown("middle star") && !Shown("right star"));
  EXPECT_TRUE(MarkerIsOn(2));
  EXPECT_EQ(Shown("4/Button")->scale(), Vec2(1, 1));
  EXPECT_NE(Shown("2/Button")->scale(), Vec2(1, 1));

  Use("PlayPanel/close");
  Use("4");
  EXPECT_EQ(TextOf("PlayPanel/heading"), "Level 4");
  // The same panel showed level 2's goal before, so a single child proves that the old goal was
  // removed and not left beside the new one.
  EXPECT_EQ(Shown("PlayPanel/goal")->children().size(), 1u);
}

TEST_F(MapTest, EveryGameTypeHasItsOwnButtonAndGoal) {
  const std::vector<int> types{1, 2, 3, 4, 5, 6, 7, 51, 52};
  std::string list;
  for (const int type : types) list += fmt::format("{}\n", type);
  // Line n of this list is the type of level n. All nine levels are passed below, so none of them
  // shows a locked picture in place of its type's own.
  resources().SetText("LevelType", list);
  data().setLevelNumber(9);
  OpenMap();

  std::set<std::string> pictures;
  std::set<std::string> goals;
  for (int level = 1; level <= 9; ++level) {
    pictures.emplace(Shown(fmt::format("{}/Button", level))->Get<Sprite>()->path());
    const Object& goal = Instantiate(fmt::format("PanelPlay/Type{}", types[level - 1]));
    goals.insert(goal.Child("wording")->Get<Label>()->text());
  }
  EXPECT_EQ(pictures.size(), 9u);
  EXPECT_EQ(goals.size(), 9u);
}

TEST_F(MapTest, ARescueGoalShowsTheAnimalThatTheLevelCages) {
  resources().SetText("LevelType", "3\n3\n");
  for (const int level : {1, 2}) {
    resources().SetText(HeaderResource(level), "20\ntype 3\ngoal 1\nadd 0\n");
  }
  // Both headers are alike, so the picture has to come from the middle cell: 51 leads to type3 and
  // 55 to type3_puppy.
  resources().SetText(GridResource(1), "1 51 2\n");
  resources().SetText(GridResource(2), "1 55 2\n");
  data().setLevelNumber(2);
  OpenMap();
  for (const auto& [level, picture] :
       {std::pair{1, "ui/goals/type3"}, {2, "ui/goals/type3_puppy"}}) {
    Use(std::to_string(level));
    EXPECT_EQ(Shown("PlayPanel/goal/illustration")->Get<Sprite>()->path(), picture) << level;
    Use("PlayPanel/close");
  }
}

TEST_F(MapTest, ARescuePlayPanelShowsTheAnimalOfTheLowestCage) {
  for (const auto& [level, picture] : kShippedRescueEmblems) {
    Launch({});
    data().setLevelNumber(level - 1);
    OpenMap();
    Use(std::to_string(level));
    EXPECT_EQ(Shown("PlayPanel/goal/illustration")->Get<Sprite>()->path(), picture) << level;
  }
}

TEST_F(MapTest, ALevelThatCannotBePlayedKeepsThePlayerOnTheMap) {
  // The word stands where a number belongs. The play panel still opens; the level is refused once
  // play is pressed, and then neither the scene may change nor a heart be spent.
  resources().SetText("leveldata1", "1 1 banana");
  OpenMap();
  Use("1");
  Use("PlayPanel/play");
  robot::Run(3);
  ASSERT_EQ(scene().name(), "MainMenuScene");
  EXPECT_EQ(data().getHeartNumber(), 5);
  Use("UnplayablePanel/ok");
  Use("1");
  EXPECT_TRUE(Shown("PlayPanel"));
}

TEST_F(MapTest, ALevelFileThatIsAPipeIsRefusedFromThePlayPanelWithoutStoppingTheGame) {
  const TempDir folder;
  const std::filesystem::path levels = folder.path() / "levels";
  std::filesystem::copy(SourceDir() / "assets/levels", levels);
  // mkfifo fails on a path that exists, so the copied file goes first. Opening a pipe to read
  // normally blocks until a writer opens it, so a loader that simply opened the path would hang.
  std::filesystem::remove(levels / "leveldata1.txt");
  ASSERT_EQ(mkfifo((levels / "leveldata1.txt").c_str(), 0600), 0);
  Launch({.text_dir = levels.string()});
  OpenMap();
  Use("1");
  ASSERT_TRUE(Shown("PlayPanel"));
  Use("PlayPanel/play");
  robot::Run(3);
  ASSERT_EQ(scene().name(), "MainMenuScene");
  EXPECT_TRUE(Shown("UnplayablePanel"));
  EXPECT_EQ(data().getHeartNumber(), 5);
}

TEST_F(MapTest, TheMapFollowsTheFingerGlidesAndStopsAtItsStart) {
  OpenMap();
  Press({700, 900});
  robot::MoveTo({700, 800});
  // A pixel is 0.6 map units here: from its start at 100 the map follows 100 pixels down to 40,
  // and 50 more to 10.
  EXPECT_FLOAT_EQ(MapY(), 40);
  robot::MoveTo({700, 750});
  Release();
  RunFrames(1);
  // The last move was 50 pixels, or 30 units in a frame, and the first frame after the release
  // repeats it. The second adds about 23.9, so the glide goes on but slows.
  EXPECT_FLOAT_EQ(MapY(), 10 - 30);
  RunFrames(1);
  EXPECT_NEAR(MapY(), -20 - 0.6f * (40 - 10.0f / 60), 0.01f);

  robot::Run(1);
  Drag({400, 300}, {400, 1100});
  robot::Run(1);
  EXPECT_EQ(MapY(), 100);
}

TEST_F(MapTest, ADragFromALevelButtonScrollsButOneOnAPanelDoesNot) {
  // Unlike OpenMap, Open leaves the daily reward panel up, so this drag runs over a panel and the
  // map must stay at its start.
  Open("MainMenuScene");
  Drag({400, 900}, {400, 500});
  EXPECT_EQ(MapY(), 100);

  Use("DailyRewardPanel/close");
  const Vec2 button = screen().PlaceOf(*Shown("1"));
  Drag(button, button - Vec2{0, 100});
  // The 100 pixels take the map from 100 to 40, and a glide would take it lower still. A press
  // that turns into a drag must not count as a tap on the button.
  EXPECT_LT(MapY(), 50);
  EXPECT_FALSE(Shown("PlayPanel"));

  robot::Run(1);
  const float resting = MapY();
  TapAt({700, 900});
  Drag({400, 1300}, {400, 1290});
  EXPECT_EQ(MapY(), resting) << "a press on the top bar straight after one on the map";
}

TEST_F(MapTest, DraggingToTheLastLevelAndBackShowsNoGapAndLoadsLittle) {
  Resize(1080, 2400);
  OpenMap();
  const auto check = [] {
    const std::set<int> loaded = LoadedSections();
    ASSERT_LE(loaded.size(), 5u);
    const Box view = screen().view(Space::kInterface);
    for (const float y : {view.min.y, 0.0f, view.max.y}) {
      // A section's middle lies at the map's y plus its index times the section height of 800, so
      // rounding finds the section at a given height. Near the start the view reaches below the
      // first one: at map y 100, a height of -500 gives -0.75, rounds to -1 and is clamped to 0.
      const int section = static_cast<int>(std::lround((y - MapY()) / kSectionSize.y));
      ASSERT_TRUE(loaded.contains(std::clamp(section, 0, kMapSections - 1))) << MapY();
    }
  };
  const auto swipe = [&](float distance, int frames) {
    // A swipe of 1200 runs from pixel 1470 down to 270, and one of -1200 the other way. Fewer
    // frames make it faster: two frames move 600 pixels each, ten move 120.
    const Vec2 start{400, 870 + distance / 2};
    Press(start);
    for (int i = 1; i <= frames; ++i) {
      robot::MoveTo(start - Vec2{0, distance * static_cast<float>(i) / static_cast<float>(frames)});
      check();
    }
    Release();
    for (int i = 0; i < 20; ++i, check()) RunFrames(1);
  };

  // The map's y falls toward the last level. The cap of 200 swipes keeps a stuck map from looping
  // forever.
  for (int i = 0; i < 200 && MapY() > G::MaxMapMove; ++i) swipe(1200, 2 + i % 9);
  EXPECT_TRUE(CanTap("500"));
  // Ever shorter swings would strand the sections loaded ahead at each turn.
  for (int swing = 12; swing > 0; --swing) {
    for (int i = 0; i < swing * 2; ++i) swipe(swing % 2 == 0 ? -1200 : 1200, 10);
  }
  for (int i = 0; i < 200 && MapY() < 100; ++i) swipe(-1200, 2 + i % 9);
  EXPECT_TRUE(CanTap("1"));
  EXPECT_TRUE(MarkerIsOn(1));
}

TEST_F(MapTest, TheRoadJoinsUpAndNoButtonCrowdsAnother) {
  // Starts far below the road so that the first stop passes the distance check. It is carried from
  // section to section, so the spacing is also checked across each seam.
  Vec2 before{0, -1000};
  for (int section = 0; section < kMapSections; ++section) {
    const Route route(section);
    // A road runs from -400 to 400 about its section's middle. Sections are 800 apart, so 400 in
    // section 0 is the same place as -400 in section 1.
    EXPECT_LT(glm::distance(route.road.front(), {0, -400}), 0.1f);
    EXPECT_LT(glm::distance(route.road.back(), {0, 400}), 0.1f);
    for (const Vec2& stop : route.stops) {
      const Vec2 place = stop + Vec2{0, 800 * section};
      EXPECT_GT(glm::distance(place, std::exchange(before, place)), 80) << section;
      EXPECT_LT(std::abs(stop.x), 145) << section;
    }
  }
}

TEST_F(MapTest, TheMarkerPointsAtItsButtonAndHidesNoOtherNumberOnAnyOfThem) {
  const auto distance_to = [](const Box& box, Vec2 point) {
    return glm::distance(point, glm::clamp(point, box.min, box.max));
  };
  OpenMap();
  Object& map = *Find("Map");
  Object& marker = *Find("marker");
  // The pin: a round head as wide as the picture at its top, and a narrow point at its bottom.
  const Box picture = *marker.Get<Sprite>()->bounds();
  const float head = picture.size().x / 2;
  constexpr float kPoint = 10;

  for (int section = 0; section < kMapSections; ++section) {
    map.SetLocalPosition({0, -kSectionSize.y * static_cast<float>(section)});
    RunFrames(2);
    std::vector<std::pair<int, Box>> numbers;
    for (const butttonAnimation* button : FindComponents<butttonAnimation>()) {
      const Label& number = *button->levelText;
      const Affine& world = number.object().world();
      numbers.emplace_back(
          std::stoi(button->object().name),
          Box{world.Point(number.bounds()->min), world.Point(number.bounds()->max)});
    }
    for (int level = section * 10 + 1; level <= section * 10 + 10; ++level) {
      butttonAnimation& button = *butttonAnimation::Of(level);
      // Going through 0 first makes a real change for each level, even for level 1, which is
      // already current when the map opens.
      for (const int current : {0, level}) {
        Commondata::level_number = current;
        button.SetLevelChange();
      }
      const Affine& pin = marker.world();
      const Vec2 up = glm::normalize(pin.y_axis);
      EXPECT_GT(up.y, 0.7f) << level << " leans too far to be read";
      const Vec2 point = pin.Point({0, picture.min.y});
      EXPECT_LT(glm::distance(point, button.object().position()), 34) << level;

      const Vec2 head_middle = pin.Point({0, picture.max.y - head});
      for (const auto& [other, number] : numbers) {
        if (other == level) continue;
        // The marker may cover its own button's number, but no other. Both ends of the bob are
        // tried, since a raised marker covers different ground.
        for (const float bob : {0.0f, butttonAnimation::kMarkerBob}) {
          for (float share = 0; share <= 1; share += 0.05f) {
            // Samples the pin's middle line in steps of a twentieth from point to head. This line
            // has to clear a number by 10 units, and the middle of the head by the head's radius.
            const Vec2 on_point = glm::mix(point, head_middle, share) + up * bob;
            EXPECT_GT(distance_to(number, on_point), kPoint) << level << " over " << other;
          }
          EXPECT_GT(distance_to(number, head_middle + up * bob), head)
              << level << " over " << other;
        }
      }
    }
  }
}

TEST_F(MapTest, TheMapOpensOnTheCurrentLevelUpToTheVeryLast) {
  // The values lie around the borders of the ten-level sections and at the end: 489 and 490 make
  // levels 490 and 491 current, while 499 and 500 both give level 500.
  for (const int passed : {0, 9, 10, 237, 489, 490, 499, 500}) {
    Launch({});
    data().setLevelNumber(passed);
    const int current = std::min(passed + 1, 500);
    for (int visit = 0; visit < 2; ++visit) {
      OpenMap();
      EXPECT_TRUE(CanTap(std::to_string(current))) << passed;
      EXPECT_TRUE(MarkerIsOn(current)) << passed;
      EXPECT_LE(LoadedSections().size(), 4u);
    }
  }
}

TEST_F(MapTest, TheMarkerBooksAFirstPassWhileTheButtonsWait) {
  PassForTheFirstTime(12, 2, true);
  OpenMap();
  const Vec2 earlier_level = screen().PlaceOf(*Shown("11"));
  // Taps at the start of the walk and half a second into it are ignored, and the player still has
  // the starting 100 coins; the reward is booked later.
  for (const float wait : {0.0f, 0.5f}) {
    robot::Run(wait);
    TapAt(earlier_level);
    EXPECT_FALSE(Shown("PlayPanel"));
    EXPECT_EQ(coins(), 100);
  }

  robot::Run(0.6f);
  EXPECT_EQ(coins(), 130);
  EXPECT_EQ(StarsOn(11) + StarsOn(12),
            "---"
            "**-");
  EXPECT_TRUE(MarkerIsOn(13));
  EXPECT_EQ(TextOf("PlayPanel/heading"), "Level 13");
}

TEST_F(MapTest, AfterTheLastLevelTheMarkerStaysAndOffersNothing) {
  PassForTheFirstTime(500, 3, true);
  data().SetRateLevel(500);
  OpenMap();
  robot::Run(1);
  EXPECT_EQ(StarsOn(500), "***");
  EXPECT_TRUE(MarkerIsOn(500));
  EXPECT_FALSE(Shown("PlayPanel"));
}

TEST_F(MapTest, AFirstPassIsPaidOnceHoweverTheWalkIsCutShort) {
  // The first way starts a new engine on the same data folder, like a restart of the game. The
  // second leaves the map by Escape half a second into the walk.
  const std::function<void(const EngineOptions&)> interruptions[] = {
      [this](const EngineOptions& options) { Launch(options); },
      [](const EngineOptions&) {
        OpenMap();
        robot::Run(0.5f);
        PressEscape();
      },

  };
  for (const auto& interrupt : interruptions) {
    const TempDir folder;
    const EngineOptions options{.data_dir = folder.path()};
    Launch(options);
    PassForTheFirstTime(3, 3, false);
    RunFrames(1);
    interrupt(options);
    for (int visit = 0; visit < 2; ++visit) {
      OpenMap();
      robot::Run(1.5f);
      EXPECT_EQ(coins(), 150);
      EXPECT_EQ(StarsOn(3), "***");
      EXPECT_TRUE(MarkerIsOn(4));
    }
    // The engine has to go before the temporary folder that holds its data, which ends with this
    // pass of the loop.
    engine_.reset();
  }
}

using ReplayTest = PlayLevelTest;

TEST_F(ReplayTest, AFirstPassReplayedFromTheWinPanelIsPaidOnce) {
  for (const bool won_again : {false, true}) {
    NewGame();
    GameDataManager& data = *GameDataManager::Instance();
    const TestLevel level{.rows = {"1 1 1 1 1 1 1 1 1 1 1"}, .type = kTopRow, .goal = 3};
    Open(level);
    Fire(90);
    TapWhenReady("planwin/replay", 60);
    if (won_again) {
      robot::Run(1);
      Fire(90);
      TapWhenReady("planwin/back", 60);
    } else {
      scene().Load("MainMenuScene");
    }
    robot::Run(3);
    const int stars = data.getLevelStar(level.number);
    EXPECT_GT(stars, 0);
    // The best stars so far decide the total: whether or not the second win adds stars, the coins
    // must equal one payment from no stars up to that count.
    EXPECT_EQ(data.getCoinCountNumber(), 100 + data.getCanAddCoin(stars, 0));
  }
}

TEST_F(MapTest, TheNextLevelWaitsForTheRatingPromptWhicheverWayItIsClosed) {
  const std::string page = "market://details?id=delvora.tavrinel";
  struct Case {
    std::string button;  // none: without a store page there is nothing to rate
    bool page_opens = true;
    bool fails_later = false;  // the desktop says so only after the button's press
  };
  for (const Case& c :
       {Case{"close"}, Case{"yes"}, Case{"yes", false}, Case{"yes", false, true}, Case{""}}) {
    const auto refusing =
        std::make_shared<RefusingDesktop>("no program on this desktop opened it", c.fails_later);
    Launch({.platform = c.page_opens ? nullptr : refusing});
    const LogCapture log;
    settings().store_page = c.button.empty() ? "" : page;
    PassForTheFirstTime(10, 1, true);
    OpenMap();
    robot::Run(1.5f);
    if (!c.button.empty()) {
      EXPECT_FALSE(Shown("PlayPanel"));
      Use("RatePanel/" + c.button);
      refusing->EndOpenings();
    }
    EXPECT_TRUE(Shown("PlayPanel"));
    EXPECT_EQ(TextOf("PlayPanel/heading"), "Level 11");
    // When the desktop fails late, it has already taken the address, so the page is listed as
    // opened but the player has not rated. For {"yes", false, true} the failure is logged and the
    // prompt returns at level 20.
    const bool rated = c.button == "yes" && c.page_opens;
    const bool went_out = c.button == "yes" && (c.page_opens || c.fails_later);
    EXPECT_EQ(platform().opened_urls(), went_out ? std::vector{page} : std::vector<std::string>{});
    EXPECT_EQ(log.Has("Cannot open " + page + ": no program"), !c.page_opens);

    // The prompt comes back at its next level unless the page was opened.
    for (const int passed : {10, 15, 20}) {
      data().setLevelNumber(passed);
      OpenMap();
      EXPECT_EQ(Shown("RatePanel") != nullptr, passed == 20 && c.button != "" && !rated)
          << c.button << " " << passed;
    }
  }
}

TEST_F(MapTest, TheRatingPromptWaitsForAWinInThisRun) {
  settings().store_page = "market://details?id=delvora.tavrinel";
  data().setLevelNumber(10);
  for (int visit = 0; visit < 2; ++visit) {
    // Ten passed levels are not enough by themselves, because the number was set without a win.
    // PassForTheFirstTime below leaves the state of a win, and then the prompt is due.
    OpenMap();
    robot::Run(1.5f);
    EXPECT_FALSE(Shown("RatePanel")) << visit;
  }
  PassForTheFirstTime(10, 1, false);
  OpenMap();
  robot::Run(1.5f);
  EXPECT_TRUE(Shown("RatePanel"));
}

TEST_F(MapTest, TheStorePageOfTheSettingsFileIsWhereTheRatingPromptLeads) {
  const std::string page = "market://details?id=delvora.tavrinel";
  const TempDir folder;
  settings() = LoadSettings(folder.Write("settings.json", R"({"store_page": ")" + page + R"("})"));
  PassForTheFirstTime(10, 1, true);
  OpenMap();
  robot::Run(1.5f);
  ASSERT_TRUE(Shown("RatePanel"));
  Use("RatePanel/yes");
  EXPECT_EQ(platform().opened_urls(), std::vector{page});
}

TEST_F(MapTest, AScrollViewMapOpensNearTheNextLevelAndKeepsItsRange) {
  data().setLevelNumber(6);
  Object& window = scene().root().AddChild("window").SetSpace(Space::kInterface);
  auto& view = window.Add<ScrollView>(Vec2{480, 800});
  view.SetContentHeight(50000);
  view.content().AddChild("page_start");
  view.content().AddChild("page_end", {0, -800});
  const Object& button = view.content().AddChild("7", {0, -5000});
  const auto& limits = window.Add<panelcs>();
  RunFrames(2);
  EXPECT_FLOAT_EQ(button.position().y, 200);

  view.ScrollTo(45000);
  RunFrames(1);
  // Content of 50000 in a window of 800 has room to scroll to 45000, so it is panelcs that pulls
  // the view back to this limit.
  EXPECT_FLOAT_EQ(limits.y(), 18560);
}

}  // namespace

}  // namespace tavrinel
