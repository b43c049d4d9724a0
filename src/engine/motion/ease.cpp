/*
 * Maps a share of time to a share of the way through GLM's easing functions. Between the ends the
 * back and elastic curves may leave the range from 0 to 1, so callers must cope with overshoot.
 */
#include "engine/motion/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace tavrinel {

float Eased(Ease ease, float t) {
  // Cuts off times outside the range and returns exact ends, which the straight course of a tween
  // compares with 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kInQuad:
      return glm::quadraticEaseIn(t);
    case Ease::kOutQuad:
      return glm::quadraticEaseOut(t);
    case Ease::kInOutQuad:
      return glm::quadraticEaseInOut(t);
    case Ease::kInCubic:
      return glm::cubicEaseIn(t);
    case Ease::kOutCubic:
      return glm::cubicEaseOut(t);
    case Ease::kInSine:
      return glm::sineEaseIn(t);
    case Ease::kOutSine:
      return glm::sineEaseOut(t);
    case Ease::kInOutSine:
      return glm::sineEaseInOut(t);
    case Ease::kInBack:
      return glm::backEaseIn(t);
    case Ease::kOutBack:
      return glm::backEaseOut(t);
    case Ease::kOutBounce:
      return glm::bounceEaseOut(t);
    case Ease::kOutElastic:
      return glm::elasticEaseOut(t);
  }
  return t;
}

}  // namespace tavrinel
