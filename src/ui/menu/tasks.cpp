/*
 * Works out how the player stands in nine staged tasks, fills the panel's rows and the badge from
 * that, and pays claims. Only the number of claimed stages per task is stored here, in the
 * preferences; progress is read from the game data on each query. Rows, claims and badge all go
 * through `Standing`, so they agree on what is claimable. A claim stores the new count, adds the
 * coins and then redraws the row at its next stage.
 */
#include "ui/menu/tasks.h"

#include <fmt/core.h>

#include "board/state/game_data_manager.h"
#include "board/state/stored_keys.h"
#include "engine/parse_integer.h"
#include "engine/storage/preferences.h"

namespace tavrinel {
namespace {

GameDataManager& Data() { return *GameDataManager::Instance(); }

int StarSum() {
  int sum = 0;
  for (int level = Data().getLevelNumber(); level > 0; --level) sum += Data().getLevelStar(level);
  return sum;
}

struct Task {
  /// Where the number of stages claimed is stored.
  const char* key;
  // The braces take the goal; the welcome wording has none, and the formatter ignores the spare
  // argument.
  const char* wording;
  /// What each stage asks for.
  std::vector<int> goals;
  /// The first stage's index in `GoldNumber`.
  int first_reward;
  /// How far the player has come towards a goal; the welcome gift asks for nothing.
  int (*measure)(int goal) = nullptr;
  /// What must be reached, where that is not the goal itself.
  int target = 0;
};

// Null for a kind outside 1 to `kKinds`; callers with a parsed kind rely on that.
const Task* TaskOf(int kind) {
  // A task's position here is its kind minus one, so the order must match the rows' label texts.
  // The `first_reward` values are running totals of the goal counts: 1 welcome stage and 4 level
  // stages put the stars at 5. Another stage moves all later indices and needs its own entry in
  // `GoldNumber`.
  static const std::array<Task, TaskItem::kKinds> kTasks{{
      {keys::kTaskWelcome, "A welcome gift for you", {1}, 0},
      {keys::kTaskLevels,
       "Pass {} levels",
       {10, 30, 50, 100},
       1,
       [](int) { return Data().getLevelNumber(); }},
      {keys::kTaskStars, "Collect {} stars", {50, 100, 200, 300}, 5, [](int) { return StarSum(); }},
      {keys::kTaskThreeStars,
       "Win 3 stars in level {}",
       {15, 22, 36, 90, 109},
       9,
       [](int level) { return Data().getLevelStar(level); },
       3},
      {keys::kTaskRainbows,
       "Fire {} rainbow bubbles",
       {20},
       14,
       [](int) { return Data().getRainbowNumber(); }},
      {keys::kTaskCleans, "Fire {} rockets", {20}, 15, [](int) { return Data().getCleanNumber(); }},
      {keys::kTaskSwaps,
       "Swap bubbles {} times",
       {100, 600},
       16,
       [](int) { return Data().getExchangeNumber(); }},
      {keys::kTaskShots,
       "Shoot {} bubbles",
       {5000, 10000},
       18,
       [](int) { return Data().getShootNumber(); }},
      {keys::kTaskStreaks,
       "Make {} streaks of five",
       {500},
       20,
       [](int) { return Data().getBatterNumber(); }},
  }};
  return kind >= 1 && kind <= TaskItem::kKinds ? &kTasks[kind - 1] : nullptr;
}

/// How a task stands; a finished one stays at its last stage.
struct Standing {
  int stage, goal, target, value, coins;
  bool finished, claimable;

  explicit Standing(const Task& task) {
    const int stages = static_cast<int>(task.goals.size());
    const int claimed = prefs().GetInt(task.key);
    finished = claimed >= stages;
    // With 4 goals and 4 claimed, the index stays at 3 instead of running past the end.
    stage = std::clamp(claimed, 0, stages - 1);
    goal = task.goals[stage];
    // For the three-star task the goal 15 is a level, and the target is its 3 stars.
    target = task.target > 0 ? task.target : goal;
    value = task.measure ? task.measure(goal) : 0;
    if (finished) value = target;
    coins = TaskItem::GoldNumber[task.first_reward + stage];
    claimable = !finished && (!task.measure || value >= target);
  }
};

}  // namespace

void TaskItem::selectTask() {
  const Task* task = TaskOf(ParseInteger(labelEdit->text()).value_or(0));
  if (!task) return;
  const Standing standing(*task);
  description->SetText(fmt::format(fmt::runtime(task->wording), standing.goal));
  CoinLabel->SetNumber(standing.coins);
  currentLabel->SetNumber(standing.value);
  maxLabel->SetNumber(standing.target);
  // The ratio exceeds 1 only while a stage is claimable, and then the bar is hidden.
  progress->SetValue(static_cast<float>(standing.value) / static_cast<float>(standing.target));
  progress->object().SetActive(!standing.claimable);
  getReward->SetActive(standing.claimable);
  finishedMark->SetActive(standing.finished);
}

void TaskItem::onButtonClick(const std::string& kind) {
  if (const Task* task = TaskOf(ParseInteger(kind).value_or(0))) {
    if (const Standing standing(*task); !standing.finished) {
      // `standing` was taken before this write, so the coins below are still those of the stage
      // being claimed.
      prefs().SetInt(task->key, standing.stage + 1);
      Data().AddCoinNumber(standing.coins);
    }
  }
  selectTask();
}

void TaskItemControl::OnEnable() {
  for (TaskItem* row : ItemControl) row->selectTask();
}

void TaskNumber::SetTaskNumber() {
  int claimable = 0;
  for (int kind = 1; kind <= TaskItem::kKinds; ++kind) {
    if (Standing(*TaskOf(kind)).claimable) ++claimable;
  }
  LabelEdit->SetNumber(claimable);
  LabelEdit->object().SetActive(claimable > 0);
}

}  // namespace tavrinel
