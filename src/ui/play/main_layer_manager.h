#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "services/ads/video_ads.h"

namespace tavrinel {

class Animation;
class BubbleManager;
class Referee;
class ShareSheet;
class Sprite;

/// Answers the buttons of the play scene's panels. The board opens the continue offers and the win
/// and loss panels; this layer closes them and carries out what the player chose.
class MainLayerManager : public VideoAdsShowListener {
 public:
  /// The dimmer, the win and loss panels and the exit prompt.
  Ref<Object> planBG, planwin, planlose, planquit;
  /// The exit prompt's words when the attempt has cost a heart, and when it has not.
  Ref<Object> quit_prompt, quit_prompt2;
  /// The buy panels of the rainbow and the clean booster.
  Ref<Object> plan_clour, plan_clean;
  /// The offers of more shots and of more time.
  Ref<Object> plan_bubble, plan_time;
  /// The buy buttons, and the grey ones that stand in when the coins are too few.
  Ref<Object> buttonBuyClean, buttonBuyColor, buttonBuyCleanNagtive, buttonBuyColorNagtive;
  /// The no-heart panel, the social panel and the notice of too few coins.
  Ref<Object> plan_nolife, faceBookPanel, plan_no_coin;
  /// The booster buttons, the swap button, the recommendation button and the pause button.
  Ref<Object> Panel_Props, Exchange, Lumbra_recom, ButtonPause;
  /// The pause drawer's motion.
  Ref<Animation> SetButtonAni;
  /// The switches' icons, and their pictures when on and when off.
  Ref<Sprite> imageMusic, imageSound;
  std::array<std::string_view, 2> music_image, sound_image;
  Ref<ShareSheet> share_sheet;

  explicit MainLayerManager(BubbleManager& board) : bullemanage(board) {}

  /// A new attempt begins.
  void Reset();
  /// The pause ends by itself in a moment.
  bool ResumesSoon() const { return bgein_time; }
  /// The celebration begins: the buttons of play go.
  void WinCall();

  // The pause drawer and the exit prompt.

  bool drawer_open() const { return drawer_open_; }
  /// Opens the drawer, after the visit's one interstitial, or closes it.
  void gamepause();
  void gamesetcontinue();
  /// Restart the level, without and with the test for a heart.
  void gamePausereset();
  void gamePauseAgain();
  void ToggleMusic();
  void ToggleSound();
  /// Opens the store page of the recommended app.
  static void LumbraRecom();
  /// Asks whether to leave; the player then stays or leaves.
  void gameexit();
  void gameexitcontinue();
  void gameExitBack() { LeaveForMap(); }

  // The loss, no-heart and win panels.

  void gameLoseAgain();
  /// Shows a video that pays with a restart and a booster.
  void gameLoseReward();
  void gameFaildBack() { LeaveForMap(); }
  void NoLifeOk();
  /// Back to the map, which then opens the next level or does not.
  void gamenext();
  void gameback();
  /// Plays the level just won again.
  void gameDealyNext();

  // The continue offers.

  void Plan_buy_bubbles();
  void Plan_buy_times();
  void cancelPlanBuy();
  void ClosePlanBuyBubbles() { CloseAndResume(plan_bubble); }
  void ClosePlanBuyTimes() { CloseAndResume(plan_time); }

  // The boosters and the swap.

  /// Puts booster `tag` on the launcher or takes it off; with none in stock, offers one.
  void ExchangeShootBull(int tag);
  void Plan_buy_Clean();
  void Plan_buy_color();
  void ClosePlanBuyClean() { CloseAndResume(plan_clean); }
  void ClosePlanBuyColor() { CloseAndResume(plan_clour); }
  /// Swaps the shooter and the waiting bubble.
  void ExchangeBull();

  // Sharing.

  void ShareButton();
  void OpenFBLayer();
  void CloseFBLayer();
  /// Has nothing to do.
  void GooglePlusBtnClicked() {}
  static void Close_panel(Object& panel);

  void OnVideoAdsShowFailure(const std::string& placementId, int error,
                             const std::string& message) override;
  void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) override;

 private:
  void Start() override;
  void Update() override;
  Routine WaitForTime(float seconds);
  void ShowPlayButtons();

  /// Pauses until further notice.
  void Pause();
  /// Ends the pause a moment later, so that the touch that closed a panel fires no shot.
  void ResumeSoon() { bgein_time = true; }
  void CloseAndResume(Object* panel);
  /// Whether there is a heart for another attempt; if not, the game stays paused and says so.
  bool HeartTest();
  void Retry();
  void LeaveForMap();

  /// Opens the drawer.
  void gamePauseCall();
  void CloseDrawer();
  void ShowExitPrompt();
  void updataMusic();
  void updataSound();

  /// Closes an offer and sells its continue, or else ends the level.
  void BuyContinue(void (Referee::*grant)(), void (MainLayerManager::*close)());
  Routine hide_panel_no_coin();
  static void OfferBooster(Object* panel, Object& buy, Object& greyed);

  void EndVideo(const std::string& placementId, bool pays);
  /// Restarts the level with the video's booster.
  void LoseRewardAgain();

  BubbleManager& bullemanage;
  /// The pause is about to end, and how long it has been so.
  bool bgein_time = false;
  float time_add = 0;
  /// The loss panel's video has not paid yet.
  bool LoseReward = false;
  bool drawer_open_ = false;
  bool buttons_due_ = false;
};

/// Shows a button only if a rewarded video is ready at the moment its own object is shown.
class FreeBoostStart : public Component {
 public:
  explicit FreeBoostStart(Object& button) : rewardButton(button) {}

 private:
  void OnEnable() override;

  Ref<Object> rewardButton;
};

}  // namespace tavrinel
