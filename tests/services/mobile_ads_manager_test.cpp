/*
 * Drives the ad service from its start through loading, showing, closing and failing, and reads
 * the result from the screen, the log and the current scene. Ads take some frames to load, so
 * `Start` runs a few before it hands over the service; tests about the moment before that call
 * `StartServices` themselves. Showing an ad uses it up and a new one has to load, which is why the
 * order of the calls within a test matters.
 */
#include "services/ads/mobile_ads_manager.h"

#include <thread>

#include "board/state/reset.h"
#include "engine/core/calendar.h"
#include "scenes/services/services.h"
#include "services/settings.h"
#include "support/empty_scene.h"
#include "support/log_capture.h"

namespace tavrinel {
namespace {

class Ads : public EmptySceneTest {
 protected:
  // The game state outlives a single test, so it is reset first. The empty scene "next" gives the
  // ads somewhere to lead.
  Ads() {
    ResetGameState();
    scene().RegisterScene("next", [](Object&) {});
  }

  static MobileAdsManager& Start() {
    StartServices();
    robot::RunFrames(3);
    return *MobileAdsManager::Instance;
  }

  LogCapture log_;
  Component& caller_ = world_.Add<Component>();
};

// Closed from 19 to 25 August 2019, both days included; the same dates a year later are open. The
// last entry leaves the calendar inside the window, which the calls after the loop rely on.
TEST_F(Ads, NothingIsAskedForOrReadyInsideTheDateWindow) {
  MobileAdsManager& ads = Start();
  const std::pair<DateTime, bool> days[] = {
      {{2019, 8, 18, 23, 59}, true}, {{2019, 8, 26}, true},  {{2020, 8, 20}, true},
      {{2019, 9, 20}, true},         {{2019, 8, 19}, false}, {{2019, 8, 25, 23, 59}, false}};
  for (const auto& [day, allowed] : days) {
    calendar().Set(day);
    EXPECT_EQ(ads.IsInterstitialReady(), allowed) << day.LongDateText();
    EXPECT_EQ(ads.IsRewardedVideoReady(), allowed) << day.LongDateText();
  }
  log_.Clear();
  ads.ShowBannerAds(ScreenAnchor::kLowerCenter);
  ads.ShowInterstitial();
  EXPECT_EQ(log_.Count(""), 0);
  EXPECT_FALSE(robot::Shown("Banner"));
  EXPECT_FALSE(robot::Shown("Interstitial"));
}

// The second `Start` must give back the first instance, and after its frames one component must be
// left.
TEST_F(Ads, ASecondServiceRemovesItself) {
  const MobileAdsManager& first = Start();
  EXPECT_EQ(&Start(), &first);
  EXPECT_EQ(FindComponents<MobileAdsManager>().size(), 1U);
}

TEST_F(Ads, ABannerThatLoadsLaterFollowsTheLastWish) {
  StartServices();
  MobileAdsManager& ads = *MobileAdsManager::Instance;
  ads.ShowBannerAds(ScreenAnchor::kLowerCenter);  // before the provider is ready
  robot::RunFrames(3);
  ASSERT_TRUE(robot::Shown("Banner"));
  // Below zero is the lower half of the screen, above zero the upper.
  EXPECT_LT(robot::Shown("Banner/strip")->position().y, 0);

  ads.ShowBannerAds(ScreenAnchor::kUpperCenter);
  ads.HideBannerAds();  // while that one loads
  ads.ShowBannerAds(ScreenAnchor::kLowerLeft);
  robot::RunFrames(3);
  EXPECT_FALSE(robot::Shown("Banner"));

  ads.ShowBannerAds(ScreenAnchor::kUpperCenter);
  EXPECT_GT(robot::Shown("Banner/strip")->position().y, 0);
  ads.DestroyBanner();
  // No frame has run since the call, so the banner must vanish at once.
  EXPECT_FALSE(robot::Shown("Banner"));
}

TEST_F(Ads, AnUnshownInterstitialIsReplacedOnlyAfterTenMinutes) {
  MobileAdsManager& ads = Start();
  // One second short of ten minutes the request is refused as still loading; the next second lets
  // it through. The count of 2 is the request made at the start plus this one.
  robot::Run(599);
  ads.RequestInterstitial();
  EXPECT_EQ(log_.Count("Interstitial Is Loading"), 1);
  robot::Run(1);
  ads.RequestInterstitial();
  EXPECT_EQ(log_.Count("RequestInterstitial"), 2);
}

TEST_F(Ads, AClosedInterstitialIsHeardOnceOnTheMainThreadAndReplaced) {
  MobileAdsManager& ads = Start();
  std::vector<std::thread::id> heard;
  const auto listen = [&heard] { heard.push_back(std::this_thread::get_id()); };
  ads.InterstitialClosed.Add(caller_, listen);
  ads.InterstitialClosed.Add(interface_.Add<Component>(), listen);
  // Destroys the owner of the second listener before any ad closes, so that listener must stay
  // silent.
  interface_.Destroy();

  for (const char* button : {"Interstitial/close", "Interstitial/continue"}) {
    ads.ShowInterstitial();
    EXPECT_FALSE(ads.IsInterstitialReady());
    robot::TapWhenReady(button);
    robot::RunFrames(2);
    // `heard` is not cleared between the rounds, so one entry after the second closing shows that
    // a listener is told once and then dropped.
    EXPECT_EQ(heard, std::vector{std::this_thread::get_id()});
    EXPECT_TRUE(ads.IsInterstitialReady());
  }
}

TEST_F(Ads, ThePlainVideoStandsInForAMissingInterstitial) {
  StartServices();  // the videos load at once, the interstitial a frame later
  MobileAdsManager& ads = *MobileAdsManager::Instance;
  ads.ShowInterstitialAds("next");
  // After 2.5 seconds the video still runs and the scene must wait; four more seconds take it past
  // its end.
  robot::Run(2.5f);
  EXPECT_EQ(robot::TextOf("Video/countdown"), "4");
  EXPECT_NE(scene().name(), "next");
  robot::Run(4);
  EXPECT_EQ(scene().name(), "next");
  EXPECT_TRUE(ads.IsVideoReady());
}

TEST_F(Ads, TheNextSceneLoadsHoweverTheAdsFail) {
  MobileAdsManager& ads = Start();
  // Set after the start, when the ads have already loaded. The first round thus fails while
  // showing the interstitial, the second while showing the video, and the third finds neither
  // left.
  settings().ads.failure_percent = 100;
  for (const char* failure :
       {"interstitial failed to show", "OnVideoAdsShowFailure", "failed to load"}) {
    log_.Clear();
    // The scene's name cannot tell the later rounds apart, since "next" is already loaded; the old
    // root turning null shows that it was loaded again.
    const Ref<Object> old_root = scene().root();
    ads.ShowInterstitialAds("next");
    robot::RunFrames(4);
    EXPECT_TRUE(log_.Has(failure)) << failure;
    EXPECT_FALSE(old_root) << failure;
  }
  EXPECT_FALSE(ads.IsVideoReady());

  settings().ads.failure_percent = 0;
  ads.RequestInterstitial();
  EXPECT_TRUE(ads.IsInterstitialReady());
}

}  // namespace
}  // namespace tavrinel
