#include "levelgen/tuner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "levelgen/composer.h"

namespace tavrinel::levelgen {
namespace {

/// Seeds below this are left for measuring.
constexpr int kFirstTuningSeed = 1000;

/// The levels in which nobody should get stuck, and those whose three stars a task asks for.
constexpr int kLastGentleLevel = 20;
constexpr int kStarTaskLevels[] = {15, 22, 36, 90, 109, 160};

/// What the winners needed, least first.
std::vector<double> Needs(const Outcomes& games) {
  std::vector<double> needs;
  for (const Outcome& game : games) {
    if (game.won) needs.push_back(game.needed);
  }
  std::ranges::sort(needs);
  return needs;
}

/// The need that lies `deviations` standard deviations above the mean.
double Margin(const std::vector<double>& needs, double deviations) {
  const auto count = static_cast<double>(needs.size());
  double mean = 0;
  for (const double need : needs) mean += need / count;
  double variance = 0;
  for (const double need : needs) variance += (need - mean) * (need - mean) / count;
  return mean + deviations * std::sqrt(variance);
}

/// How far a level, played with its stock, is from what is asked of it; 0 if it will do.
double Shortfall(const Recipe& recipe, const Trial& trial) {
  const auto below = [](double value, double least) { return std::max(least - value, 0.0); };
  const bool star_task = std::ranges::count(kStarTaskLevels, recipe.number) != 0;
  return 10 * below(WinRate(trial.skilled), 0.9) +
         3 * below(WinRate(trial.skilled, 3), star_task ? 0.7 : 0.3) +
         below(0.3, std::abs(WinRate(trial.casual) - recipe.odds / 100.0));
}

/// The next roll: with a colour fewer if the level was too hard, with one more if it was too easy.
Tuning Reroll(const Recipe& recipe, Tuning tuning, const Trial& trial) {
  const double ease = WinRate(trial.casual) - recipe.odds / 100.0;
  if (WinRate(trial.skilled) < 0.9 || ease < -0.3) {
    tuning.easing = std::min(tuning.easing + 1, 1);
  } else if (ease > 0.3) {
    tuning.easing = std::max(tuning.easing - 1, -1);
  }
  ++tuning.roll;
  return tuning;
}

/// A level that is still being tuned.
struct Candidate {
  const Recipe* recipe;
  Tuning tuning;
  double best_shortfall = std::numeric_limits<double>::max();
};

/// Finds each candidate's stock from games with plenty, then plays it with that stock.
std::map<int, Trial> TryOut(std::vector<Candidate>& candidates, const Playtest& playtest,
                            int first_seed, int seeds) {
  std::vector<Level> levels;
  for (Candidate& candidate : candidates) {
    candidate.tuning.stock = 0;
    levels.push_back(Compose(*candidate.recipe, candidate.tuning));
  }
  const std::map<int, Trial> with_plenty = playtest.Try(levels, first_seed, seeds);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (levels[i].header.game_type == kCeiling) continue;
    candidates[i].tuning.stock =
        ChooseStock(*candidates[i].recipe, with_plenty.at(levels[i].number));
    levels[i].SetStock(candidates[i].tuning.stock);
  }
  return playtest.Try(levels, first_seed + seeds, seeds);
}

}  // namespace

int ChooseStock(const Recipe& recipe, const Trial& trial) {
  const std::vector<double> skilled = Needs(trial.skilled);
  const std::vector<double> casual = Needs(trial.casual);
  double stock = 1;
  if (!casual.empty()) {
    const std::size_t rank = trial.casual.size() * recipe.odds / 100;
    stock = casual[std::min(rank, casual.size() - 1)];
  }
  if (!skilled.empty())
    stock = std::max(stock, Margin(skilled, recipe.number <= kLastGentleLevel ? 4 : 2.2));
  return static_cast<int>(std::ceil(stock));
}

void Tune(std::span<const Recipe> recipes, const Playtest& playtest, Effort effort,
          std::map<int, Tuning>& tunings) {
  std::vector<Candidate> candidates;
  for (const Recipe& recipe : recipes) candidates.push_back({&recipe, tunings[recipe.number]});

  for (int round = 0; round < effort.rolls && !candidates.empty(); ++round) {
    const std::map<int, Trial> trials =
        TryOut(candidates, playtest, kFirstTuningSeed + 2 * round * effort.seeds, effort.seeds);
    for (Candidate& candidate : candidates) {
      const Recipe& recipe = *candidate.recipe;
      const Trial& trial = trials.at(recipe.number);
      if (const double shortfall = Shortfall(recipe, trial); shortfall < candidate.best_shortfall) {
        candidate.best_shortfall = shortfall;
        tunings[recipe.number] = candidate.tuning;
      }
      candidate.tuning = Reroll(recipe, candidate.tuning, trial);
    }
    std::erase_if(candidates,
                  [](const Candidate& candidate) { return candidate.best_shortfall == 0; });
  }
  for (const Candidate& candidate : candidates) {
    fmt::print("level {} falls short by {:.2f}\n", candidate.recipe->number,
               candidate.best_shortfall);
  }
}

}  // namespace tavrinel::levelgen
