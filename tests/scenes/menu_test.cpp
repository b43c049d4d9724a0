/*
 * Walks through the title and map scenes with simulated presses and checks their panels, drawer,
 * links, hearts, coins, videos and banner. Tests start from a new player's game with 5 hearts and
 * 100 coins, and the expected amounts build on these. Waiting for hearts is done by moving the
 * calendar, while panels and payments need frames to run. Two tests walk the whole object tree, so
 * a control added to either scene is checked without being named here.
 */
#include <map>

#include "board/state/audio_manager.h"
#include "engine/backend/platform.h"
#include "engine/core/calendar.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/button.h"
#include "scenes/kit/kit.h"
#include "scenes/menu_fixture.h"
#include "scenes/services/services.h"
#include "services/settings.h"
#include "ui/map/level_button.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/top_bar.h"

namespace tavrinel {
namespace {

using namespace robot;

class MenuTest : public MenuFixture {
 protected:
  ~MenuTest() override { settings() = {}; }
};

TEST_F(MenuTest, EscapeLeavesOneSceneAPress) {
  OpenMap();
  Use("1");
  PressEscape();
  ASSERT_EQ(scene().name(), "MainMenuScene");
  // The panel is still there to be closed: with it open, Escape neither left the map nor shut it.
  Use("PlayPanel/close");

  // Held for a whole second, Escape may leave one scene and no more. It has to be released for a
  // frame before the next press counts as a new one and quits from the title.
  input().SetEscape(true);
  robot::Run(1);
  EXPECT_EQ(scene().name(), "MainStartScene");
  EXPECT_FALSE(engine().quitting());

  input().SetEscape(false);
  RunFrames(1);
  PressEscape();
  EXPECT_TRUE(engine().quitting());
}

TEST_F(MenuTest, TheMapWorksAfterItWasLeftWithAPanelOpen) {
  OpenMap();
  Use("1");
  // Leaves the map while its panel is open. If that panel still counted as open afterwards, it
  // would block the buttons of the map loaded next.
  Open("MainStartScene");
  Use("start");
  Use("tasks");
  Use("TaskPanel/close");
  Use("1");
  EXPECT_TRUE(Shown("PlayPanel"));
}

TEST_F(MenuTest, OnlyLinksWithAnAddressAreOffered) {
  Open("MainStartScene");
  EXPECT_FALSE(Shown("more games"));
  OpenMap();
  EXPECT_FALSE(Shown("recommendation"));

  settings().more_game_url = {{"Unlisted", ""}, {"Pebbles", "https://example.org/pebbles"}};
  settings().recommended_app = {"Kites", "https://example.org/kites"};
  Open("MainStartScene");
  Use("more games");
  // A link keeps its place in the list as its number, so the entry without an address leaves a gap
  // and the second one is link1.
  EXPECT_FALSE(Shown("link0"));
  Use("link1");
  Use("MorePanel/close");
  Use("start");
  Use("recommendation");
  Use("RecommendationPanel/yes");
  EXPECT_EQ(platform().opened_urls(),
            (std::vector<std::string>{"https://example.org/pebbles", "https://example.org/kites"}));
  EXPECT_TRUE(CanTap("1"));
}

TEST_F(MenuTest, EachIconButtonOfTheTitleAndTheMapHasAPictureOfItsOwn) {
  std::map<std::string, std::string> owners;
  const std::function<void(const Object&)> check = [&](const Object& object) {
    const Object* icon = object.Get<Button>() ? object.Child("icon") : nullptr;
    if (const Sprite* picture = icon ? icon->Get<Sprite>() : nullptr) {
      // The map is keyed by picture, so a second button with the same picture is not inserted and
      // fresh is false; owner then points to the first. Owners last across both scenes, so a
      // picture may not be shared between them either.
      const auto [owner, fresh] = owners.emplace(picture->path(), object.name);
      EXPECT_TRUE(fresh) << object.name << " and " << owner->second << " show " << owner->first;
    }
    for (const auto& child : object.children()) check(*child);
  };
  settings().more_game_url = {{"Pebbles", "https://example.org/pebbles"}};
  for (const char* name : {"MainStartScene", "MainMenuScene"}) {
    Open(name);
    check(scene().root());
  }
  // Without these two, a walk that found no icons would pass. They show that it reached the title
  // and the map.
  EXPECT_TRUE(owners.contains("ui/icons/more_games"));
  EXPECT_TRUE(owners.contains("ui/icons/profile"));
}

TEST_F(MenuTest, ThePlayButtonShowsTheHeartItCostsInRed) {
  OpenMap();
  Use("1");
  robot::Run(0.5f);
  const Object& heart = *Shown("PlayPanel/play/heart");
  const Vec2 centre = screen().ToPixels(heart.space()).Point(heart.position());
  const Image frame = CaptureFrame();
  int red = 0;
  int green = 0;
  // Adds up 7 by 7 pixels around the heart's middle, so that a single odd pixel does not decide
  // the result.
  for (int dy = -3; dy <= 3; ++dy) {
    for (int dx = -3; dx <= 3; ++dx) {
      const Pixel& pixel =
          frame.at(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy);
      red += pixel.r;
      green += pixel.g;
    }
  }
  // A dark heart on the green button reads as a control that cannot be pressed.
  EXPECT_GT(red, 2 * green);
}

TEST_F(MenuTest, TheDrawerHoldsTheMapAndItsSwitchesAreKept) {
  OpenMap();
  EXPECT_FALSE(CanTap("music"));
  Use("settings");
  EXPECT_FALSE(CanTap("1"));
  Use("music");
  EXPECT_FALSE(AudioManager::Instance()->activeMusic());
  EXPECT_TRUE(Shown("music/off") && !Shown("sound/off"));
  Use("sound");
  Use("music");
  EXPECT_TRUE(AudioManager::Instance()->activeMusic());

  Use("social");
  Use("SocialPanel/close");
  EXPECT_FALSE(CanTap("music"));

  // The switch was turned off above, and it must still read as off when the map is loaded again
  // after this write.
  Commondata::game_sound = 1;
  OpenMap();
  Use("settings");
  EXPECT_TRUE(Shown("sound/off") && !Shown("music/off"));
  TapAt({500, 700});
  robot::Run(0.3f);
  Use("1");
  EXPECT_TRUE(Shown("PlayPanel"));
}

TEST_F(MenuTest, TheCountdownReadsMinutesAndSecondsOrHoursAndMinutes) {
  // 2999 seconds read as 49 minutes 59 seconds, but 3720 as 1 hour 2 minutes. Zero, negative times
  // and a full day give no text, which value_or turns into "kept".
  const std::pair<int, const char*> cases[] = {{5, "00:05"},    {59, "00:59"},   {600, "10:00"},
                                               {2999, "49:59"}, {3720, "01:02"}, {0, "kept"},
                                               {-700, "kept"},  {86400, "kept"}};
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(mainmenuTopNUmber::CountdownText(seconds).value_or("kept"), text);
  }
}

TEST_F(MenuTest, HeartsComeBackAcrossMidnightAndAllAtOnceInANewMonthOrYear) {
  struct Case {
    DateTime spent;
    const char* hearts;
    const char* minutes;
  };
  for (const Case& c :
       {Case{{2026, 3, 14, 23, 55}, "3", "19"}, Case{{2026, 3, 31, 23, 55}, "5", "00"},
        Case{{2026, 12, 31, 23, 55}, "5", "00"}}) {
    Launch({});
    calendar().Set(c.spent);
    data().AddHeartNumber(-3);
    OpenMap();
    EXPECT_EQ(TextOf("hearts/count"), "2");
    // Moves from 23:55 to just past 00:05 the next day. A heart takes 600 seconds, so 2 become 3,
    // and the two still missing need a little under 1200 seconds more, hence 19 minutes. Across a
    // month's or year's end the hearts are full at once.
    calendar().Advance(601);
    robot::Run(1);
    EXPECT_EQ(TextOf("hearts/count"), c.hearts);
    EXPECT_EQ(TextOf("countdown").substr(0, 2), c.minutes);
  }
}

TEST_F(MenuTest, WithoutHeartsALevelOffersARefillForFiveHundredCoins) {
  data().AddHeartNumber(-5);
  data().setCoinCountNumber(499);
  OpenMap();
  Use("1");
  Use("NoHeartPanel/too dear");
  EXPECT_EQ(data().getHeartNumber(), 0);
  EXPECT_EQ(coins(), 499);

  data().AddCoinNumber(1);
  Use("1");
  Use("NoHeartPanel/yes");
  EXPECT_EQ(TextOf("hearts/count"), "5");
  EXPECT_EQ(TextOf("coins/count"), "0");
  Use("1");
  EXPECT_TRUE(Shown("PlayPanel"));
}

TEST_F(MenuTest, ARefillIsNotSoldOnceAHeartHasComeBackWhileItWasOffered) {
  data().AddHeartNumber(-5);
  data().setCoinCountNumber(500);
  OpenMap();
  Use("1");
  ASSERT_TRUE(Shown("NoHeartPanel"));
  calendar().Advance(601);
  robot::Run(1);
  // The offer is still on screen although a heart has returned, so its yes button must neither add
  // hearts nor take coins.
  ASSERT_EQ(TextOf("hearts/count"), "1");
  Use("NoHeartPanel/yes");
  EXPECT_EQ(TextOf("hearts/count"), "1");
  EXPECT_EQ(coins(), 500);
}

TEST_F(MenuTest, TheVideoButtonShowsOnceAVideoIsReadyAndLeadsToItsCoins) {
  OpenMap();
  robot::Run(3);
  EXPECT_FALSE(Shown("Rewards/video"));

  StartServices();
  OpenMap();
  TapWhenReady("Rewards/video");
  TapWhenReady("VideoPanel/yes");
  EXPECT_TRUE(RunUntil([] { return coins() == 120; }));
}

TEST_F(MenuTest, TheBannerIsDownWhileTheAppIsAwayAndOnTheTitle) {
  StartServices();
  OpenMap();
  for (const bool away : {true, false}) {
    // The order matters: the second pass brings the app back, so the missing banner on the title
    // further down is not due to the pause.
    scene().NotifyApplicationPause(away);
    EXPECT_EQ(Shown("Banner") == nullptr, away);
  }
  Use("TopBar/back");
  EXPECT_FALSE(Shown("Banner"));
}

TEST_F(MenuTest, AVideoPaysOnceUnlessSkippedEvenIfTheMapIsLeftAtOnce) {
  OpenMap();
  FindComponent<MainMenu>()->OnVideoAdsShowComplete("rewardedVideoZone", VideoCompletion::kSkipped);
  robot::Run(2);
  // The skipped video has paid nothing by now, but one that fails to show does pay its 20 coins.
  // They arrive between 1.4 and 1.8 seconds after the call.
  FindComponent<MainMenu>()->OnVideoAdsShowFailure("rewardedVideoZone", 1, "offline");
  robot::Run(1.4f);
  EXPECT_EQ(coins(), 100);
  robot::Run(0.4f);
  EXPECT_EQ(coins(), 120);

  FindComponent<MainMenu>()->OnVideoAdsShowComplete("rewardedVideoZone",
                                                    VideoCompletion::kCompleted);
  // Leaves the map before that delay is over. The 20 coins must still come, and the second visit
  // must not pay them again.
  for (int visit = 0; visit < 2; ++visit) {
    PressEscape();
    RunFrames(2);
    Use("start");
    robot::Run(2);
    EXPECT_EQ(coins(), 140);
  }
}

TEST_F(MenuTest, APanelThatIsEasingOutTakesNoPressAndCanBeShownAgain) {
  int presses = 0;
  Object& panel = kit::AddPanel(scene().root(), "panel", {.on_close = [&presses] { ++presses; }});
  ShowPanel(&panel);
  RunFrames(1);
  // The button's place is taken while the panel is up, because the tap has to land there during
  // the easing out, when the panel is still drawn but no longer open.
  const Vec2 close = screen().PlaceOf(*panel.Child("close"));
  HidePanel(&panel);
  TapAt(close);
  EXPECT_TRUE(panel.shown() && !IsPanelOpen(&panel));
  EXPECT_EQ(presses, 0);

  ShowPanel(&panel);
  robot::Run(1);
  TapAt(close);
  EXPECT_EQ(presses, 1);
}

TEST_F(MenuTest, EveryControlIsLargeEnoughAndClearOfTheBanner) {
  const std::function<void(const Object&)> check = [&check](const Object& object) {
    // What scrolls can be brought into the clear.
    if (object.name == "Map" || object.name == "content") return;
    if (const Button* button = object.Get<Button>()) {
      const Box box = button->box.Transformed(object.world());
      const Box view = screen().view(Space::kInterface);
      EXPECT_GE(std::min(box.size().x, box.size().y), 44) << object.name;
      EXPECT_GE(box.min.y, view.min.y + kit::kBannerHeight) << object.name;
      EXPECT_LE(box.max.y, view.max.y) << object.name;
      // The view is centred on x = 0, so the larger of the two distances from the middle covers
      // both sides.
      EXPECT_LE(std::max(-box.min.x, box.max.x), view.max.x) << object.name;
    }
    for (const auto& child : object.children()) check(*child);
  };
  settings().more_game_url = {settings().recommended_app = {"Kites", "https://example.org/kites"}};
  // The same width at two heights, since controls placed from the top and the bottom move closer
  // together on the shorter screen.
  for (const int height : {800, 1054}) {
    Resize(480, height);
    for (const char* name : {"MainStartScene", "MainMenuScene"}) {
      Open(name);
      check(scene().root());
    }
  }
}

}  // namespace

}  // namespace tavrinel
