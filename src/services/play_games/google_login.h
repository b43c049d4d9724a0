#pragma once

#include "engine/scene/object.h"

namespace tavrinel {

/// Answers the sign-in button and the buttons of the signed-in panel.
class GoogleLogin : public Component {
 public:
  /// The signed-in panel.
  Ref<Object> GameCenterPanel;

  /// The sign-in button: signs in, or opens the panel when the player is signed in already.
  void buttonClicked();
  void closeGooglePanel();
  /// Each of these opens the provider's screen, or only signs in.
  void ShowAchievements();
  void ShowLeaderBoards();
  void Authenticate();

 private:
  void Start() override { object().SetActive(true); }
};

}  // namespace tavrinel
