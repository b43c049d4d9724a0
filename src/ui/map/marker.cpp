/*
 * Walks the marker to the next level after a pass, and puts the face on it. Start either begins
 * the walk or, when none is due, settles a pass still owed. DogMove runs the tweens and a timer of
 * the same length, and complete then books the pass, offers the next level and moves
 * Commondata::level_number on.
 */
#include "ui/map/marker.h"

#include "board/state/commondata.h"
#include "board/state/g.h"
#include "board/state/game_data_manager.h"
#include "engine/motion/tween.h"
#include "services/play_games/play_games.h"
#include "services/play_games/push_user_data.h"
#include "ui/map/level_button.h"
#include "ui/map/map_hub.h"
#include "ui/map/play_panel.h"
#include "ui/popup.h"
#include "ui/switches.h"

namespace tavrinel {
namespace {

constexpr float kWaitBeforeWalk = 0.2f;
constexpr float kWalkTime = 0.8f;
constexpr float kLastWalkTime = 0.5f;
constexpr Vec2 kPortraitSize{44, 44};

// On the last level this is that level itself, so the marker's target is its own level.
int FollowingLevel() { return std::min(Commondata::level_number + 1, G::GameMaxLevel); }

}  // namespace

void Dogpath::Start() {
  if (!Commondata::dogcan_move) {
    // The game was closed, or the map left, before a walk had ended.
    GameDataManager& data = *GameDataManager::Instance();
    if (data.SettleOwedPass()) {
      Commondata::level_number = std::min(data.getLevelNumber() + 1, G::GameMaxLevel);
      on_booked();
    }
    return;
  }
  // Up before the short wait, not just for the walk; complete takes it down.
  shield->SetActive(true);
  Invoke(kWaitBeforeWalk, [this] { DogMove(); });
}

void Dogpath::DogMove() {
  Commondata::rate_can_loading = false;
  // Cleared at the start of the walk, so that a map left midway settles the pass in Start instead
  // of walking again.
  Commondata::dogcan_move = false;
  const float seconds = Commondata::level_number < G::GameMaxLevel ? kWalkTime : kLastWalkTime;

  KillTweens(object());
  if (const butttonAnimation* end = butttonAnimation::Of(FollowingLevel())) {
    LocalMoveTo(object(), end->MarkerPlace(), seconds).SetEase(Ease::kLinear);
    RotateTo(object(), end->markerLean, seconds).SetEase(Ease::kLinear);
  }
  // Runs on a timer rather than on a tween's end, so the pass is booked even if no button was
  // found to walk to.
  Invoke(seconds, [this] { complete(); });
}

void Dogpath::complete() {
  shield->SetActive(false);
  BookPassedLevel();
  on_booked();

  // Kept because level_number changes below. After passing 7, OfferNextLevel must still see 7 to
  // offer 8; called after the change it would offer 9.
  const int passed = Commondata::level_number;
  if (passed >= G::GameMaxLevel) Commondata::isNext = false;
  if (Commondata::isNext) OfferNextLevel();

  Commondata::level_number = FollowingLevel();
  // Reads level_number, so it has to follow the change.
  MapBubbtonTextureChange::Instance->playStarEffectCon->SetStarState();
  if (auto* next = butttonAnimation::Of(Commondata::level_number)) next->SetLevelChange();
  if (auto* left = butttonAnimation::Of(passed)) {
    left->SetLevelChange();
    // The last level stays the current one, and must show its new stars all the same.
    if (passed == Commondata::level_number) left->LevelstateChange();
  }
}

void Dogpath::BookPassedLevel() {
  PushUserData& reporter = *PushUserData::Instance();
  // Stars are reported only if a pass was still owed; the level and the leaderboards are reported
  // either way.
  if (GameDataManager::Instance()->SettleOwedPass()) {
    reporter.PushStarMessage(1);
    reporter.PushLevelStarMessage();
  }
  reporter.PushLevelMessage(1);
  reporter.Leaderboards();
}

void Dogpath::OfferNextLevel() {
  const MapBubbtonTextureChange& map = *MapBubbtonTextureChange::Instance;
  if (GameDataManager::Instance()->getHeartNumber() <= 0) {
    ShowPanel(map.noEnoughHeart);
    Commondata::menulayer_iscanplay = false;
    return;
  }
  map.PreparePlayPanel(FollowingLevel());
  if (Commondata::rate_is_loading) {
    // The rating prompt is open, so the panel waits: MainMenu::Close_rete_panel shows it once the
    // prompt is closed.
    Commondata::rate_can_loading = true;
  } else {
    map.ShowPlayPanel();
    PlayDialogSound();
  }
}

void DrawImage::Start() {
  rawPicTexture->SetPicture(DogTexture);
  const PlayGames* games = PlayGames::SignedIn();
  // Yields null both without a sign-in and without a picture, and then the default set above
  // stays.
  if (PictureRef face = games ? games->local_user().picture : nullptr) {
    rawPicTexture->SetPicture(std::move(face)).SetSize(kPortraitSize);
  }
}

}  // namespace tavrinel
