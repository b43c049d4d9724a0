/*
 * Chains open modals through `beneath_`, and turns a held escape key into a call of `on_back_`.
 */
#include "engine/scene/modal.h"

#include "engine/input/input.h"

namespace tavrinel {

void Modal::OnEnable() { beneath_ = std::exchange(open_, this); }

void Modal::OnDisable() {
  if (open_ == this) open_ = beneath_;
}

void Modal::Update() {
  if (!input().escape_held()) return;
  input().ForgetPresses();
  on_back_();
}

}  // namespace tavrinel
