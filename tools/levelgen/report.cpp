#include "levelgen/report.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace tavrinel::levelgen {
namespace {

using Trials = std::map<int, Trial>;
using Player = Outcomes Trial::*;

constexpr std::pair<int, int> kStretches[] = {{1, 20},    {21, 100},  {101, 200},
                                              {201, 300}, {301, 400}, {401, 500}};

/// One player's games of the levels from `first` to `last`.
Outcomes Pooled(const Trials& trials, Player player, int first, int last) {
  Outcomes games;
  for (const auto& [number, trial] : trials) {
    if (number >= first && number <= last)
      std::ranges::copy(trial.*player, std::back_inserter(games));
  }
  return games;
}

/// The lengths between which the middle eight tenths of the won games lie.
std::string UsualLength(Outcomes games) {
  std::erase_if(games, [](const Outcome& game) { return !game.won; });
  if (games.empty()) return "-";
  std::ranges::sort(games, {}, &Outcome::seconds);
  return fmt::format("{:.0f} to {:.0f} s", games[games.size() / 10].seconds,
                     games[games.size() * 9 / 10].seconds);
}

template <class Test>
std::string LevelsWhere(const Trials& trials, Test test) {
  std::vector<int> numbers;
  for (const auto& [number, trial] : trials) {
    if (test(trial)) numbers.push_back(number);
  }
  return numbers.empty() ? "none" : fmt::format("{}", fmt::join(numbers, ", "));
}

constexpr double PlotX(double level) { return 60 + level * 1.7; }
constexpr double PlotY(double rate) { return 340 - rate * 300; }

/// A player's win rate, averaged over twenty levels.
std::string TrendLine(const Trials& trials, Player player, std::string_view colour) {
  std::string points;
  for (const auto& [number, trial] : trials) {
    points += fmt::format("{:.0f},{:.0f} ", PlotX(number),
                          PlotY(WinRate(Pooled(trials, player, number - 10, number + 9))));
  }
  return fmt::format("<polyline points='{}' fill='none' stroke='{}' stroke-width='3'/>\n", points,
                     colour);
}

}  // namespace

std::string Summary(const Trials& trials) {
  std::string text =
      "| levels | skilled wins | on its worst level | casual wins | a skilled win takes | a casual "
      "win takes |\n"
      "|---|---|---|---|---|---|\n";
  for (const auto& [first, last] : kStretches) {
    const Outcomes skilled = Pooled(trials, &Trial::skilled, first, last);
    const Outcomes casual = Pooled(trials, &Trial::casual, first, last);
    if (skilled.empty()) continue;
    double worst = 1;
    for (const auto& [number, trial] : trials) {
      if (number >= first && number <= last) worst = std::min(worst, WinRate(trial.skilled));
    }
    text += fmt::format("| {} to {} | {:.1f} % | {:.0f} % | {:.1f} % | {} | {} |\n", first, last,
                        100 * WinRate(skilled), 100 * worst, 100 * WinRate(casual),
                        UsualLength(skilled), UsualLength(casual));
  }

  const Outcomes casual = Pooled(trials, &Trial::casual, 1, trials.rbegin()->first);
  text += "\n- Stars of the casual player's wins:";
  for (int stars = 0; stars <= 3; ++stars) {
    const double share = (WinRate(casual, stars) - WinRate(casual, stars + 1)) / WinRate(casual);
    text += fmt::format(" {} in {:.1f} %{}", stars, 100 * share, stars < 3 ? "," : ".\n");
  }
  const auto troubled = [](const Outcome& game) { return !game.trouble.empty(); };
  text += fmt::format(
      "- Levels without three stars for the skilled player: {}.\n",
      LevelsWhere(trials, [](const Trial& trial) { return WinRate(trial.skilled, 3) == 0; }));
  text += fmt::format("- Levels with a game that did not end: {}.\n",
                      LevelsWhere(trials, [&](const Trial& trial) {
                        return std::ranges::any_of(trial.skilled, troubled) ||
                               std::ranges::any_of(trial.casual, troubled);
                      }));
  return text;
}

std::string DifficultyCurve(const Trials& trials) {
  constexpr std::string_view kSkilled = "#2c9e35", kCasual = "#e8641b";
  std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='940' height='390' font-family='sans-serif' "
      "font-size='14'>\n"
      "<rect width='100%' height='100%' fill='#fffaf0'/>\n";
  for (int percent = 0; percent <= 100; percent += 20) {
    svg += fmt::format(
        "<path d='M60 {0}H910' stroke='#e3d5bb'/><text x='52' y='{0}' dy='5' text-anchor='end'>{1} "
        "%</text>\n",
        PlotY(percent / 100.0), percent);
  }
  for (int level = 100; level <= 500; level += 100) {
    svg += fmt::format("<text x='{}' y='365' text-anchor='middle'>level {}</text>\n",
                       PlotX(level) - 10, level);
  }
  for (const auto& [number, trial] : trials) {
    svg += fmt::format("<circle cx='{:.0f}' cy='{:.0f}' r='2' fill='{}' opacity='.4'/>\n",
                       PlotX(number), PlotY(WinRate(trial.casual)), kCasual);
  }
  svg += TrendLine(trials, &Trial::skilled, kSkilled) + TrendLine(trials, &Trial::casual, kCasual);
  return svg + fmt::format(
                   "<text x='60' y='22'>Games won by the <tspan fill='{}'>skilled</tspan> and the "
                   "<tspan fill='{}'>casual</tspan> "
                   "player. Lines average twenty levels; dots are single levels.</text>\n</svg>\n",
                   kSkilled, kCasual);
}

}  // namespace tavrinel::levelgen
