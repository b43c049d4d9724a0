#pragma once

#include "engine/motion/animation.h"
#include "services/ads/video_ads.h"

namespace tavrinel {

/// The controller of the menu scene: everything around the map.
class MainMenu : public VideoAdsShowListener {
 public:
  static constexpr int kVideoCoins = 20;

  /// The dimmers behind the panels and behind the settings drawer.
  Ref<Object> planbg, SetBG;
  Ref<Object> planplay;
  Ref<Object> RatePanel;
  /// The social panel.
  Ref<Object> FaceBookPanel;
  Ref<Object> Panel_Lucky;
  Ref<Object> GoogleFriendPanel;
  /// The recommendation panel.
  Ref<Object> RateQuessaPanel;
  Ref<Object> TaskPanel;
  /// The off marks of the two switches.
  Ref<Object> CloseMusic, CloseSound;
  /// The video button, the question before the video and the notice of its coins.
  Ref<Object> AndroidImage, rewardCoinConsider, rewardCoinPanel;
  /// The settings drawer.
  Ref<Animation> SetButtonAni;

  // Settings.

  /// Opens or closes the drawer.
  void ButtonSet();
  void ToggleMusic();
  void ToggleSound();
  /// Show the off marks as the switches stand.
  void updataMusic();
  void updataSound();

  // Panels.

  void Close_panel(Object& panel);
  /// Buys five hearts if there are none and the coins suffice, and closes the panel either way.
  void buyHeart(Object& panel);
  /// Opens the game's store page; the prompt never shows again.
  void Rate_me();
  /// Closes the rating prompt, and opens the play panel that has waited for it.
  void Close_rete_panel(Object& panel);
  void Show_RateQuessa();
  void Close_RateQuessa();
  /// Opens the recommended app's page.
  void ExitLikeQuessa();
  void ShowPanelLucky();
  void showTaskPanel();
  void hideTaskPanel();
  /// Opens the friends list of a player who is signed in.
  void FbInviteFriends();
  void openGoogleFriendPanel();
  void closeGoogleFriendPanel();
  void openFaceBookPanel();
  void closeFaceBookPanel();
  void BackToGameStartScene();

  // Ads.

  /// Hides the banner.
  void DestroyAdsView();
  /// Shows the video button if a video has become ready.
  void ShowAdsButton();
  /// Asks whether to watch a video.
  void GetRewardConsider();
  /// Shows the video, if one is ready.
  void GetRewardCoin();
  /// Announces a video's coins, which `HideRewardCoinPanel` pays.
  void RewardCoin();
  void HideRewardCoinPanel();
  void OnVideoAdsShowFailure(const std::string& placementId, int error,
                             const std::string& message) override;
  void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) override;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;
  void OfferRating();
  void PutAway(Object* panel);

  /// The banner has been hidden by a pause of the app.
  bool isPause = false;
  bool isButtonSetopen = false;
};

}  // namespace tavrinel
