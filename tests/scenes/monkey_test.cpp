// A monkey presses whatever it can reach, all through the game and far faster than a person.

#include <fmt/format.h>

#include <deque>
#include <set>

#include "board/state/game_data_manager.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/modal.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "scenes/services/services.h"
#include "services/settings.h"
#include "support/play_level.h"
#include "ui/play/main_layer_manager.h"
#include "ui/popup.h"

namespace tavrinel {
namespace {

using Names = std::set<std::string>;

/// No two of these may be open at once.
const Names kPanels{"planquit",         "plan_bubble",   "plan_time",       "plan_clean",
                    "plan_clour",       "plan_nolife",   "planwin",         "planlose",
                    "plan_no_coin",     "PlayPanel",     "NoHeartPanel",    "RatePanel",
                    "TaskPanel",        "LuckyPanel",    "SocialPanel",     "VideoPanel",
                    "VideoRewardPanel", "drawer dimmer", "GameCenterPanel", "GoogleFriendPanel"};

// Plays one seeded game at a time: `Begin` sets it up, `Act` makes one random move and lets some
// frames pass, and `Fault` judges the state that this leaves. One seed feeds both the game and
// `dice_`, so the seed in a failure message is what it takes to play that run again.
class Monkey : public PlayLevelTest {
 protected:
  // `Begin` raises the failure rate of ads in the shared settings; the defaults go back here so
  // that later tests do not inherit it.
  ~Monkey() override { settings() = {}; }

  /// Short levels, so that each kind of ending comes soon.
  void Begin(int seed) {
    NewGame(seed);
    dice_ = Random(seed);
    free_at_ = 0;
    StartServices();
    settings().ads.failure_percent = 20;
    // The remainder picks the kind, so the three kinds alternate: level 4 gives 4 % 3 = 1 and is
    // timed, level 5 has a single shot, level 6 asks for the top row.
    for (int number = 1; number <= 30; ++number) {
      const TestLevel kinds[] = {
          {.rows = {"1 1 1 1 1 1 1 1 1 1 1"}, .type = kTopRow, .shots = 3, .goal = 3},
          {.rows = {"1 2 3 4 5 6 1 2 3 4 5"}, .type = kTimed, .goal = 3},
          {.rows = {"1 2 3 4 5 6 1 2 3 4 5"}, .shots = 1}};
      TestLevel level = kinds[number % 3];
      level.number = number;
      Load(level);
    }
    GameDataManager::Instance()->setLevelNumber(seed % 12);
    scene().Load("MainStartScene");
    robot::RunFrames(1);
  }

  /// Sometimes rich, sometimes poor, and never out of hearts for long.
  void TopUp() {
    GameDataManager::Instance()->setHeartNumber(dice_.Range(1, 6));
    GameDataManager::Instance()->setCoinCountNumber(dice_.Pick(std::array{0, 15, 600}));
  }

  // An act that is not possible falls through to the next branch. Without a board, a choice of 1
  // to 7 becomes a button press, and with no button in reach the act is just a wait.
  void Act() {
    const int choice = dice_.Range(0, 20);
    if (choice == 0 && scene().name() != "MainStartScene") {
      Note("escape");
      robot::PressEscape();
    } else if (choice < 8 && BubbleManager::Find()) {
      Note("pull");
      robot::Drag(PullPoint(90, 0), PullPoint(dice_.Between(50, 130)), 0);
    } else if (const std::vector<const Button*> buttons = WithinReach(); !buttons.empty()) {
      const Button& button = *dice_.Pick(buttons);
      // Noted before the tap, which may close the panel or change the scene and take the button
      // with it.
      Note(button.object().parent()->name + "/" + button.object().name);
      robot::TapAt(robot::CentreOf(button));
    }
    // The inner draw mostly gives a short wait, so that acts land in the middle of animations; now
    // and then a wait of up to 90 frames lets things finish.
    robot::RunFrames(dice_.Range(0, dice_.Range(0, 3) == 0 ? 90 : 8));
  }

  /// What is wrong with the game now, if anything.
  std::string Fault() {
    // Runs before the other checks, and at every call, because it also records in `seen_` what the
    // monkey has reached.
    const Names open = OpenPanels();
    if (open.size() > 1) return fmt::format("open at once: {}", fmt::join(open, ", "));
    if (GameDataManager::Instance()->getCoinCountNumber() < 0) return "in debt";

    const BubbleManager* playing = BubbleManager::Find();
    if (playing && playing->Running() && !open.empty()) return "playing on behind " + *open.begin();
    // On a board, held means that it is not running; on the map, that a panel flag is set or the
    // layer takes no play. In other scenes without a board nothing counts as held.
    const bool held = playing ? !playing->Running()
                              : scene().name() == "MainMenuScene" &&
                                    (Commondata::UI_panel_show || !Commondata::menulayer_iscanplay);
    // The last moment when play was free or something open explained the hold. If that was at 100
    // s, a hold still passes at 120 s and is a fault at 121 s.
    if (!held || !open.empty() || Modal::Open()) free_at_ = game_clock().now();
    constexpr double kLongerThanACelebration = 20;
    return game_clock().now() - free_at_ > kLongerThanACelebration ? "held by nothing" : "";
  }

  std::string LastActs() const { return fmt::format("{}", fmt::join(acts_, " ")); }

  // Gathered over all the seeds; `Begin` leaves it alone, since the test reads it once at the end.
  Names seen_;

 private:
  // A button counts if a press at its own centre would reach it, which leaves out those lying
  // under something else.
  static std::vector<const Button*> WithinReach() {
    std::vector<const Button*> buttons;
    for (const Button* button : FindComponents<Button>()) {
      if (pointer().AreaAt(robot::CentreOf(*button)) == button) buttons.push_back(button);
    }
    return buttons;
  }

  // A panel on its way out does not count, so one may close while the next opens. The drawer is
  // asked of its layer and not looked up among the popups.
  Names OpenPanels() {
    Names open;
    for (const Popup* popup : FindComponents<Popup>()) {
      const std::string& name = popup->object().name;
      if (kPanels.contains(name) && !popup->closing()) open.insert(name);
    }
    const auto* layer = FindComponent<MainLayerManager>();
    if (layer && layer->drawer_open()) open.insert("drawer");
    seen_.insert(open.begin(), open.end());
    return open;
  }

  // Keeps the last twelve acts with their times, enough to show in a failure what led up to it.
  void Note(const std::string& act) {
    acts_.push_back(fmt::format("{:.2f}:{}", game_clock().now(), act));
    if (acts_.size() > 12) acts_.pop_front();
  }

  Random dice_{1};
  std::deque<std::string> acts_;
  double free_at_ = 0;
};

TEST_F(Monkey, NeverStacksPanelsNorLocksTheGame) {
  for (int seed = 1; seed <= 5; ++seed) {
    Begin(seed);
    for (int act = 0; act < 2500; ++act) {
      if (act % 150 == 0) TopUp();
      Act();
      // Checked after every single act, so the last act in the message is the one that brought the
      // fault to light.
      ASSERT_EQ(Fault(), "") << "seed " << seed << ", after " << LastActs();
    }
  }
  // Guards against a hollow pass: a monkey stuck on one screen would never stack panels either.
  for (const char* panel : {"PlayPanel", "drawer", "planwin", "planlose"}) {
    EXPECT_TRUE(seen_.contains(panel)) << "the monkey never came to " << panel;
  }
}

}  // namespace
}  // namespace tavrinel
