/*
 * Drives clips as a state machine over integer parameters. Update moves the clip on first, so that
 * its events and at_end() are current, then takes the first open transition, which clears its
 * triggers and begins the target's clip. Transitions keep indices, looked up by name as they are
 * built, so a state must be added before a transition names it.
 */
#include "engine/motion/animator.h"

namespace tavrinel {

Animator::Transition& Animator::Transition::When(std::string_view parameter, int value) {
  return Require(parameter, Test::kEqual, value);
}

Animator::Transition& Animator::Transition::Unless(std::string_view parameter, int value) {
  return Require(parameter, Test::kDifferent, value);
}

Animator::Transition& Animator::Transition::On(std::string_view trigger) {
  triggered_ = true;
  return Require(trigger, Test::kTrigger, 1);
}

Animator::Transition& Animator::Transition::AtEnd() {
  at_end_ = true;
  return *this;
}

Animator::Transition& Animator::Transition::Fade(float seconds) {
  fade_seconds_ = seconds;
  return *this;
}

Animator::Transition& Animator::Transition::Require(std::string_view parameter, Test test,
                                                    int value) {
  conditions_.push_back({animator_.ParameterIndex(parameter), test, value});
  return *this;
}

Animator& Animator::AddState(std::string name, Clip clip) {
  AddNamedClip(std::move(name), std::move(clip));
  if (current_index() == kNone) Begin(0, 0);
  return *this;
}

Animator::Transition& Animator::From(std::string_view from, std::string_view to) {
  // The deque leaves its elements in place as it grows, so the returned reference stays good for
  // chaining.
  return transitions_.emplace_back(*this, IndexOf(from), IndexOf(to));
}

Animator::Transition& Animator::FromAny(std::string_view to) {
  return transitions_.emplace_back(*this, kNone, IndexOf(to));
}

void Animator::SetInteger(std::string_view parameter, int value) {
  parameters_[ParameterIndex(parameter)].value = value;
  examined_state_ = kNone;
}

int Animator::GetInteger(std::string_view parameter) const {
  const auto found = std::ranges::find(parameters_, parameter, &Parameter::name);
  return found == parameters_.end() ? 0 : found->value;
}

void Animator::Update() {
  Advance();
  // With no parameter set since the last fruitless search in this state, only the end of the clip
  // can open something.
  if (examined_state_ == current_index() && !at_end()) return;
  examined_state_ = current_index();
  for (const Transition& transition : transitions_) {
    if (IsOpen(transition)) return Take(transition);
  }
}

std::size_t Animator::ParameterIndex(std::string_view name) {
  const auto found = std::ranges::find(parameters_, name, &Parameter::name);
  const auto index = static_cast<std::size_t>(found - parameters_.begin());
  if (index == parameters_.size()) parameters_.push_back({std::string(name)});
  return index;
}

bool Animator::IsOpen(const Transition& transition) const {
  // Without a trigger, a transition from any state must not lead to the current one, or it would
  // restart the clip in each frame in which its conditions hold.
  const bool leads_from_here = transition.from_ == kNone
                                   ? transition.triggered_ || transition.to_ != current_index()
                                   : transition.from_ == current_index();
  if (!leads_from_here || (transition.at_end_ && !at_end())) return false;
  return std::ranges::all_of(transition.conditions_, [this](const auto& condition) {
    const bool equal = parameters_[condition.parameter].value == condition.value;
    // For a wanted 2 and a value of 2, `equal` is true: kEqual and kTrigger pass, kDifferent
    // fails.
    return equal != (condition.test == Transition::Test::kDifferent);
  });
}

void Animator::Take(const Transition& transition) {
  for (const auto& condition : transition.conditions_) {
    if (condition.test == Transition::Test::kTrigger) parameters_[condition.parameter].value = 0;
  }
  Begin(transition.to_, transition.fade_seconds_);
  // A transition may lead back to the same state, so the state index alone would not show that a
  // new search is due.
  examined_state_ = kNone;
}

}  // namespace tavrinel
