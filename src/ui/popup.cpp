/*
 * Derives a panel's opacity and size at drawing time from the seconds since changed_at_, which
 * opening and closing both reset. The shield's presence is itself the closing state; a timer then
 * switches the object off, and OnDisable drops timer and shield together, so a panel shown again
 * starts clean.
 */
#include "ui/popup.h"

#include <glm/gtx/easing.hpp>

#include "engine/core/clock.h"
#include "engine/graphics/shapes.h"
#include "engine/widgets/press_area.h"

namespace tavrinel {
namespace {

constexpr float kOpenTime = 0.3f;
constexpr float kFadeInTime = 0.12f;
constexpr float kSmallest = 0.65f;
constexpr int kShieldOrder = 10000;

}  // namespace

void Popup::OnEnable() { changed_at_ = game_clock().now(); }

void Popup::OnDisable() {
  Cancel(hiding_);
  tavrinel::Destroy(shield_);
  shield_ = nullptr;
}

void Popup::Close() {
  if (closing()) return;
  changed_at_ = game_clock().now();
  shield_ = object().AddChild("shield");
  // A dimmer's shield keeps to its own depth, so that the next panel is not held up by it.
  shield_->Add<PressArea>(kWholeScreen, motion_ == Motion::kSpring ? kShieldOrder : 0);
  hiding_ = Invoke(kCloseTime, [this] { object().SetActive(false); });
}

void Popup::Affect(DrawState& state) const {
  const auto share_of = [this](float seconds) {
    return std::min(1.0f, static_cast<float>(game_clock().now() - changed_at_) / seconds);
  };
  // Halfway through closing the eased share is 0.25, so opacity stands at 0.75 and a springing
  // panel's scale at 0.65 + 0.35 * 0.75 = 0.9125.
  const float left = 1 - glm::quadraticEaseIn(share_of(kCloseTime));
  state.alpha *= closing() ? left : share_of(kFadeInTime);

  // The opening ease overshoots 1 before settling, so a panel briefly grows past full size.
  const float grown = closing() ? left : glm::backEaseOut(share_of(kOpenTime));
  if (motion_ == Motion::kFade || grown == 1) return;
  const float scale = std::lerp(kSmallest, 1.0f, grown);
  // The offset keeps the object's position fixed: at scale 0.65, x = 100 maps to 65 + 35.
  state.to_pixels =
      state.to_pixels * Affine{{scale, 0}, {0, scale}, object().position() * (1 - scale)};
}

void ShowPanel(Object* panel) {
  if (!panel) return;
  // Switching off first ends a closing under way and lets the opening start afresh; an open panel
  // is left undisturbed.
  if (!IsPanelOpen(panel)) panel->SetActive(false);
  panel->SetActive(true);
}

void HidePanel(Object* panel) {
  if (!panel) return;
  Popup* popup = panel->Get<Popup>();
  if (popup && popup->running()) {
    popup->Close();
  } else {
    panel->SetActive(false);
  }
}

void EaseOutHidden(Object& panel) { HidePanel(&panel.SetActive(true)); }

bool IsPanelOpen(const Object* panel) {
  if (!panel || !panel->active()) return false;
  const Popup* popup = panel->Get<Popup>();
  return !popup || !popup->closing();
}

}  // namespace tavrinel
