/*
 * Builds an attempt at a level and keeps it going until it is won or lost. Start prepares panels
 * and effect templates once, then LoadNextLevel clears the shared state in Commondata and the
 * collaborators, places the bounds, fills the grid and hands over to the shooter queue, the scroll
 * and the goal panel. Update then serves aiming, while FixedUpdate moves the ceiling, the shot and
 * the referee. Timed steps and loose objects hang on the attempt object, so replacing it ends
 * whatever the last attempt left running.
 */
#include "board/play/bubble_manager.h"

#include "board/decor/background.h"
#include "board/decor/launcher_character.h"
#include "board/levels/levels.h"
#include "board/pieces/turning_board.h"
#include "board/rules/classic_rules.h"
#include "board/state/audio_manager.h"
#include "board/state/game_type.h"
#include "board/state/object_names.h"
#include "board/state/template_paths.h"
#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"

namespace tavrinel {

namespace {

/// The radius of the bubbles that monsters can rest on.
constexpr float kSupportRadius = 33.5f;

/// The music of the game type; empty for those that let the map's music play on.
std::string_view MusicOfGameType() {
  switch (Commondata::current_game_type) {
    case kTimed:
      return "gamebg_jishi";
    case kTopRow:
      return "gamebgclip";
    case kRescue:
      return "gamebg_save";
    case kTurningMonster:
    case kBears:
      return "gamebg_xuanzhuan";
    default:
      return "";
  }
}

}  // namespace

// The grid is a component beside this one on the same object, so the board only keeps a reference
// to it.
BubbleManager::BubbleManager()
    : _grid(object().Add<BubbleGrid>()), rules(std::make_unique<ClassicRules>(*this)) {}

// Defined here because the header merely declares ClassicRules, and the unique_ptr needs the full
// type to delete it.
BubbleManager::~BubbleManager() = default;

// Gives null when the scene has no controller object, so a caller that may run outside a board has
// to check.
BubbleManager* BubbleManager::Find() {
  const Object* controller = tavrinel::Find(names::kController);
  return controller ? controller->Get<BubbleManager>() : nullptr;
}

// The order matters: initData makes the attempt that later routines run on, and the level data has
// to be loaded before PlaceBoard, which asks for the game type.
void BubbleManager::LoadNextLevel() {
  initData();
  int count = 0;
  try {
    Levels::Instance()->LoadLevelData(Commondata::level_number);
    PlaceBoard();
    if (const LevelData* level = Levels::Instance()->GetLevel(0)) count = LayOut(*level);
    // Comes after LayOut, which hands the sub-boards their places and ropes cell by cell.
    sub_boards.Build();
  } catch (const LevelError& error) {
    LogError("{}", error.what());
    // Marks the level as over so that Running and FixedUpdate stay idle until the menu scene takes
    // over.
    iswinorlose = true;
    scene().Load("MainMenuScene");
    return;
  }

  // The scroll goes by the marks of the last walk, also when the first shot lands on a sub-board.
  rules->Unanchored();
  // The full score grows with the pieces laid: 60 of them give 60 times bull_fraction. Monsters
  // count, sub-board markers do not.
  Commondata::max_Fraction = G::bull_fraction * static_cast<float>(count);
  referee.Target_quantity = Commondata::current_target_quliity;
  links.sprite_animation->Shoot_begin();
  attempt().StartRoutine(ShowLevelTarget());
  PrepareGameType();
  scroll.Begin();
  for (int star = 1; star <= 3; ++star) referee.setStarImage(star, false);
  queue.ShowShotsLeft();
  hud->ShowGoal(referee.Target_current_number);
}

void BubbleManager::playBgAndMusic() {
  links.gameBGControl->SetBackGround(Commondata::current_game_type);
  if (const std::string_view music = MusicOfGameType(); !music.empty()) {
    AudioManager::Instance()->PlayMusic(music, 1);
  }
}

bool BubbleManager::Running() const {
  return !isGuide && !iswinorlose && !Commondata::game_is_pause;
}

bool BubbleManager::TakesPresses() const {
  return !isGuide && !iswinorlose && (!Commondata::game_is_pause || hud->ResumesSoon());
}

bool BubbleManager::ReadyToFire() const {
  // _shooter stays set while its shot flies, so _fired is what tells a waiting ball from a flying
  // one.
  return Running() && scroll.ball_is_move && queue._shooter && !flight._fired;
}

bool BubbleManager::HasTargets() const {
  // Monsters are kept out of the grid, so an empty grid alone does not end a monster game with
  // moving sub-boards.
  return _grid.Count() > 0 || (IsMonsterGame() && Commondata::moveModeAlive);
}

Vec2 BubbleManager::CellPosition(Index cell) const {
  if (IsTurningGame()) return Misc::IndexToRotalPosition(cell, squares);
  // The bounds are at their new place before the board has finished moving there.
  const float still_to_go = links.ball_parent->position().y - _boundRect.top();
  // With the bounds' top already at 300 and the parent still at 360, a cell is drawn 60 higher
  // than its final place. At rest the difference is 0.
  return Misc::IndexToPosition(_boundRect, cell) + Vec2{0, still_to_go};
}

Object& BubbleManager::BubbleParent() const {
  return IsTurningGame() ? *links.Meshes : *links.ball_parent;
}

void BubbleManager::Start() {
  InitAds();
  InitPanel();
  effects.initEffect();
  LoadNextLevel();
  playBgAndMusic();  // after the load, which sets the game type
  // Runs on the board itself and not on attempt(), so loading another level does not stop it.
  StartRoutine(effects.CheckForDeletedParticles());
}

void BubbleManager::Update() {
  if (Running() && !flight._firedJudge) aiming.UpdateTouch();
}

void BubbleManager::FixedUpdate() {
  // Returning early also freezes a shot in mid-flight. Its steps are not counted, so a long pause
  // cannot use up the limit on flight time.
  if (Commondata::game_is_pause || iswinorlose) {
    aiming.DropLine();
    return;
  }
  if (GameTypeIs(kCeiling) && costCoin) scroll.LowerCeiling();
  flight.FixedFireBall();
  referee.FixedStep();
}

void BubbleManager::InitAds() {
  if (!ads->IsInterstitialReady()) ads->RequestInterstitial();
  Commondata::isAdsShowed = false;
}

void BubbleManager::InitPanel() {
  // Has to be set before a level with a hung sub-board is played, since the collision test
  // dereferences it.
  sub_boards.createMesh = links.CreateParent->Get<HungBoard>();
  queue.ShowBoosterStocks();
  aiming.line.initLineArray();
}

void BubbleManager::initData() {
  // loose() is the object that carries attempt_, so destroying it takes the old routines and all
  // children along. On the first load there is none yet.
  if (attempt_) loose().Destroy();
  attempt_ = scene().root().AddChild("Attempt").Add<Component>();

  Commondata::menulayer_iscanplay = Commondata::time_model_show = true;
  Commondata::game_is_pause = Commondata::game_is_end = Commondata::moveModeAlive = false;
  Commondata::current_Fraction = Commondata::max_Fraction = 0;
  Commondata::current_bull_number = Commondata::current_level_add_coin = 0;
  Commondata::Combo_number = Commondata::Combo_RewardBull = 0;
  Commondata::current_game_time = Commondata::current_game_star = 0;
  Commondata::current_game_addType = kNoSubBoard;
  // With costCoin false again, the first shot of the new attempt takes a heart.
  iswinorlose = gamecanstar = costCoin = heart_taken = IsCanPause = false;

  factory.Reset();
  flight.Reset();
  referee.Reset();
  win.Reset();
  queue.Clear();
  aiming.DropLine();
  scroll.initTopNum();
  initOtherData();

  links.levelScore->SetNumber(0);
  links.monster_54->SetActive(false);
  links.five_battle_effect->SetActive(false);
  hud->Reset();
  hud->ChangeProgressBar();
  hud->ChangeNumLabel(0);
}

void BubbleManager::initOtherData() {
  // The list is emptied before the first monster is destroyed, so nobody can find a half-destroyed
  // list. Entries whose monster is already gone read as null.
  for (const Bubble* monster : std::exchange(ball_monster_list, {})) {
    if (monster) monster->object().Destroy();
  }
}

void BubbleManager::ResetSquare() {
  squares.Clear();
  links.turning->Reset();
}

void BubbleManager::PlaceBoard() {
  constexpr float r = G::radius;
  // Rows interlock, so only the first takes a full diameter: three rows need 2r plus two row
  // heights. The width is centred on x = 0.
  const float height = 2 * r + static_cast<float>(G::rows - 1) * kRowHeight;
  const float lift = IsTurningGame() ? 4 * r : 0;
  _boundRect = LBRect(-r * G::cols, lift - height / 2, 2 * r * G::cols, height);
  if (IsTurningGame()) {
    ResetSquare();
    links._Meshes->SetPosition(Misc::IndexToPosition(_boundRect, kPivotCell));
  }
  // Parent and bounds start at the same height, so CellPosition adds nothing during layout. A
  // tween left from an earlier scroll would pull them apart.
  KillTweens(links.ball_parent->SetPosition({0, _boundRect.top()}));
  _grid.Reset();
  rules->Reset(G::rows);
  sub_boards.Reset();
}

int BubbleManager::LayOut(const LevelData& level) {
  int count = 0;
  // A turning board gets a square for each cell, even where the level has no piece, so it walks
  // all rows instead of just those with data.
  for (int row = 0; row < (IsTurningGame() ? G::rows : level.lines); ++row) {
    for (Index cell{row, 0}; cell.in_row(); ++cell.col) {
      if (IsTurningGame()) {
        Object& square = Instantiate(templates::thePrefab, Misc::IndexToPosition(_boundRect, cell),
                                     links._Meshes);
        square.name += std::to_string(squares.size() + 1);
        // The square must be in the list before LayCell runs, because CellPosition looks turning
        // cells up there.
        squares.Add(square);
      }
      const std::optional<int> token = level.Code(row, cell.col);
      if (!token || !LayCell(cell, *token)) continue;
      ++count;
      // Rows go upwards, so the last one with a piece remains: pieces in rows 0, 1 and 4 leave 4.
      if (Commondata::moveModeAlive) G::rowsInData = row;
    }
  }
  return count;
}

bool BubbleManager::LayCell(Index cell, int token) {
  const Vec2 position = CellPosition(cell);
  // The marker has this meaning only in move mode; otherwise the token is read like any other.
  if (token == kSubBoardMarker && Commondata::moveModeAlive) {
    sub_boards.PlaceAt(position, cell.row);
    return false;
  }

  const BubbleType type = Bubble::CharToType(token);
  // The factory turns None into a colour, so bubble.type can differ from the local type.
  Bubble& bubble = factory.GetOneBubbleAtPosition(position, type, &BubbleParent());
  if (IsMonsterGame() && type != token) bubble.object().Add<CircleCollider>(kSupportRadius);
  if (IsMonsterGame() && IsMonster(type)) {
    // Staying out of the grid means that shots do not collide with monsters through it.
    ball_monster_list.emplace_back(bubble);
  } else {
    _grid.Set(cell, bubble);
  }
  if (AddTypeIs(kHungSubBoard) && IsRope(type)) sub_boards.AddRope(bubble);
  return true;
}

void BubbleManager::PrepareGameType() {
  links.ShootBallNumber->object().SetActive(CountsShots());
  if (IsMonsterGame()) scroll.setColliderTrigger();
  if (GameTypeIs(kCeiling)) {
    links.pressLine->SetActive(true);
    links.TopParent->SetActive(true);
    links.redLine->SetActive(false);
    links.blueLine->SetActive(true);
  }
  if (GameTypeIs(kTurningEnergy)) {
    Object& wheel = links._Meshes->SetLayer(G::MoveRotateLayer);
    // The wheel belongs to the scene and outlasts the attempt, so a replay must reuse its parts
    // and not add a second set.
    wheel.GetOrAdd<CircleCollider>().SetEnabled(true);
    wheel.GetOrAdd<RigidBody>().SetGravityScale(0.5f).SetFreezeRotation(true);
    wheel.GetOrAdd<HingeJoint>();
    links.energyField->SetActive(true);
  }
}

Routine BubbleManager::ShowLevelTarget() {
  co_await Seconds(0.5f);
  Object& panel = *links.GameTargetPanel;
  // A game type without a goal page leaves isGuide false, and play goes on without a panel.
  if (Object* page = panel.Descendant(names::GoalPage(Commondata::current_game_type))) {
    page->SetActive(true);
    panel.SetActive(true);
    isGuide = true;
  }
}

}  // namespace tavrinel
