/*
 * Begins a chosen clip afresh on each enabling, then moves it on every update, posing at once
 * unless it loops.
 */
#include "engine/motion/animation.h"

namespace tavrinel {

Animation::Animation(Clip clip) { AddClip("default", std::move(clip)).PlayOnEnable("default"); }

Animation& Animation::AddClip(std::string name, Clip clip) {
  AddNamedClip(std::move(name), std::move(clip));
  return *this;
}

Animation& Animation::PlayOnEnable(std::string_view name) {
  on_enable_ = IndexOf(name);
  // Catches up when the component is already running.
  if (running()) OnEnable();
  return *this;
}

void Animation::OnEnable() {
  if (on_enable_ != kNone) Begin(on_enable_, 0);
}

void Animation::Update() {
  Advance();
  if (!looping()) Pose();
}

}  // namespace tavrinel
