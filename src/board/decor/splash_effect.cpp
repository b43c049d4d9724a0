/*
 * Gives a splatter random looks within its ranges, lets it stand for 2 seconds and fades it out
 * over 2.5.
 */
#include "board/decor/splash_effect.h"

#include "engine/core/random.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/tween.h"

namespace tavrinel {

void SplashEffect::SetState(std::string_view sp, Color spColor) {
  Random& random = looks_rng();
  object().SetScale(random.Between(MinScale, MaxScale));
  const float shade = random.Between(MinIntensity, MaxIntensity);
  // One shade for all three channels changes the brightness and not the hue. Alpha is set to 1
  // here because the object's own alpha carries the transparency.
  render.SetPicture(sp).SetColor((spColor * Color{shade, shade, shade}).WithAlpha(1));
  object().alpha = random.Between(MinAlpha, MaxAlpha);
  object().SetLocalRotation(random.Between(MinAngle, MaxAngle));
  FadeTo(object(), 0, 2.5f).SetDelay(2);
}

}  // namespace tavrinel
