#pragma once

#include <set>
#include <string>

#include "engine/scene/component.h"

namespace tavrinel {

/// Loads every level in turn and logs which of them bring a bubble code for the first time.
class TestLevelState : public Component {
 public:
  /// The report: a line such as "12_34" for each level, with the first new code that it brings.
  std::string LevelData;
  /// How many levels were refused; each is logged.
  int bad_levels = 0;
  bool finished = false;

 private:
  void Start() override;
  void Scan(int level);

  std::set<int> SpecialBall;
  std::set<int> SpecialLevel;
};

}  // namespace tavrinel
