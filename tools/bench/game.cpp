/*
 * Sets up a fresh game, opens its scenes and times the frames of a level while the skilled player
 * plays it. NewGame has to come first, then OpenLevel, then PlayTimed, whose player component
 * looks up the board as it is constructed.
 */
#include "bench/game.h"

#include "autoplay/session.h"
#include "board/play/bubble_manager.h"
#include "board/state/commondata.h"
#include "board/state/reset.h"
#include "engine/scene/scene.h"
#include "scenes/scenes.h"
#include "scenes/services/services.h"

namespace tavrinel::bench {
namespace {

/// The skilled player, with a stopwatch that runs from each frame to the next unless it thinks.
class TimedPlayer : public Component, public autoplay::Player {
 public:
  TimedPlay timed;

  explicit TimedPlayer(std::function<void()> also) : also_(std::move(also)) {}

  float SecondsToAim() override { return player_->SecondsToAim(); }

  // Timing starts with the first aim. Dropping the last frame's time keeps the thinking out, as
  // the next Update only sets a new mark.
  std::optional<float> TakeAim(const BubbleManager& board) override {
    timing_ = false;
    const std::optional<float> angle = player_->TakeAim(board);
    timing_ = true;
    last_frame_.reset();
    return angle;
  }

 private:
  void Update() override {
    // Runs before the clock is read, so its cost falls into the interval that ends here.
    if (also_) also_();
    if (!timing_) return;
    const double now = ThreadSeconds();
    if (last_frame_) (board_.iswinorlose ? timed.fall : timed.play).Add(now - *last_frame_);
    last_frame_ = now;
  }

  const BubbleManager& board_ = *BubbleManager::Find();
  std::unique_ptr<Player> player_ = MakePlayer(autoplay::Skill::kSkilled, 1);
  std::function<void()> also_;
  bool timing_ = false;
  std::optional<double> last_frame_;
};

}  // namespace

std::unique_ptr<Engine> NewGame(const EngineOptions& options) {
  ResetGameState();
  auto game = std::make_unique<Engine>(options);
  RegisterScenes();
  StartServices();
  return game;
}

void OpenScene(const char* name) {
  scene().Load(name);
  engine().Frame();
}

void OpenLevel(int level) {
  Commondata::level_number = level;
  OpenScene("MainPlayScene");
}

TimedPlay PlayTimed(const std::function<void()>& also) {
  auto& player = scene().root().Add<TimedPlayer>(also);
  player.timed.result = autoplay::PlayOpenLevel(player);
  // Frames after any other ending went into fall as well, but it is meant for wins alone.
  if (player.timed.result.ending != autoplay::Ending::kWin) player.timed.fall = {};
  return player.timed;
}

}  // namespace tavrinel::bench
