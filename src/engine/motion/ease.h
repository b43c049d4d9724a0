#pragma once

namespace tavrinel {

/// How a motion spends its time.
enum class Ease {
  kLinear,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInSine,
  kOutSine,
  kInOutSine,
  kInBack,
  kOutBack,
  kOutBounce,
  kOutElastic,
};

/// The share of the way covered after the share `t` of the time; exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

}  // namespace tavrinel
