/*
 * Carries out what a bubble does to itself, such as changing type, popping or being thrown, and
 * picks colours. The removals end in Destroy, after which OnDisable gives up the cell in the
 * store. The colour picker's memory is shared by all bubbles, so each pick from a list of two or
 * more affects the next.
 */
#include "board/grid/bubble.h"

#include <algorithm>
#include <array>

#include "board/pieces/fall_effect.h"
#include "board/play/bubble_manager.h"
#include "board/state/reset.h"
#include "engine/core/random.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/physics.h"

namespace tavrinel {

namespace {

constexpr int maxNormalColorType = 8;

// The colour picker's memory: the last two picks, and a ring of the last four.
BubbleType _lastOne = None;
BubbleType _lastTwo = None;
std::array<BubbleType, 4> ballType{};
std::size_t indexType = 0;
bool TypeJudge = false;  // the ring is full
// A variable added to the picker's memory belongs in this list too.
const ResetWithGame kReset(_lastOne, _lastTwo, ballType, indexType, TypeJudge);

bool PickedLately(BubbleType type) { return std::ranges::find(ballType, type) != ballType.end(); }

}  // namespace

CellStore* Bubble::store() const { return store_; }

Sprite& Bubble::render() { return object().GetOrAdd<Sprite>(); }

void Bubble::Become(Type new_type) {
  type = new_type;
  render().SetPicture(getBubbleSprite(type)).SetEnabled(true);
}

void Bubble::SetGrid(int rowTemp, int colTemp) {
  row = rowTemp;
  col = colTemp;
}

void Bubble::BeginRemove(float time, std::string_view bo) {
  // boom is only a view, so the name must outlive the wait.
  boom = bo;
  Invoke(time, [this] { RemoveSelf(); });
}

void Bubble::RemoveSelf() {
  // A timed pop and a despawn can both reach the same bubble; the second finds it doomed and plays
  // nothing.
  if (doomed()) return;
  if (!boom.empty()) {
    bullemanage->effects.AddBullBoomEffect(type, position());
    PlaySound(boom);
  }
  object().Destroy();
}

void Bubble::RemoveForDespawn(bool play) {
  // This replaces a sound that BeginRemove left waiting; an empty one makes RemoveSelf skip effect
  // and sound alike.
  boom = play ? "boom0" : "";
  RemoveSelf();
}

void Bubble::BallComeplete() {
  PlaySound("move_to_end");
  // Taken off the list first, so that no pointer to a destroyed bubble stays there.
  std::erase(bullemanage->ball_monster_list, this);
  object().Destroy();
}

Routine Bubble::ShooterBall(float wait) {
  co_await Seconds(wait);
  PlaySound("shooter_ball_sound");
  const auto sideways = static_cast<float>(rng().Range(-30000, 30000));
  const auto upward = static_cast<float>(rng().Range(45000, 55000));
  FallEffect::MakeLoose(object());
  object().Get<RigidBody>()->AddForce({sideways, upward});
}

Bubble::Type Bubble::CharToType(int token) {
  // Tokens from 101 to 200 keep their last two digits, so 105 becomes 5, while 206 stays as it is.
  return TypeOf(token > 100 && token <= 200 ? token % 100 : token);
}

Bubble::Type Bubble::GetRandomColorFromList(std::span<const Type> all) {
  // With nothing to choose between, the memory is left alone.
  if (all.size() <= 1) return all.empty() ? None : all.front();

  std::size_t index = rng().Range(0, static_cast<int>(all.size()));
  // A third pick of the same colour in a row moves on to the next entry, wrapping at the end.
  if (all[index] == _lastOne && all[index] == _lastTwo) index = (index + 1) % all.size();
  Type pick = all[index];
  if (TypeJudge && PickedLately(pick)) {
    // Takes the first entry that is not in the ring: with 1, 2, 3, 4 remembered and 2, 4, 5 on
    // offer, a pick of 4 becomes 5. If all are remembered, the pick stands.
    const auto fresh = std::ranges::find_if_not(all, PickedLately);
    if (fresh != all.end()) pick = *fresh;
  }

  ballType[indexType] = pick;
  indexType = (indexType + 1) % ballType.size();
  // The index comes back to 0 with the fourth pick, and the ring stays full from then on.
  TypeJudge |= indexType == 0;
  _lastTwo = std::exchange(_lastOne, pick);
  return pick;
}

int Bubble::GetRandomColor() { return rng().Range(1, maxNormalColorType); }

int Bubble::GetRandomColorOtherThan(int exclude) {
  int color = GetRandomColor();
  while (color == exclude) color = GetRandomColor();
  return color;
}

void Bubble::OnDisable() {
  // Being switched off is not enough to lose the cell; the bubble must be on its way out.
  if (doomed() && store_) store_->Remove(cell());
}

}  // namespace tavrinel
