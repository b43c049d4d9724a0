/*
 * Draws particles without storing them: each frame works out from the clock which births may still
 * be alive, and computes those particles afresh from the seed and their number. `Play` sets the
 * seed and the span of births, which `Stop` can cut short. `Draw` visits the births of the steady
 * stream and of the bursts, and `DrawParticle` does the rest. For an emitter with `world` set, a
 * trail of recent places tells where a particle was born.
 */
#include "engine/graphics/particles.h"

#include <limits>
#include <numbers>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/graphics/canvas.h"

namespace tavrinel {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// The value at `share` of a life; `otherwise` for an empty list.
template <class Value, class Mix>
Value OverLife(const std::vector<Value>& values, float share, Value otherwise, const Mix& mix) {
  if (values.empty()) return otherwise;
  // Three values at share 0.75 give place 1.5, halfway between the second and the third. `share`
  // must lie from 0 to 1.
  const float place = share * static_cast<float>(values.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return mix(values[before], values[std::min(before + 1, values.size() - 1)],
             place - static_cast<float>(before));
}

float OverLife(const std::vector<float>& values, float share) {
  return OverLife(values, share, 1.0f,
                  [](float a, float b, float t) { return std::lerp(a, b, t); });
}

}  // namespace

Particles::Particles(Emitter emitter) : emitter_(std::move(emitter)), seed_(looks_rng().Next()) {
  order = emitter_.order;
  pictures_.reserve(emitter_.pictures.size());
  for (const std::string& path : emitter_.pictures) pictures_.push_back(pictures().Get(path));
}

void Particles::Play() {
  started_ = true;
  seed_ = Random(seed_).Next();
  start_ = game_clock().now() + emitter_.delay;
  // Starting one longest life early makes the stream as full at once as it will be later.
  if (emitter_.loop && emitter_.prewarm) start_ -= emitter_.life.high;
  // With no rate the span has no length, but a birth exactly at `start_` still counts, so the
  // burst appears.
  stop_ = emitter_.loop ? kNever : start_ + (emitter_.rate > 0 ? emitter_.duration : 0);
  trail_.clear();
  if (emitter_.world) trail_.push_back({game_clock().now(), object().position()});
  ScheduleDestruction();
}

void Particles::Stop() {
  // The minimum keeps an end that has already passed, so a late call cannot lengthen the effect.
  stop_ = std::min(stop_, game_clock().now());
  ScheduleDestruction();
}

void Particles::Clear() {
  // `Stop` alone lets living particles finish; clearing `started_` hides them at once. It comes
  // second because `ScheduleDestruction` does nothing when `started_` is false.
  Stop();
  started_ = false;
}

bool Particles::playing() const { return started_ && game_clock().now() < end_time(); }

Particles& Particles::WaitForPlay() {
  plays_when_shown_ = false;
  // Also undoes a `Play` that has already run, with the destruction it scheduled.
  started_ = false;
  Cancel(destruction_);
  return *this;
}

Particles& Particles::DestroyWhenDone() {
  destroys_ = true;
  ScheduleDestruction();
  return *this;
}

void Particles::OnEnable() {
  if (plays_when_shown_) Play();
}

void Particles::ScheduleDestruction() {
  // The end may have moved since the last call, so the old appointment must go.
  Cancel(destruction_);
  if (!destroys_ || !started_ || stop_ == kNever) return;
  destruction_ =
      Invoke(static_cast<float>(end_time() - game_clock().now()), [this] { object().Destroy(); });
}

// A particle born at the very end may live for the longest life.
double Particles::end_time() const { return stop_ + emitter_.life.high; }

void Particles::RememberPlace(Vec2 position) {
  const double now = game_clock().now();
  // Where it has not been drawn lately, its way is unknown.
  if (!trail_.empty() && now - trail_.back().time > 0.25 && trail_.size() > 1) trail_.clear();
  // An object is often put in its place just after it is made.
  if (trail_.size() == 1 && now - trail_.back().time < 1.5 * kFrameTime) trail_.clear();
  if (trail_.empty()) trail_.push_back({now - kFrameTime, position});
  // Times must rise strictly: `PlaceAt` searches by them and divides by their difference. A second
  // drawing at the same moment adds nothing.
  if (trail_.back().time < now) trail_.push_back({now, position});
  while (trail_.size() > 2 && trail_[1].time < now - emitter_.life.high) trail_.pop_front();
}

Vec2 Particles::PlaceAt(double time) const {
  const auto after = std::ranges::lower_bound(trail_, time, {}, &Place::time);
  // The trail must not be empty. Times outside it give its first or last place. With x = 0 at time
  // 2 and x = 10 at time 3, time 2.25 gives 2.5.
  if (after == trail_.begin()) return after->position;
  const Place& before = *std::prev(after);
  if (after == trail_.end()) return before.position;
  return glm::mix(before.position, after->position,
                  static_cast<float>((time - before.time) / (after->time - before.time)));
}

void Particles::Draw(Canvas& canvas) {
  if (!playing() || pictures_.empty()) return;
  // Must precede the drawing, which measures from the trail's last place.
  if (emitter_.world) RememberPlace(DrawnPosition(object()));
  canvas.SetAdditive(emitter_.additive);

  // Visits the events, `interval` seconds apart, whose particles may be alive.
  const double now = game_clock().now();
  const auto for_each_event = [&](double interval, const auto& visit) {
    // With `start_` 0, a longest life of 2 and an interval of 0.5, time 10 begins at event 16,
    // born at 8. Births come from `n` and not from a running sum, so a particle's birth is the
    // same in every frame.
    const double first = std::max((now - emitter_.life.high - start_) / interval, 0.0);
    for (auto n = static_cast<std::uint64_t>(first);; ++n) {
      const double birth = start_ + static_cast<double>(n) * interval;
      if (birth > std::min(now, stop_)) break;
      visit(n, birth);
    }
  };
  if (emitter_.rate > 0) {
    // The stream takes even numbers and the bursts odd ones, so that they do not share random
    // values.
    for_each_event(1.0 / emitter_.rate,
                   [&](std::uint64_t n, double birth) { DrawParticle(canvas, 2 * n, birth, -1); });
  }
  if (emitter_.burst > 0) {
    // Without a loop the second round lies too far off to come. With one, the lower bound keeps
    // the interval above zero.
    const double round_length = emitter_.loop ? std::max(emitter_.duration, kFrameTime) : 1e9;
    for_each_event(round_length, [&](std::uint64_t round, double birth) {
      for (int i = 0; i < emitter_.burst; ++i) {
        // The middles of equal parts: a burst of 4 gives 0.125, 0.375, 0.625 and 0.875, so on a
        // full turn the first and last do not coincide.
        const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(emitter_.burst);
        DrawParticle(canvas, 2 * (round * emitter_.burst + i) + 1, birth,
                     emitter_.even ? share : -1);
      }
    });
  }
}

void Particles::DrawParticle(Canvas& canvas, std::uint64_t id, double birth,
                             float turn_share) const {
  const Emitter& e = emitter_;
  // The same numbers come in each frame, in the same order. A draw that was made in some frames
  // only would shift all later ones and make the particle jump.
  Random random(seed_ ^ Random(id).Next());
  const auto draw = [&random](Spread spread) { return random.Between(spread.low, spread.high); };
  const auto age = static_cast<float>(game_clock().now() - birth);
  const float life = draw(e.life);
  if (age >= life) return;

  const Vec2 heading =
      Direction(turn_share < 0 ? draw(e.direction)
                               : std::lerp(e.direction.low, e.direction.high, turn_share));
  const Vec2 launch = heading * draw(e.speed);
  const float kept_speed = std::exp(-e.drag * age);
  // The sum of the kept speed over time, and `falling` is the sum of this. Drag 2 at age 1 gives
  // about 0.43 and 0.28; without drag they are the age and half its square.
  const float coasting = e.drag > 0 ? (1 - kept_speed) / e.drag : age;
  const float falling = e.drag > 0 ? (age - coasting) / e.drag : age * age / 2;
  Vec2 position = e.area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
  position += heading * draw(e.radius) + launch * coasting + e.gravity * falling;
  const float phase = draw({0, kFullTurn});
  // Taking off the sine of the phase makes the sway begin at 0.
  position.x += e.sway * (std::sin(phase + age * draw({2, 3.5f})) - std::sin(phase));

  float angle = draw(e.rotation);
  angle += draw(e.spin) * age;
  // This is the present velocity; the small share of `heading` gives a direction when the particle
  // stands still.
  if (e.align) angle += AngleOf(launch * kept_speed + e.gravity * coasting + heading * 1e-3f);

  const Picture& picture = *random.Pick(pictures_);
  const Vec2 own = picture.size();
  if (own.x == 0) return;
  const float width = draw(e.size);
  const Vec2 full_size = width > 0 ? own * (width / own.x) : own;
  Vec2 size = full_size * OverLife(e.size_over_life, age / life);
  if (const float tumble = draw(e.tumble); tumble != 0) {
    // The height shrinks to nothing and turns negative, as if the picture turned over.
    size.y *= std::cos(phase + tumble * age * kFullTurn);
  }

  Color tint = color * OverLife(e.color_over_life, age / life, Color{}, Blend);
  if (!e.colors.empty()) tint = tint * random.Pick(e.colors);
  tint.a *= OverLife(e.alpha_over_life, age / life);

  Affine frame = object().world();
  if (e.world) {
    const float scale = glm::length(frame.x_axis);
    // Keeps the object's scale but not its turn, and undoes its movement since the birth: born at
    // x = 3 with the object now at 5, the particle is put 2 back.
    frame = {{scale, 0}, {0, scale}, PlaceAt(birth) - trail_.back().position + frame.origin};
  }
  const Vec2 facing = Direction(angle);
  canvas.Place(frame * Affine{facing, {-facing.y, facing.x}, position});
  // Asks by the full size, so growing or tumbling does not call for another density.
  if (const Patch* patch = canvas.PatchOf(picture, full_size)) {
    canvas.Rect(patch, Box::Around(size), tint, tint);
  }
}

Particles& AddParticles(Object& parent, std::string name, Emitter emitter, Vec2 position) {
  // The effect gets a child object of its own, so `DestroyWhenDone` removes that and not `parent`.
  return parent.AddChild(std::move(name), position).Add<Particles>(std::move(emitter));
}

}  // namespace tavrinel
