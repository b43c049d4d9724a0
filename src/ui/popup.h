#pragma once

#include "engine/graphics/drawable.h"

namespace tavrinel {

/// Eases a panel in whenever its object is shown, and out through `HidePanel`. The easing is in the
/// drawing only: the panel's buttons are in their places from the first frame.
class Popup : public Drawable {
 public:
  /// A dimmer only fades; a panel springs up as well.
  enum class Motion { kSpring, kFade };

  /// How long a hidden panel stays on screen while it eases out.
  static constexpr float kCloseTime = 0.15f;

  explicit Popup(Motion motion = Motion::kSpring) : motion_(motion) {}

  /// Eases out, swallowing all presses meanwhile, and then hides its object.
  void Close();
  bool closing() const { return shield_ != nullptr; }

  void Affect(DrawState& state) const override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Motion motion_;
  double changed_at_ = 0;
  Ref<Object> shield_;
  Timer hiding_;
};

// These three take any object, or none; one without a `Popup` is simply switched.

/// Shows a panel, also one that is still easing out.
void ShowPanel(Object* panel);
/// Hides a panel after easing it out.
void HidePanel(Object* panel);
/// Eases out a panel that something which knows of no easing has just switched off.
void EaseOutHidden(Object& panel);
/// The panel is switched on and not on its way out.
bool IsPanelOpen(const Object* panel);

}  // namespace tavrinel
