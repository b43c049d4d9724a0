#pragma once

#include <string_view>

#include "board/grid/catalogue.h"
#include "board/state/object_names.h"
#include "engine/scene/object.h"

namespace tavrinel {

class Animator;
class BubbleManager;
class RigidBody;

/// The child of a monster's bubble that carries its controller, its animator and its collider.
inline constexpr std::string_view kMonsterObject = names::kMonster;

/// The values of a monster's animation parameter "anim_tag".
enum class MonsterMood { kIdle, kImpatient, kTongue, kHappyIdle, kScared, kHappy, kDead };

/// What all monsters do: a one-second antic every eight seconds, and a fright at a streak.
class MonsterController : public Component {
 public:
  MonsterMood mood() const { return mood_; }

  /// The player has matched five times in a row.
  void scared() { Show(MonsterMood::kScared); }

 protected:
  /// Its object must have its animator already.
  explicit MonsterController(int first_antic);

  void Show(MonsterMood mood);
  void PassTime();
  /// Gives voice to an antic that is just beginning.
  virtual void Utter(MonsterMood antic) = 0;

  Ref<BubbleManager> manager;
  Animator& monster_anim;

 private:
  void Start() override;
  void SetMood(MonsterMood mood);
  MonsterMood mood_ = MonsterMood::kIdle;
  /// Seconds since the last antic or reaction began.
  float idle1_time = 0;
  /// The next antic: the mood of that number, from 1 to 3.
  int tagNum;
};

/// The monster at the hub of the turning board.
class BigMonsterAnimMashineController : public MonsterController {
 public:
  BigMonsterAnimMashineController() : MonsterController(1) {}

  /// The player's streak has broken.
  void happy();

 private:
  void Update() override;
  void Utter(MonsterMood antic) override;
};

/// A dragon, lion or bear that waits to be dropped into a pot.
class MonsterAnimMashineController : public MonsterController {
 public:
  /// Which of the three it is.
  const BubbleType MonsterTag;
  /// It is on the screen, so it can be heard.
  bool monsterVisible = true;

  explicit MonsterAnimMashineController(BubbleType kind = kDragon);

  /// The player's streak has broken.
  void happy();
  /// It has reached the catching zone.
  void monsterDead();

 private:
  void Update() override;
  void Utter(MonsterMood antic) override;
  void Say(std::string_view clip) const;
  void PanicWhileFalling();

  Ref<RigidBody> body_;
  bool falling_ = false;
};

/// The catching zone above the pots: counts each monster that falls into it, once.
class monsterCollider : public Component {
 public:
  explicit monsterCollider(BubbleManager& board) : bullemanage(board) {}

  void OnTriggerEnter(const Contact& contact) override;

 private:
  void setNumber();

  BubbleManager& bullemanage;
};

}  // namespace tavrinel
