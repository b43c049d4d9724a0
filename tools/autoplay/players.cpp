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

/// A player who thinks, and does without boosters.
class Thinker : public Player {
 public:
  std::optional<float> TakeAim(const BubbleManager& board) final {
    // A tutorial leaves its gift on the launcher.
    if (IsBooster(board.queue._shooter->type)) {
      robot::Tap("Panel_Props/rainbow");
      return std::nullopt;
    }
    const Sight sight = Look(board);
    const Aim aim = Choose(sight);
    if (!aim.swap) return aim.angle;

    // A swap pauses the game for a moment, but not what turns or swings.
    robot::TapAt(screen().PlaceOf(*board.links.bullbegin));
    if (!robot::RunUntil([&board] { return board.ReadyToFire(); }, 1)) return std::nullopt;
    if (!sight.moving()) return aim.angle;
    Sight later = Look(board);
    later.waiting = None;
    return Choose(later).angle;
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
    aim.angle += slips_.Between(0, kCasualError);
    aim.angle -= slips_.Between(0, kCasualError);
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
    std::erase_if(buttons, [](const PressArea* area) {
      return !dynamic_cast<const Button*>(area) || LeavesLevel(*area);
    });
    if (!buttons.empty()) robot::TapAt(robot::CentreOf(*whims_.Pick(buttons)));
  }

  Random whims_;
};

class ScriptedPlayer : public Player {
 public:
  explicit ScriptedPlayer(std::vector<float> angles) : angles_(std::move(angles)) {}

 private:
  float SecondsToAim() override { return kQuickAim; }
  std::optional<float> TakeAim(const BubbleManager& /*board*/) override { return angles_[next_++]; }
  bool Finished() const override { return next_ == angles_.size(); }

  std::vector<float> angles_;
  std::size_t next_ = 0;
};

}  // namespace

void Player::AnswerPanel() {
  if (robot::CanTap("refuse")) robot::Tap("refuse");
}

std::unique_ptr<Player> MakePlayer(Skill skill, std::uint64_t seed) {
  if (skill == Skill::kSkilled) return std::make_unique<SkilledPlayer>();
  if (skill == Skill::kCasual) return std::make_unique<CasualPlayer>(seed);
  return std::make_unique<RandomPlayer>(seed);
}

std::unique_ptr<Player> MakePlayer(std::vector<float> angles) {
  return std::make_unique<ScriptedPlayer>(std::move(angles));
}

}  // namespace tavrinel::autoplay
