/*
 * Checks how interstitials fit into play: they come before the pause drawer, the loss panel and
 * the win buttons, and the game must go on whether an ad is shown, fails or is switched off. The
 * parameterised fixture sets up one of these cases, and its tests lead a level to one such moment
 * and hand over to ExpectAfterTheAd(). Further tests cover the clock behind an ad, repeated losses
 * and the reports of a replay.
 */
#include "board/state/game_data_manager.h"
#include "engine/scene/scene.h"
#include "scenes/services/services.h"
#include "services/ads/mobile_ads_manager.h"
#include "services/providers/local_play_games.h"
#include "services/settings.h"
#include "support/log_capture.h"
#include "support/play_level.h"

namespace tavrinel {
namespace {

using robot::Shown;

const std::vector<std::string> kRows{"1 2 1 2 1 2 1 2 1 2 1", "3 4 3 4 3 4 3 4 3 4"};
const TestLevel kEasyEvenLevel{
    .rows = {"- - - - 1 1 1"}, .type = kTopRow, .goal = 11, .number = 498};

/// How the ads behave in a test.
enum class AdCase { kShown, kFailing, kSwitchedOff };

/// The three moments at which the game waits for an interstitial.
class InterstitialMoments : public PlayLevelTest, public testing::WithParamInterface<AdCase> {
 protected:
  InterstitialMoments() {
    // Set before StartServices(), because with ads switched off there must be no ads manager. The
    // failure rate is set only once the services have run for three frames.
    settings().ads.enabled = GetParam() != AdCase::kSwitchedOff;
    StartServices();
    robot::RunFrames(3);
    settings().ads.failure_percent = GetParam() == AdCase::kFailing ? 100 : 0;
  }

  void ExpectAfterTheAd(const char* button) {
    if (GetParam() == AdCase::kShown) {
      ASSERT_TRUE(robot::RunUntil([] { return Shown("Interstitial") != nullptr; }, 60));
      // The button must stay hidden until the ad is closed. In the other two cases it has to
      // appear with no ad to close.
      EXPECT_FALSE(Shown(button));
      robot::TapWhenReady("Interstitial/close");
    }
    EXPECT_TRUE(robot::RunUntil([button] { return robot::CanTap(button); }, 60));
    EXPECT_EQ(log_.Has("interstitial failed to show"), GetParam() == AdCase::kFailing);
    EXPECT_EQ(MobileAdsManager::Instance == nullptr, GetParam() == AdCase::kSwitchedOff);
  }

  LogCapture log_;
};

TEST_P(InterstitialMoments, ThePauseDrawerOpens) {
  Open({.rows = kRows});
  robot::TapWhenReady("ButtonPause");
  ExpectAfterTheAd("drawer/continue");
}

TEST_P(InterstitialMoments, TheLossPanelOpens) {
  Open({.rows = kRows, .shots = 1});
  // The rows hold no 5, so the only shot clears nothing and the level is lost.
  Fire(90, 5);
  robot::TapWhenReady("plan_bubble/refuse");
  ExpectAfterTheAd("planlose/retry");
}

TEST_P(InterstitialMoments, TheWinButtonsAppear) {
  Open(kEasyEvenLevel);
  Fire(90, 1);
  ExpectAfterTheAd("planwin/next");
}

INSTANTIATE_TEST_SUITE_P(Ads, InterstitialMoments,
                         testing::Values(AdCase::kShown, AdCase::kFailing, AdCase::kSwitchedOff));

using ServicesInPlay = PlayLevelTest;

TEST_F(ServicesInPlay, NoTimeRunsOutBehindAnInterstitial) {
  StartServices();
  Open({.rows = kRows, .type = kTimed, .goal = 20});
  Fire(90, 5);
  robot::Run(3);
  robot::Tap("ButtonPause");
  ASSERT_TRUE(Shown("Interstitial"));
  const int elapsed = Commondata::current_game_time;
  // With a clock still at zero, the comparison below would prove nothing.
  ASSERT_GT(elapsed, 0);
  robot::Run(60);
  EXPECT_EQ(Commondata::current_game_time, elapsed);

  robot::PressEscape();
  robot::Run(1);
  EXPECT_TRUE(robot::CanTap("drawer/continue"));
}

TEST_F(ServicesInPlay, OnlyTheFirstLossOfAVisitShowsAnInterstitial) {
  StartServices();
  Open({.rows = kRows, .shots = 1});
  for (const bool first : {true, false}) {
    Fire(90, 5);
    robot::TapWhenReady("plan_bubble/refuse");
    robot::RunFrames(2);
    // Both losses happen without opening the level again, so the second must lead straight to the
    // panel.
    EXPECT_EQ(Shown("Interstitial") != nullptr, first);
    if (first) robot::TapWhenReady("Interstitial/close");
    robot::TapWhenReady("planlose/retry", 1);
  }
}

TEST_F(ServicesInPlay, AReplayReportsItsShotsAndStars) {
  StartServices();
  LocalPlayGames& games = *FindComponent<LocalPlayGames>();
  games.Authenticate([](bool) {});
  // Level 498 lies below the 499 reached, so winning it counts as a replay. Its 3 stars join the 2
  // of level 20, which makes 5.
  GameDataManager::Instance()->setLevelNumber(499);
  GameDataManager::Instance()->setLevelStar(20, 2);

  Open(kEasyEvenLevel);
  Fire(90, 1);
  robot::TapWhenReady("Interstitial/close", 60);
  EXPECT_EQ(games.Steps(25), 1);
  EXPECT_EQ(games.Standings(kStarsLeaderboard).at(0).score, 2 + 3);
}

}  // namespace
}  // namespace tavrinel
