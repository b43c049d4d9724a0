#pragma once

#include "engine/motion/clip_player.h"

namespace tavrinel {

/// A machine of states, each with a clip, that named parameters drive. It starts in the state added
/// first and takes at most one transition a frame: the first, in the order of adding, that is open.
///
///     animator.AddState("idle", idle).AddState("throw", toss);
///     animator.FromAny("throw").On("ShootBall").When("ShootState", 2);
///     animator.From("throw", "idle").AtEnd();
class Animator : public ClipPlayer {
 public:
  /// A way into a state, open when all its conditions hold.
  class Transition {
   public:
    Transition(Animator& animator, int from, int to) : animator_(animator), from_(from), to_(to) {}

    /// A number or switch has, or has not, this value. A parameter is 0 until it is set.
    Transition& When(std::string_view parameter, int value);
    Transition& Unless(std::string_view parameter, int value);
    /// A trigger is set; taking the transition clears it.
    Transition& On(std::string_view trigger);
    /// The clip has ended or, if it loops, is just starting over.
    Transition& AtEnd();
    /// How long the poses blend; 0.12 s unless set.
    Transition& Fade(float seconds);

   private:
    friend class Animator;

    enum class Test { kEqual, kDifferent, kTrigger };
    struct Condition {
      std::size_t parameter;
      Test test;
      int value;
    };

    Transition& Require(std::string_view parameter, Test test, int value);

    Animator& animator_;
    int from_;
    int to_;
    std::vector<Condition> conditions_;
    float fade_seconds_ = 0.12f;
    bool at_end_ = false;
    bool triggered_ = false;
  };

  Animator& AddState(std::string name, Clip clip);

  /// Adds a transition between two states that have been added.
  Transition& From(std::string_view from, std::string_view to);
  /// Adds a transition from every other state, and with a trigger also from `to` itself.
  Transition& FromAny(std::string_view to);

  void SetInteger(std::string_view parameter, int value);
  int GetInteger(std::string_view parameter) const;
  void SetBool(std::string_view parameter, bool value) { SetInteger(parameter, value ? 1 : 0); }
  /// A trigger stays set until a transition uses it.
  void SetTrigger(std::string_view trigger) { SetInteger(trigger, 1); }

 private:
  struct Parameter {
    std::string name;
    int value = 0;
  };

  void Update() override;

  std::size_t ParameterIndex(std::string_view name);
  bool IsOpen(const Transition& transition) const;
  void Take(const Transition& transition);

  std::vector<Parameter> parameters_;
  std::deque<Transition> transitions_;
  int examined_state_ = kNone;  // in which the present parameters were found to open nothing
};

}  // namespace tavrinel
