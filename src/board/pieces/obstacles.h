#pragma once

#include <string_view>

#include "board/grid/bubble.h"
#include "engine/physics/physics.h"

namespace tavrinel {

// The pieces that act on the shot by touch. They leave it a new direction, carry it or remove it;
// moving it is the flight's business.

/// What bounce boards, windmills and scheme walls have in common.
class Reflector : public Component {
 protected:
  explicit Reflector(std::string_view sound) : bomb(sound) {}

  /// Whether it throws back a shot of this type.
  virtual bool Reflects(BubbleType /*shot*/) const { return true; }
  virtual void OnReflected(BubbleManager& /*board*/) {}

 private:
  void OnCollisionEnter(const Contact& contact) override;

  std::string_view bomb;
};

/// A springy board. A bounce off it also turns a board that can turn.
class BounceControl : public Reflector {
 public:
  static inline const Vec2 kRestingScale{1.1f, 1};

  /// `picture` is the part that pulses.
  explicit BounceControl(Object& picture) : Reflector("bounce_board"), child(picture) {}

 private:
  bool Reflects(BubbleType shot) const override { return !BreaksBounceBoards(shot); }
  void OnReflected(BubbleManager& board) override;

  Ref<Object> child;
};

/// The turning arms of a windmill; only the range shot gets past them.
class WindmillControl : public Reflector {
 public:
  /// Degrees a second, counterclockwise.
  static constexpr float kSpin = -90;

  WindmillControl() : Reflector("windmill") {}

 private:
  bool Reflects(BubbleType shot) const override { return shot != kRangeShot; }
};

/// A scheme wall: its plank reflects every shot, and its thorns pop one that parks against them.
class ShcemeCollider : public Reflector {
 public:
  ShcemeCollider() : Reflector("scheme_wall") {}

 private:
  void OnTriggerEnter(const Contact& contact) override;
};

/// A beam that destroys the shot and the bubbles that fall through it.
class LaserControl : public Component {
 public:
  /// Burns a bubble that falls through the beam, unless it is a monster; tells whether it did.
  static bool BurnFalling(Bubble& bubble);

 private:
  void OnTriggerEnter(const Contact& contact) override { Burn(contact.other, false); }
  void OnTriggerStay(const Contact& contact) override { Burn(contact.other, true); }

  static void Burn(const Object& victim, bool lasting);
};

/// The mouth of an energy tube, which draws the shot in, carries it and sends it on upward.
class EnergyMoveControl : public Component {
 public:
  /// It is watching for the shot.
  bool ForceEable = true;
  /// How far around its object it reaches.
  float Size = 0;
  /// The points that the shot is pulled to, and let out near.
  Ref<Object> moveCenter;
  Ref<Object> moveUp;
  /// It sends the shot up to the right rather than to the left.
  bool leftTrack = true;

  /// Where it lets the shot out, and which way.
  Vec2 Exit() const { return moveUp->position() + Vec2{leftTrack ? 20 : -20, 30}; }
  Vec2 ExitDirection() const { return {leftTrack ? 0.4f : -0.4f, 0.9f}; }

 private:
  void Start() override;
  void Update() override;

  void Capture(Bubble& shot);
  static void Relaunch(Ref<EnergyMoveControl> tube, Bubble& shot, Vec2 direction);
  void setEanbel() { ForceEable = true; }
  static void setEnergyCollision(BubbleManager& board);

  Ref<BubbleManager> bullmanager;
};

}  // namespace tavrinel
