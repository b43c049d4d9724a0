#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace tavrinel {

class Drawable;
class Object;
struct Contact;

/// One behaviour of a scene object. Make it with `Object::Add`; `object()` works from the
/// constructor on.
class Component : public Tracked {
 public:
  Component();
  virtual ~Component() = default;

  Object& object() const { return *object_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  /// Enabled, on an object that is shown, and not doomed: it gets its steps.
  bool running() const { return running_; }

  /// Takes the component off its object. It stops at once and is freed at the end of the frame.
  void Destroy();

  /// It or its object has been destroyed in this frame.
  bool doomed() const { return doomed_; }

  /// Runs a timed step up to its first wait. It goes on while hidden and ends with the component.
  Timer StartRoutine(Routine routine);

  /// Calls `call` after `seconds`, unless cancelled or the component has gone by then.
  Timer Invoke(float seconds, std::function<void()> call);

  /// Ends all timed steps and delayed calls of this component.
  void StopAllRoutines();

  /// Itself, if it takes part in drawing; far cheaper than a cast on every component of every
  /// frame.
  virtual Drawable* AsDrawable() { return nullptr; }

  /// Raised by the physics on the components of both objects of a contact.
  virtual void OnCollisionEnter(const Contact& /*contact*/) {}
  virtual void OnCollisionStay(const Contact& /*contact*/) {}
  virtual void OnTriggerEnter(const Contact& /*contact*/) {}
  virtual void OnTriggerStay(const Contact& /*contact*/) {}

 protected:
  /// Once, when first running; not before the scene or template being built is complete.
  virtual void Awake() {}
  /// Each time it begins to run, and each time it stops (also when it is destroyed).
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, before its first step.
  virtual void Start() {}
  /// At the end of the frame in which it was destroyed, while its neighbours still exist.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  /// The physics layer or the parent of its object has changed.
  virtual void OnObjectChanged() {}

 private:
  friend class Object;
  friend class Scene;

  // A step that is not overridden takes the component off that step's list, so that it costs
  // nothing from then on.
  /// Each frame.
  virtual void Update() { steps_ &= ~kUpdate; }
  /// Each fixed step, before the physics.
  virtual void FixedUpdate() { steps_ &= ~kFixedUpdate; }
  /// Before a frame is drawn; never in headless play, so for mere looks only.
  virtual void BeforeDraw() { steps_ &= ~kBeforeDraw; }

  /// Brings `running_` in line with the object, raising the calls that go with the change.
  void Refresh();

  enum Step { kUpdate = 1, kFixedUpdate = 2, kBeforeDraw = 4 };

  static inline Object* under_construction_ = nullptr;

  Object* object_;
  int steps_ = kUpdate | kFixedUpdate | kBeforeDraw;
  bool enabled_ = true;
  bool released_ = false;  // its scene or template is complete
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool doomed_ = false;
};

}  // namespace tavrinel
