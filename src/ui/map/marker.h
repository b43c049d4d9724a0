#pragma once

#include <functional>

#include "engine/graphics/sprite.h"

namespace tavrinel {

/// The map marker. After a first pass it walks on to the next level and books the one passed.
class Dogpath : public Component {
 public:
  /// Swallows presses on the map until the walk has ended: a level chosen meanwhile would be taken
  /// for the one passed.
  Ref<Object> shield;
  /// Called when the stars and coins have been booked.
  std::function<void()> on_booked;

  /// Starts the walk.
  void DogMove();
  /// Ends the walk: books the level, moves the current level on and offers it if asked to.
  void complete();

 private:
  void Start() override;
  static void BookPassedLevel();
  static void OfferNextLevel();
};

/// The face on the marker: the signed-in player's, or else `DogTexture`.
class DrawImage : public Component {
 public:
  Ref<Sprite> rawPicTexture;
  std::string_view DogTexture;

 private:
  void Start() override;
};

}  // namespace tavrinel
