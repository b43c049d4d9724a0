// The tours of the play scene.

#include <fmt/core.h>

#include "autoplay/gallery_visit.h"
#include "autoplay/hand.h"
#include "autoplay/session.h"
#include "board/levels/levels.h"
#include "board/play/bubble_manager.h"
#include "board/state/game_type.h"
#include "engine/graphics/shapes.h"
#include "engine/robot/robot.h"
#include "engine/scene/scene.h"
#include "engine/storage/resources.h"
#include "scenes/kit/kit.h"
#include "ui/tutorial/lessons.h"

namespace tavrinel::autoplay {
namespace {

using robot::TapWhenReady;

/// One with boosters and without a tutorial.
constexpr int kPlainLevel = 7;

// Looks the board up anew on each call, so no reference outlives the game of one visit. A level
// must be open when it is called.
BubbleManager& Board() { return *BubbleManager::Find(); }

// Lets the game run until the object is on screen, up to a limit of 60. It throws at the limit, so
// a tour stops there instead of going on to photograph something else.
void Await(std::string_view path) {
  if (!robot::RunUntil([path] { return robot::Shown(path) != nullptr; }, 60)) {
    throw robot::Failure(std::string(path) + " never showed");
  }
}

// Asks for two things at once, since a ball may still be marked as moving in `ShootBallIsMove`
// while the board reports itself ready.
void AwaitLauncher() {
  if (!robot::RunUntil([] { return Board().ReadyToFire() && !Commondata::ShootBallIsMove; })) {
    throw robot::Failure("the launcher never got ready");
  }
}

// `PullPocket` leaves the finger down, so it is the release that fires. Each call first waits for
// the shot before it to be over.
void Fire(float angle) {
  AwaitLauncher();
  PullPocket(Board(), angle);
  robot::Release();
}

/// Gives the plain level another stock and goal, so that it soon ends.
void Shorten(int shots, GameType type, int goal) {
  // Replaces the text of the level's header. `Shorten(99, kTimed, 14)` writes the lines "99",
  // "type" with the number of `kTimed`, "goal 14" and "add 0". Callers do this after the `Visit`
  // has made its engine and before they run the first frame.
  resources().SetText(HeaderResource(kPlainLevel),
                      fmt::format("{}\ntype {}\ngoal {}\nadd 0\n", shots, int{type}, goal));
}

void SeePause(const TourOptions& options) {
  const Visit visit(options, {.levels_passed = 6, .coins = 900}, WithEverything(), kPlainLevel);
  visit.See("panels/goal", 1.6f);
  AwaitLauncher();
  TapWhenReady("ButtonPause");
  visit.See("services/interstitial");
  visit.Open("Interstitial/continue", "panels/pause");
  TapWhenReady("drawer/sound");
  TapWhenReady("ButtonPause");
  robot::Run(1);
  // Whichever way the last tap moved the drawer, it has to be open for the buttons that follow, so
  // the pause button is tapped again if the drawer is not there.
  if (!robot::Shown("drawer")) TapWhenReady("ButtonPause");
  visit.Open("drawer/friends", "panels/friends");
  TapWhenReady("faceBookPanel/close");
  visit.Open("drawer/exit", "panels/leave_before_a_shot");
  TapWhenReady("planquit/stay");
  robot::Run(1);
  TapWhenReady("ButtonPause");
  TapWhenReady("drawer/music");

  // The element type is `std::string` because a plain literal could not be joined to
  // "Panel_Props/" with a plus. Each booster's button is tapped twice: first for the panel that
  // sells it, then, once bought, to load it. The shot uses it up before the next round.
  for (const std::string booster : {"clean", "rainbow"}) {
    AwaitLauncher();
    visit.Open("Panel_Props/" + booster, "panels/buy_" + booster);
    TapWhenReady("buy");
    robot::Run(1);
    visit.Open("Panel_Props/" + booster, "panels/loaded_" + booster);
    Fire(80);
    robot::Run(2);
  }
  robot::PressEscape();
  visit.See("panels/leave");
}

// Stores no coins, so that the offer of more shots leads to the panel for too few coins. The level
// is lost twice, once before the free booster and once after it, and the last retry is to find no
// hearts left.
void SeeLossForShots(const TourOptions& options) {
  const Visit visit(options, {.levels_passed = 6, .hearts = 2, .coins = 0}, Settings(),
                    kPlainLevel);
  // One shot against a goal of as many top cells as there are columns leaves the level unfinished
  // when the stock runs out.
  Shorten(1, kTopRow, G::cols);
  robot::RunFrames(1);
  Fire(20);
  Await("plan_bubble");
  visit.See("panels/out_of_shots");
  visit.Open("plan_bubble/buy", "panels/no_coins");
  TapWhenReady("Interstitial/continue");
  visit.See("panels/loss");
  TapWhenReady("planlose/video");
  robot::RunUntil([] { return !robot::Shown("planlose"); });
  visit.See("panels/free_booster", 7.5f);
  while (robot::RunUntil([] { return Board().ReadyToFire(); }, 10)) Fire(20);
  // The loop above fires for as long as the launcher gets ready again within 10. When it no longer
  // does, the shots are used up and the offer of more is back on screen.
  TapWhenReady("plan_bubble/refuse");
  // An interstitial does not have to come up here, so it is closed only if it is there.
  if (robot::Shown("Interstitial")) robot::PressEscape();
  visit.Open("planlose/retry", "panels/no_hearts");
}

// Fires one shot and then lets the time run down. The coins stored at the start are there for the
// purchase in the panel that ends the wait.
void SeeLossForTime(const TourOptions& options) {
  const Visit visit(options, {.levels_passed = 6, .coins = 900}, Settings(), kPlainLevel);
  Shorten(99, kTimed, 14);
  robot::RunFrames(1);
  Fire(20);
  visit.See("panels/time_running_out", 10);
  Await("plan_time");
  visit.See("panels/out_of_time");
  TapWhenReady("plan_time/buy");
  // Left alone, the fox and the animals of the meadow go through all that they do.
  robot::Run(180);
}

void SeeWin(const TourOptions& options) {
  const Visit visit(options, {.levels_passed = 6}, Settings(), kPlainLevel);
  // A goal of one top cell is met early, which leaves many of the 60 shots over for the picture of
  // the spare ones.
  Shorten(60, kTopRow, 1);
  robot::RunFrames(1);
  const std::unique_ptr<Player> player = MakePlayer(Skill::kSkilled, 1);
  // The wait ends for either reason, so the result is tested again before another aim is taken. A
  // launcher that never gets ready ends the loop too.
  while (robot::RunUntil([] { return Board().ReadyToFire() || Board().iswinorlose; }) &&
         !Board().iswinorlose) {
    // A turn may pass without an angle, for instance when the player takes a gift. Nothing is
    // fired then and the loop comes round again.
    if (const std::optional<float> angle = player->TakeAim(Board())) Fire(*angle);
    robot::Run(1);
  }
  // No time passes before this picture, because the fall is already under way. The next two waits
  // add up, to 5.5 and 11 seconds after it.
  visit.See("panels/win_board_falling", 0);
  visit.See("panels/win_spare_shots", 5.5f);
  visit.See("panels/win_fireworks", 5.5f);
  // A game that was not won ends here with a `Failure`, as the button never shows.
  Await("planwin/next");
  visit.See("panels/win");
  visit.Open("planwin/share", "panels/share");
  visit.Open("copy", "panels/share_copied");
}

// Page 0 stands for no page, so a lesson may have one page, two or none. Page 3 is awaited as
// "Panel_3(Clone)" and saved as "tutorial/page_03". The gift and the finger are looked for only
// after the last page is closed.
void ReadPages(const Visit& visit, const Lesson& lesson) {
  for (const int page : {lesson.page, lesson.second_page}) {
    if (page == 0) continue;
    Await(fmt::format("Panel_{}(Clone)", page));
    visit.See(fmt::format("tutorial/page_{:02}", page), 1.2f);
    robot::Run(4);
    TapWhenReady("page/next");
  }
  robot::Run(0.3f);
  if (robot::Shown("panleGive")) visit.See("tutorial/gift");
  if (robot::Shown("panelFinger")) visit.See("tutorial/finger");
}

void PlayThrough(const TourOptions& options, int level, const std::string& sight) {
  const Visit visit(options, {.levels_passed = level - 1}, WithoutAds(), level);
  robot::RunFrames(1);
  if (const Lesson* lesson = LessonOf(level)) ReadPages(visit, *lesson);
  AwaitLauncher();
  robot::Run(1);
  const std::unique_ptr<Player> player = MakePlayer(Skill::kSkilled, 1);
  // The player may take a tutorial's gift instead of aiming and then returns nothing, so the shot
  // goes straight up at 90. It may also have swapped bubbles, which is why the launcher is awaited
  // once more.
  const float angle = player->TakeAim(Board()).value_or(90);
  AwaitLauncher();
  // Does by hand what `Fire` does, to take the picture between the pull and the release. The same
  // player then finishes the level.
  PullPocket(Board(), angle);
  visit.See(sight, 0.3f);
  robot::Release();
  PlayOpenLevel(*player);
}

/// Such as "levels/090_type_3_hung".
std::string SightOf(int level, const LevelHeader& header) {
  // Indexed by `add_type`, which must lie between 0 and 2; the 2 gives the "_hung" of the example.
  constexpr const char* kSubBoards[] = {"", "_rotating", "_hung"};
  return fmt::format("levels/{:03}_type_{}{}", level, header.game_type,
                     kSubBoards[header.add_type]);
}

/// Lays pieces out in rows, each over its code.
void SeeSheet(const Visit& visit, const std::string& sight, const std::vector<int>& codes,
              int columns, Vec2 cell) {
  Object& sheet = scene().root().AddChild("sheet");
  sheet.Add<Rectangle>(Vec2{800, 1760}, Color::Hex(0x4f9be8), Color::Hex(0xb4dcfa)).order = -100;
  for (int i = 0; const int code : codes) {
    // Integer division gives the row. With 6 columns and cells of 130, the eighth code has i = 7
    // and slot (1, 1), so x is (1 - 2.5) * 130 = -195 and y is 650 - 1.5 * 130 = 455.
    const Vec2 slot(i % columns, i / columns);
    const Vec2 place{(slot.x - static_cast<float>(columns - 1) / 2) * cell.x,
                     650 - (slot.y + 0.5f) * cell.y};
    Board().factory.GetOneBubbleAtPosition(place, TypeOf(code), &sheet);
    AddLabel(sheet, "code", std::to_string(code), kit::OutlinedText(22),
             place - Vec2{0, cell.y / 2 - 14});
    ++i;
  }
  visit.See(sight, 0.1f);
  sheet.Destroy();
}

}  // namespace

void TourPlayPanels(const TourOptions& options) {
  SeePause(options);
  SeeLossForShots(options);
  SeeLossForTime(options);
  SeeWin(options);
}

void TourLevels(const TourOptions& options) {
  std::map<int, std::string> sights;
  {
    // The engine serves the reading of the headers and ends with this block, before each visit
    // starts an engine of its own.
    const Engine reader({});
    std::set<std::pair<int, int>> kinds;
    for (int level = 1; level <= G::GameMaxLevel; ++level) {
      const LevelHeader header = ReadLevelHeader(level).value_or(LevelHeader{});
      // `second` is true the first time a pair of game type and sub-board turns up, so each kind
      // is shown at its lowest level. Levels with a lesson and every fiftieth level are added to
      // these.
      const bool new_kind = kinds.emplace(header.game_type, header.add_type).second;
      if (new_kind || LessonOf(level) || level % 50 == 0) sights[level] = SightOf(level, header);
    }
  }
  for (const auto& [level, sight] : sights) PlayThrough(options, level, sight);
}

void TourPieces(const TourOptions& options) {
  const Visit visit(options, {}, WithoutAds(), kPlainLevel);
  robot::Run(5);
  // Hides what the level has put on screen. The sheets join the root later, so they stay visible.
  for (const auto& part : scene().root().children()) part->alpha = 0;
  // The 59 codes make ten rows of six, which at 130 each reach from 650 down to -650. The 15 large
  // ones below fill the same height with five rows of 260.
  SeeSheet(visit, "pieces/small",
           {1,  2,  3,  4,  5,  6,  21, 22, 23, 24,  25,  26,  61, 62, 63, 64, 65, 66, 81, 82,
            83, 84, 85, 86, 11, 12, 13, 14, 15, 31,  52,  32,  33, 34, 35, 36, 37, 38, 39, 40,
            46, 50, 41, 42, 43, 44, 45, 51, 47, 206, 207, 208, 92, 94, 96, 53, 54, 59, 60},
           6, {130, 130});
  SeeSheet(visit, "pieces/large", {48, 201, 202, 203, 204, 205, 55, 56, 69, 74, 77, 71, 91, 93, 95},
           3, {260, 260});
}

}  // namespace tavrinel::autoplay
