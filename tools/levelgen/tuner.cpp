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

/// What the games needed, least first. A lost one would have needed a good deal more than it had.
std::vector<double> Needs(const Outcomes& games) {
  std::vector<double> needs;
  for (const Outcome& game : games) needs.push_back(game.won ? game.needed : 1.2 * game.needed);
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

/// By how much the casual player's chance with this stock lies above the recipe's odds.
double Ease(const Recipe& recipe, int stock, Outcomes casual) {
  for (Outcome& game : casual)
    game.won &= recipe.kind->game_type == kCeiling || game.needed <= stock;
  return WinRate(casual) - recipe.odds / 100.0;
}

/// How far a level is from what is asked of it; 0 if it will do.
double Shortfall(const Recipe& recipe, const Trial& trial, double ease) {
  const auto below = [](double value, double least) { return std::max(least - value, 0.0); };
  const bool star_task = std::ranges::count(kStarTaskLevels, recipe.number) != 0;
  return 10 * below(WinRate(trial.skilled), 0.9) +
         3 * below(WinRate(trial.skilled, 3), star_task ? 0.7 : 0.3) + below(0.35, std::abs(ease));
}

/// The next roll: with a colour fewer if the level was too hard, with one more if it was too easy.
Tuning Reroll(Tuning tuning, const Trial& trial, double ease) {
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

/// Reads each candidate's stock from casual games with plenty, then lets the skilled player try it.
std::map<int, Trial> TryOut(std::vector<Candidate>& candidates, const Playtest& playtest,
                            int first_seed, int seeds) {
  std::vector<Level> levels;
  for (Candidate& candidate : candidates) {
    candidate.tuning.stock = 0;
    levels.push_back(Compose(*candidate.recipe, candidate.tuning));
  }
  std::map<int, Trial> trials;
  const auto settle_stocks = [&] {
    for (std::size_t i = 0; i < levels.size(); ++i) {
      if (levels[i].header.game_type == kCeiling) continue;
      candidates[i].tuning.stock = ChooseStock(*candidates[i].recipe, trials.at(levels[i].number));
      levels[i].SetStock(candidates[i].tuning.stock);
    }
  };
  for (auto& [number, games] : playtest.Play(levels, "casual", first_seed, seeds))
    trials[number].casual = games;
  settle_stocks();
  for (auto& [number, games] : playtest.Play(levels, "skilled", first_seed, seeds))
    trials[number].skilled = games;
  settle_stocks();
  return trials;
}

}  // namespace

int ChooseStock(const Recipe& recipe, const Trial& trial) {
  const std::vector<double> casual = Needs(trial.casual);
  double stock = casual[casual.size() * recipe.odds / 100];
  if (!trial.skilled.empty()) {
    stock =
        std::max(stock, Margin(Needs(trial.skilled), recipe.number <= kLastGentleLevel ? 4 : 2.2));
  }
  return static_cast<int>(std::ceil(stock));
}

void Tune(std::span<const Recipe> recipes, const Playtest& playtest, Effort effort,
          std::map<int, Tuning>& tunings) {
  std::vector<Candidate> candidates;
  for (const Recipe& recipe : recipes) candidates.push_back({&recipe, tunings[recipe.number]});

  for (int round = 0; round < effort.rolls && !candidates.empty(); ++round) {
    const std::map<int, Trial> trials =
        TryOut(candidates, playtest, kFirstTuningSeed + round * effort.seeds, effort.seeds);
    for (Candidate& candidate : candidates) {
      const Recipe& recipe = *candidate.recipe;
      const Trial& trial = trials.at(recipe.number);
      const double ease = Ease(recipe, candidate.tuning.stock, trial.casual);
      if (const double shortfall = Shortfall(recipe, trial, ease);
          shortfall < candidate.best_shortfall) {
        candidate.best_shortfall = shortfall;
        tunings[recipe.number] = candidate.tuning;
      }
      candidate.tuning = Reroll(candidate.tuning, trial, ease);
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
