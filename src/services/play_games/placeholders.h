#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace tavrinel {

/// Holds the place of a social sign-in, behind which there is no service.
class FaceBookButton : public Component {
 public:
  void ClickFaceBook() {}
  void Login() {}
  void Logout() {}
  void GetMyId() {}
  bool IsLogin() const { return false; }
  void FBOnLoginFinshed() { LogInfo("-------FBOnLoginFinshed-------"); }
};

/// Holds the place of the device's notifications, of which the game sends none.
class NativeNotification : public Component {};

}  // namespace tavrinel
