#pragma once

#include "engine/scene/object.h"

namespace tavrinel {

/// Shows the banner of the level's mode, once, just after the scene has opened.
class ModelShow : public Component {
 public:
  /// The banners of the timed mode and of the others.
  Ref<Object> time_gameobj, other_gamobj;

 private:
  void Start() override;
  void changeModel();
};

/// On the timed mode's banner.
class ModelTime : public Component {
 public:
  /// The banner has shrunk away.
  void TweenScalcomplete() { object().SetActive(false); }
};

/// On the other modes' banner.
class Topmodel : public Component {
 public:
  /// The banner has flown off.
  void complete() { object().Destroy(); }
};

}  // namespace tavrinel
