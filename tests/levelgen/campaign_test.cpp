/*
 * Holds the level files in the source tree to three promises: they pass the campaign check, they
 * equal what the design composes to, and a faulty design is refused with a telling message. The
 * first two read the real assets and design, the last writes a tiny design of its own for each
 * case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levelgen/checker.h"
#include "levelgen/composer.h"
#include "support/paths.h"

namespace tavrinel::levelgen {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

constexpr int kLevels = 500;

TEST(Campaign, EveryShippedLevelIsFairAndListedWithItsType) {
  const std::filesystem::path folder = SourceDir() / "assets/levels";
  const std::vector<std::string> types = ContentLines(ReadText(folder / "LevelType.txt"));
  // Has to stop the test on a mismatch, since the loop indexes this list by level number.
  ASSERT_EQ(types.size(), kLevels);
  std::vector<Level> levels;
  for (int number = 1; number <= kLevels; ++number) {
    levels.push_back(ReadLevel(number, folder));
    EXPECT_EQ(types[number - 1], std::to_string(levels.back().header.game_type)) << number;
  }
  EXPECT_EQ(CampaignFaults(levels), Faults());
}

TEST(Campaign, TheShippedFilesAreWhatThePlanMakes) {
  const std::filesystem::path design = SourceDir() / "tools/levelgen/design";
  auto made = LevelFiles(ComposeAll(ReadPlan(design), ReadTunings(design)));
  for (const auto& file : std::filesystem::directory_iterator(SourceDir() / "assets/levels")) {
    const std::string name = file.path().filename();
    // A file the plan does not make gets an empty entry here and so differs from its text. Matched
    // names are erased, which leaves only files that are missing from the folder.
    EXPECT_EQ(ReadText(file), made[name]) << name << " is stale: run levelgen";
    made.erase(name);
  }
  EXPECT_TRUE(made.empty()) << made.begin()->first << " is missing: run levelgen";
}

TEST(Campaign, MistakesInTheDesignAreReported) {
  const struct {
    const char* plan;
    const char* complaint;
  } cases[] = {
      {"1 top 3 90 bar\n2 top 3 90 bar\n", "bar returns too soon"},
      {"2 top 3 90 bar\n", "out of order"},
      {"1 top 3 90 baz\n", "nothing is drawn as baz"},
      {"1 race 3 90 bar\n", "unknown type"},
      {"1 top 3 90 bar | bomb\n", "no room for bomb"},
  };
  for (const auto& [plan, complaint] : cases) {
    const TempDir design;
    design.Write("motifs/bands.txt", "[bar]\n3 3 3 3 3 3 3 3 3 3 3\n");
    design.Write("stamps.txt", "[bomb]\n34\n");
    design.Write("plan.txt", plan);
    // Reading and composing share the lambda, so the complaint may come from either step.
    EXPECT_THAT([&] { ComposeAll(ReadPlan(design.path()), {}); },
                ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace tavrinel::levelgen
