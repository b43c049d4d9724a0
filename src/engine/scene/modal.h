#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace tavrinel {

/// Holds the game still while its object is shown, as another app in front of it would: no fixed
/// step, timed step or tween runs, and per-frame steps run only on and beneath that object.
class Modal : public Component {
 public:
  /// `on_back` takes the escape key, which then reaches nothing else.
  explicit Modal(std::function<void()> on_back) : on_back_(std::move(on_back)) {}

  /// The one that is open, if any.
  static Modal* Open() { return open_ && open_->running() ? open_.get() : nullptr; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  inline static Ref<Modal> open_;

  std::function<void()> on_back_;
  Ref<Modal> beneath_;
};

}  // namespace tavrinel
