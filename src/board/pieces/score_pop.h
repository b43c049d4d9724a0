#pragma once

#include <array>

#include "engine/graphics/pictures.h"
#include "engine/scene/object.h"

namespace tavrinel {

class Sprite;

/// A score of up to three digits that floats up from a pot.
class FractionScript : public Component {
 public:
  /// Hundreds, tens and units.
  std::array<Ref<Sprite>, 3> digits;
  /// The pictures of 0 to 9.
  std::array<PictureRef, 10> figures;

  void setNumber(int num);

 private:
  void changeNUM(int fraction_num);
  void RemoveSprite();
};

}  // namespace tavrinel
