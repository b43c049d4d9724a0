/*
 * Spreads the check of the levels over timed calls. Start queues one call per level, Scan counts a
 * refused level or notes its new codes, and the last call logs the report and sets finished.
 */
#include "board/aids/test_level_state.h"

#include "board/levels/levels.h"
#include "engine/core/log.h"

namespace tavrinel {
namespace {

constexpr int kLastLevelScanned = 660;

}  // namespace

void TestLevelState::Start() {
  for (int level = 1; level <= kLastLevelScanned; ++level) {
    // Delays 0.01 seconds apart put the levels in order; the last one is due after 6.6 seconds.
    Invoke(static_cast<float>(level) * 0.01f, [this, level] {
      Scan(level);
      finished = level == kLastLevelScanned;
      if (finished) LogInfo("LevelData == {}", LevelData);
    });
  }
}

void TestLevelState::Scan(int level) {
  if (!IsLevelPlayable(level)) {
    ++bad_levels;
    return;
  }
  Levels::Instance()->LoadLevelData(level);
  const auto* grid = Levels::Instance()->GetLevel(0);
  for (int row = 0; grid && row < grid->lines; ++row) {
    for (int col = 0; col < G::cols; ++col) {
      const std::optional<int> code = grid->Code(row, col);
      // A code is remembered even when its level already has a line: if a level brings 12 and then
      // 34, only 12 is reported, and 34 no longer counts as new later.
      if (code && SpecialBall.insert(*code).second && SpecialLevel.insert(level).second) {
        LevelData += fmt::format("{}_{}\n", level, *code);
      }
    }
  }
}

}  // namespace tavrinel
