#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "board/grid/catalogue.h"
#include "board/grid/geometry.h"
#include "engine/scene/object.h"

namespace tavrinel {

class BubbleManager;
class CellStore;
class Sprite;

/// The tag of the shots that come from the pool of the same name.
inline constexpr std::string_view kPooledTag = "poolBall";

/// An unwrapped bubble stays a little larger than the rest.
inline constexpr float kUnwrappedScale = 1.08f;

/// One bubble, piece or shot. Its template adds it; the board's factory gives it its type.
class Bubble : public Component {
 public:
  using Type = BubbleType;

  Type type = None;
  /// Its cell, kept up by the store that holds it.
  int row = 0;
  int col = 0;
  /// Hits left.
  int current_level = 1;
  /// A removal rule has taken it already.
  bool isRanged = false;
  /// A pot or pen has taken it already.
  bool isColliderRanged = false;
  /// An obstacle has given the flying shot a new direction.
  bool isCollision = false;
  /// An energy tube is carrying the shot.
  bool isEnergyCollision = false;
  /// It is the flying shot and has a body.
  bool isShooter = false;
  /// The cloud that covers it.
  Ref<Object> moveColudCh;
  /// The board it belongs to.
  Ref<BubbleManager> bullemanage;
  /// Where in its parent it rests; noted when it is first shaken.
  std::optional<Vec2> rest_position;

  Index cell() const { return {row, col}; }
  Vec2 position() const { return object().position(); }
  /// The store whose cell it fills; null while it waits, flies, pops or falls.
  CellStore* store() const;
  bool pooled() const { return object().tag == kPooledTag; }

  /// Its own picture, added if its template gave it none.
  Sprite& render();
  /// Takes another type, and that type's picture.
  void Become(Type new_type);

  /// Gives it the hits of its type.
  void initLevel() { current_level = type == kSnow ? 2 : 1; }
  void SetGrid(int rowTemp, int colTemp);

  /// Pops it after `time` seconds with the sound `bo`.
  void BeginRemove(float time, std::string_view bo);
  /// Removes it, with its pop effect if a sound is waiting.
  void RemoveSelf();
  /// Removes it at once, with effect and sound if `play` is set.
  void RemoveForDespawn(bool play);
  /// Ends a monster's last animation: it leaves the board for good.
  void BallComeplete();
  /// Throws a spare shot into the air after `wait` seconds.
  Routine ShooterBall(float wait);

  /// The type that a number of a level file stands for.
  static Type CharToType(int token);
  /// Picks one of `all`, avoiding the colours picked lately.
  static Type GetRandomColorFromList(std::span<const Type> all);
  static int GetRandomColor();
  static int GetRandomColorOtherThan(int exclude);

 private:
  friend class CellStore;

  void OnDisable() override;

  Ref<CellStore> store_;
  std::string_view boom;
};

}  // namespace tavrinel
