/*
 * Lays out a score's digits, centred and without leading zeros, then floats them upward.
 */
#include "board/pieces/score_pop.h"

#include "engine/graphics/sprite.h"
#include "engine/motion/tween.h"

namespace tavrinel {
namespace {

constexpr float kDigitAdvance = 21;

}  // namespace

void FractionScript::setNumber(int num) {
  changeNUM(num);
  RemoveSprite();
}

// For 45, the hundreds are hidden and 4 and 5 stand at -10.5 and 10.5. Negative numbers must not
// come here, as their remainders would index outside `figures`.
void FractionScript::changeNUM(int fraction_num) {
  if (fraction_num >= 1000) return;
  const int leading_zeros = fraction_num < 10 ? 2 : fraction_num < 100 ? 1 : 0;
  for (int i = 2; i >= 0; --i, fraction_num /= 10) {
    Sprite& digit = digits.at(i)->SetPicture(figures.at(fraction_num % 10));
    const float from_middle = static_cast<float>(2 * i - 2 - leading_zeros) / 2;
    digit.object().SetActive(i >= leading_zeros).SetLocalPosition({from_middle * kDigitAdvance, 0});
  }
}

// Only moves the score; it neither hides nor destroys it.
void FractionScript::RemoveSprite() {
  MoveBy(object(), {0, 80}, 0.5f).SetEase(Ease::kLinear).Snap();
}

}  // namespace tavrinel
