/*
 * Holds the players that decide what to do at each turn and carry it out through the robot. The
 * skilled and casual ones share `Thinker`, which looks at the board, swaps if the choice asks for
 * it and returns an angle; the caller does the firing. The random one presses buttons at times,
 * and the scripted one repeats given moves. Thinkers and the scripted player log each turn in
 * `moves_`, so a thinker's game can be played again from its log.
 */
#include "autoplay/players.h"

#include <algorithm>

#include "autoplay/hand.h"
#include "autoplay/search.h"
#include "board/play/bubble_manager.h"
#include "board/state/game_data_manager.h"
#include "engine/core/random.h"
#include "engine/graphics/screen.h"
#include "engine/robot/robot.h"
#include "engine/widgets/button.h"

namespace tavrinel::autoplay {
namespace {

constexpr float kQuickAim = 1.5f;
constexpr float kSlowAim = 3;
/// The most degrees by which the casual player misses; small slips are likelier than large ones.
constexpr float kCasualError = 6;

/// Takes the booster that a tutorial leaves on the launcher.
void TakeGift() { robot::Tap("Panel_Props/rainbow"); }

/// Swaps the loaded bubble for the waiting one; false if the launcher is not ready again soon.
bool Swap(const BubbleManager& board) {
  robot::TapAt(screen().PlaceOf(*board.links.bullbegin));
  // The result matters to callers: without a ready launcher there can be no shot this turn.
  return robot::RunUntil([&board] { return board.ReadyToFire(); }, 1);
}

/// A player who thinks, and does without boosters.
class Thinker : public Player {
 public:
  std::optional<float> TakeAim(const BubbleManager& board) final {
    // The entry is made before anything is decided, so a turn that ends in a gift or a failed swap
    // is logged as well.
    Move& move = moves_.emplace_back();
    if (IsBooster(board.queue._shooter->type)) {
      TakeGift();
      move.gift = true;
      return std::nullopt;
    }
    const Sight sight = Look(board);
    const Aim aim = Choose(sight);
    if (!aim.swap) return move.angle = aim.angle;

    // A swap pauses the game for a moment, but not what turns or swings.
    move.swap = true;
    if (!Swap(board)) return std::nullopt;
    // On a still board the aim chosen before the swap holds. On a moving one it is out of date by
    // now.
    if (!sight.moving()) return move.angle = aim.angle;
    Sight later = Look(board);
    // With nothing waiting there is no second bubble to weigh, as this turn's swap is already
    // spent. Only the angle of the new choice is used.
    later.waiting = None;
    return move.angle = Choose(later).angle;
  }

 private:
  virtual Aim Choose(const Sight& sight) = 0;
};

class SkilledPlayer : public Thinker {
  float SecondsToAim() override { return kQuickAim; }
  Aim Choose(const Sight& sight) override { return BestAim(sight); }
};

class CasualPlayer : public Thinker {
 public:
  explicit CasualPlayer(std::uint64_t seed) : slips_(seed) {}

 private:
  float SecondsToAim() override { return kSlowAim; }

  Aim Choose(const Sight& sight) override {
    Aim aim = ObviousAim(sight, kCasualError);
    // The difference of two even draws makes small errors likelier: 5 and 1 give a slip of 4, and
    // only 6 and 0 give the full 6.
    aim.angle += slips_.Between(0, kCasualError);
    aim.angle -= slips_.Between(0, kCasualError);
    // A slip near the edge could leave the launcher's range, so the angle is brought back into it.
    aim.angle = std::clamp(aim.angle, G::shootingMinAngle, G::shootingMaxAngle);
    return aim;
  }

  Random slips_;
};

class RandomPlayer : public Player {
 public:
  explicit RandomPlayer(std::uint64_t seed) : whims_(seed) {}

 private:
  float SecondsToAim() override { return whims_.Between(0, 1); }

  std::optional<float> TakeAim(const BubbleManager& /*board*/) override {
    // Fires at a random angle unless the draw is 0; then it presses a button and passes the turn.
    // Nothing goes into `moves_` here.
    if (whims_.Range(0, 5) != 0) return whims_.Between(G::shootingMinAngle, G::shootingMaxAngle);
    PressAnyButton();
    return std::nullopt;
  }

  void AnswerPanel() override { PressAnyButton(); }

  static bool LeavesLevel(const PressArea& button) {
    const std::string& name = button.object().name;
    // Without a heart, a restart ends at a panel that only leads to the map.
    return name == "leave" ||
           (name == "restart" && GameDataManager::Instance()->getHeartNumber() == 0);
  }

  void PressAnyButton() {
    std::vector<const PressArea*> buttons = AreasInReach();
    // Drops areas that are not buttons and buttons that would end the game early. If none remain,
    // nothing is tapped.
    std::erase_if(buttons, [](const PressArea* area) {
      return !dynamic_cast<const Button*>(area) || LeavesLevel(*area);
    });
    if (!buttons.empty()) robot::TapAt(robot::CentreOf(*whims_.Pick(buttons)));
  }

  Random whims_;
};

class ScriptedPlayer : public Player {
 public:
  explicit ScriptedPlayer(std::vector<Move> script) : script_(std::move(script)) {}

 private:
  float SecondsToAim() override { return kQuickAim; }

  std::optional<float> TakeAim(const BubbleManager& board) override {
    // The size is read before the entry is added, so the length of `moves_` is also the place in
    // the script: with two moves logged, `script_[2]` comes next. It must not be called once
    // `Finished` is true.
    const Move& move = moves_.emplace_back(script_[moves_.size()]);
    if (move.gift) TakeGift();
    if (move.swap && !Swap(board)) return std::nullopt;
    return move.angle;
  }

  bool Finished() const override { return moves_.size() == script_.size(); }

  std::vector<Move> script_;
};

}  // namespace

void Player::AnswerPanel() {
  // Declines an offer if it can be declined, and otherwise leaves the panel alone.
  if (robot::CanTap("refuse")) robot::Tap("refuse");
}

std::unique_ptr<Player> MakePlayer(Skill skill, std::uint64_t seed) {
  // The skilled player draws nothing at random, so the seed is not passed on to it.
  if (skill == Skill::kSkilled) return std::make_unique<SkilledPlayer>();
  if (skill == Skill::kCasual) return std::make_unique<CasualPlayer>(seed);
  return std::make_unique<RandomPlayer>(seed);
}

std::unique_ptr<Player> MakePlayer(std::vector<Move> moves) {
  return std::make_unique<ScriptedPlayer>(std::move(moves));
}

std::unique_ptr<Player> MakePlayer(const std::vector<float>& angles) {
  std::vector<Move> moves;
  moves.reserve(angles.size());
  for (const float angle : angles) moves.push_back({.angle = angle});
  return MakePlayer(std::move(moves));
}

}  // namespace tavrinel::autoplay
