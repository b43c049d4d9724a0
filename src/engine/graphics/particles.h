#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/pictures.h"

namespace tavrinel {

/// Each particle draws its own value between `low` and `high`; one number gives both.
struct Spread {
  constexpr Spread(float value = 0) : low(value), high(value) {}
  constexpr Spread(float least, float most) : low(least), high(most) {}
  float low;
  float high;
};

/// Describes an emitter. Lengths are in its object's units, angles in degrees counterclockwise from
/// the x axis. A list "over life" holds values evenly spaced from birth to death.
struct Emitter {
  /// Each particle shows one of these.
  std::vector<std::string> pictures;

  /// Particles made at once at the start (of each round, when it loops).
  int burst = 0;
  /// Particles made each second while it lasts.
  float rate = 0;
  /// Seconds that it lasts, or that one round does.
  float duration = 1;
  bool loop = false;
  /// A looping emitter starts as if it had long been running.
  bool prewarm = false;
  /// Seconds before it starts.
  float delay = 0;

  Spread life = 1;
  /// Particles are born anywhere in a box of this size, and this far out along their direction.
  Vec2 area{0, 0};
  Spread radius = 0;
  Spread direction{0, 360};
  /// Spaces a burst's directions evenly.
  bool even = false;
  Spread speed = 0;
  Vec2 gravity{0, 0};
  /// The rate, per second, at which speed dies away.
  float drag = 0;
  /// How far a particle drifts from side to side, like a falling leaf.
  float sway = 0;

  /// Width; 0 is the picture's own.
  Spread size = 0;
  std::vector<float> size_over_life;
  Spread rotation = 0;
  /// Degrees a second.
  Spread spin = 0;
  /// Turns the picture's x axis along its motion.
  bool align = false;
  /// Turns a second about its own x axis, like confetti.
  Spread tumble = 0;

  /// Each particle is tinted with one of these.
  std::vector<Color> colors;
  std::vector<Color> color_over_life;
  std::vector<float> alpha_over_life{1, 1, 0};
  bool additive = false;

  /// Particles stay where they were born when the object moves on, and ignore its turning.
  bool world = false;
  int order = 0;
};

/// Shows an emitter's particles. They are worked out from their age when drawn, so they cost
/// nothing in headless play. It starts afresh each time its object is shown.
class Particles : public Drawable {
 public:
  /// Multiplies every particle's colour.
  Color color;

  explicit Particles(Emitter emitter);

  /// Starts afresh.
  void Play();
  /// Makes no more particles; those alive live out their lives.
  void Stop();
  /// Stops, and removes the living particles.
  void Clear();
  /// It makes particles, or some are still alive.
  bool playing() const;

  /// It waits for `Play` and does not start when shown.
  Particles& WaitForPlay();
  /// Destroys its object once it has stopped and the last particle has died.
  Particles& DestroyWhenDone();

  const Emitter& emitter() const { return emitter_; }

  void Draw(Canvas& canvas) override;

 private:
  struct Place {
    double time;
    Vec2 position;
  };

  void OnEnable() override;
  void ScheduleDestruction();
  double end_time() const;
  void RememberPlace(Vec2 position);
  Vec2 PlaceAt(double time) const;
  void DrawParticle(Canvas& canvas, std::uint64_t id, double birth, float turn_share) const;

  Emitter emitter_;
  std::vector<PictureRef> pictures_;
  std::deque<Place> trail_;
  std::uint64_t seed_ = 0;
  double start_ = 0;
  double stop_ = 0;
  bool started_ = false;
  bool plays_when_shown_ = true;
  bool destroys_ = false;
  Timer destruction_;
};

/// Makes a child of `parent` that emits particles.
Particles& AddParticles(Object& parent, std::string name, Emitter emitter, Vec2 position = {0, 0});

}  // namespace tavrinel
