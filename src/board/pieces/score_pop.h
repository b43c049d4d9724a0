#pragma once

#include <array>

#include "engine/scene/object.h"

namespace tavrinel {

class Sprite;

/// A score of up to three digits that floats up from a pot.
class FractionScript : public Component {
 public:
  /// Hundreds, tens and units.
  std::array<Ref<Sprite>, 3> digits;

  void setNumber(int num);

 private:
  void changeNUM(int fraction_num);
  void RemoveSprite();
};

}  // namespace tavrinel
