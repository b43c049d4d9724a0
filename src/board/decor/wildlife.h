#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace tavrinel {

class Animator;

/// Starts its animator's "Play" within four seconds of the scene's start.
class Elephant : public Component {
 private:
  void Start() override;
};

/// Flies its object round a loop of legs, out facing right and home facing left. Its child "shenti"
/// blinks at the end of each leg.
class LoopedFlight : public Component {
 public:
  using Points = std::vector<Vec2>;

 protected:
  struct Leg {
    Points points;
    float seconds;
    bool homeward = false;
  };

  LoopedFlight(std::vector<Leg> legs, float scale, std::string_view blink_state)
      : legs_(std::move(legs)), setScale(scale), blink_state_(blink_state) {}

 private:
  void Start() override;
  void Fly();
  void Arrive();

  std::vector<Leg> legs_;
  float setScale;
  std::string_view blink_state_;
  /// The leg being flown.
  std::size_t flyModel = 0;
  Ref<Animator> ani;
};

class TheBeesPath : public LoopedFlight {
 public:
  static constexpr float kScale = 95;
  static constexpr std::string_view kBlinkState = "mifeng_zhayan_Animation";

  TheBeesPath(const Points& path_one, const Points& path_two, const Points& path_three,
              const Points& path_four, const Points& path_five);
};

class TheowlPath : public LoopedFlight {
 public:
  static constexpr float kScale = 35;
  static constexpr std::string_view kBlinkState = "maotouying_zhayan_Animation";

  TheowlPath(const Points& path_one, const Points& path_two, const Points& path_three,
             const Points& path_four);
};

/// The chick that keeps the player company.
class PetChickControl : public Component {
 public:
  /// The templates of what rises from it when it chirps, and of its burst of joy.
  static constexpr std::string_view numberChick = "Figures/numberChick";
  static constexpr std::string_view prefabPar = "Figures/prefabPar";

  PetChickControl(Animator& animator, std::vector<Vec2> leap)
      : anima(animator), path(std::move(leap)) {}

  /// Chirps and flutters, one time in three.
  void GiveBubble();
  /// Bursts with joy, and then leaps along its path.
  void playPartical();

 private:
  void changeAni();

  Animator& anima;
  std::vector<Vec2> path;
};

}  // namespace tavrinel
