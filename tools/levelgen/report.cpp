/*
 * Turns the trials of many levels into a Markdown summary and an SVG plot. `Pooled` gathers one
 * player's games over a range of levels, and most rates are taken over such a pool, so each game
 * weighs the same. Ranges without games are skipped before a rate is computed, because `WinRate`
 * divides by the number of games. Both public functions need at least one trial, as they read the
 * first or last key of the map. The SVG is built as a string from back to front: what is appended
 * later covers what came before.
 */
#include "levelgen/report.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>
#include <utility>

namespace tavrinel::levelgen {
namespace {

using Trials = std::map<int, Trial>;
using Player = Outcomes Trial::*;

// Both ends are inclusive, and the stretches cover 1 to 500 without gap or overlap, so a level
// counts in exactly one row.
constexpr std::pair<int, int> kStretches[] = {{1, 20},    {21, 100},  {101, 200},
                                              {201, 300}, {301, 400}, {401, 500}};
/// The levels of one point of the plot.
constexpr int kBand = 20;
/// Every fifth level is meant to be a hard one, and the one after it a rest.
constexpr int kWave = 5;
/// How long a game should last.
constexpr double kShortest = 60, kLongest = 240;

/// One player's games of the levels from `first` to `last`.
Outcomes Pooled(const Trials& trials, Player player, int first, int last) {
  // `player` is a pointer to a member, `&Trial::skilled` or `&Trial::casual`. The result is empty
  // if no level of the range was played.
  Outcomes games;
  for (const auto& [number, trial] : trials) {
    if (number >= first && number <= last)
      std::ranges::copy(trial.*player, std::back_inserter(games));
  }
  return games;
}

/// The lengths between which the middle eight tenths of the won games lie.
std::string UsualLength(Outcomes games) {
  // The list was taken by value because it is filtered and sorted here.
  std::erase_if(games, [](const Outcome& game) { return !game.won; });
  if (games.empty()) return "-";
  std::ranges::sort(games, {}, &Outcome::seconds);
  // Of 20 won games, sorted by length, this takes those at index 2 and 18. With a single game both
  // indices are 0, and neither can reach the size.
  return fmt::format("{:.0f} to {:.0f} s", games[games.size() / 10].seconds,
                     games[games.size() * 9 / 10].seconds);
}

std::string Listed(const std::vector<int>& numbers) {
  return numbers.empty() ? "none" : fmt::format("{}", fmt::join(numbers, ", "));
}

template <class Test>
std::vector<int> LevelsWhere(const Trials& trials, Test test) {
  // The numbers come out ascending, as the map is ordered; `Summary` relies on that for its set
  // intersection.
  std::vector<int> numbers;
  for (const auto& [number, trial] : trials) {
    if (test(number, trial)) numbers.push_back(number);
  }
  return numbers;
}

/// The share of the games that lasted less than `seconds`.
double ShorterThan(const Outcomes& games, double seconds) {
  // The comparison is strict, so a game of exactly 60 seconds is not shorter than 60.
  const auto shorter =
      std::ranges::count_if(games, [&](const Outcome& game) { return game.seconds < seconds; });
  return static_cast<double>(shorter) / static_cast<double>(games.size());
}

/// How often the level after the casual player's hardest of five was easier, and of how many.
std::pair<int, int> RestsAfterHardLevels(const Trials& trials) {
  // `first` counts the rests that were easier, `second` the waves that could be judged.
  std::pair<int, int> rests;
  const auto casual_rate = [&](int number) { return WinRate(trials.at(number).casual); };
  // Only the inner loop moves `wave`. It takes at least one level per round, because the first one
  // always lies in its own wave.
  for (auto wave = trials.begin(); wave != trials.end();) {
    // Waves start at the first level present, not at fixed multiples: levels 1, 2 and 9 form the
    // waves {1, 2} and {9}.
    const int first = wave->first;
    int hardest = first;
    for (; wave != trials.end() && wave->first < first + kWave; ++wave) {
      // With `<=` a tie goes to the later level. Rates of 0.9, 0.8, 0.7, 0.6 and 0.6 for levels 1
      // to 5 make 5 the hardest, and level 6 is then its rest.
      if (casual_rate(wave->first) <= casual_rate(hardest)) hardest = wave->first;
    }
    // A lowest rate of 1 means that no level of the wave was hard. The test for the next level
    // also keeps `trials.at` from throwing below.
    if (casual_rate(hardest) == 1 || !trials.contains(hardest + 1)) continue;
    ++rests.second;
    if (casual_rate(hardest + 1) > casual_rate(hardest)) ++rests.first;
  }
  return rests;
}

// The plot: wins above, stars below.
constexpr double kPlotLeft = 60, kPlotRight = 910, kWinsBottom = 330, kStarsTop = 430,
                 kStarsBottom = 610;
// Each level owns a slot 1.7 wide and this gives its middle: level 1 lies at 60.85. For the outer
// edges callers pass half a level less or more, so 0.5 gives 60 and 500.5 gives 910.
constexpr double PlotX(double level) {
  return kPlotLeft + (level - 0.5) * (kPlotRight - kPlotLeft) / 500;
}
// SVG counts y downwards, so the rate is subtracted: 0 lies at 330 and 1 at 70.
constexpr double WinsY(double rate) { return kWinsBottom - rate * 260; }
constexpr double StarsY(double share) { return kStarsBottom - share * (kStarsBottom - kStarsTop); }
constexpr std::string_view kSkilled = "#2c9e35", kCasual = "#e8641b", kMiss = "#c81e1e";
constexpr std::string_view kStarColours[] = {"#ddd3c1", "#f9d27a", "#ee9a3a", "#b9541a"};

// Takes the scale as a function so that the wins and the stars can share it. The bounds are in
// percent, while `y` expects a share from 0 to 1.
std::string Axis(double (*y)(double), double first, double last) {
  std::string svg;
  for (int percent = static_cast<int>(first); percent <= last; percent += 20) {
    svg += fmt::format(
        "<path d='M{0} {1:.0f}H{2}' stroke='#e3d5bb'/><text x='{3}' y='{1:.0f}' dy='5' "
        "text-anchor='end'>{4} %</text>\n",
        kPlotLeft, y(percent / 100.0), kPlotRight, kPlotLeft - 8, percent);
  }
  return svg;
}

/// A player's win rate in each band of levels, as a line with a mark for each band.
std::string BandLine(const Trials& trials, Player player, std::string_view colour) {
  std::string points, marks;
  // Bands are counted from the first level measured: 1 to 20 if that is level 1, but 15 to 34 if
  // it is level 15.
  for (int first = trials.begin()->first; first <= trials.rbegin()->first; first += kBand) {
    const Outcomes games = Pooled(trials, player, first, first + kBand - 1);
    // A band without games gets no mark, and the line runs straight on to the next band that has
    // some.
    if (games.empty()) continue;
    // The mark sits in the middle of the band: for levels 1 to 20 that is 10.5, at x = 77.
    const double x = PlotX(first + (kBand - 1) / 2.0), y = WinsY(WinRate(games));
    points += fmt::format("{:.0f},{:.0f} ", x, y);
    marks += fmt::format("<circle cx='{:.0f}' cy='{:.0f}' r='4' fill='{}'/>\n", x, y, colour);
  }
  // The marks follow the line so that they are drawn on top of it.
  return fmt::format("<polyline points='{}' fill='none' stroke='{}' stroke-width='3'/>\n", points,
                     colour) +
         marks;
}

/// In each band, the casual player's games by stars, and the skilled player's three-star games.
std::string StarBars(const Trials& trials) {
  std::string svg, points;
  for (int first = trials.begin()->first; first <= trials.rbegin()->first; first += kBand) {
    const int last = first + kBand - 1;
    const Outcomes casual = Pooled(trials, &Trial::casual, first, last);
    if (casual.empty()) continue;
    // The height already filled in this bar. If 0.3 of the games were lost and 0.2 won with one
    // star, the second box spans 0.3 to 0.5: its top is at y = 520 and its height is 556 - 520 =
    // 36.
    double below = 0;
    for (int stars = 0; stars <= 3; ++stars) {
      // Lost games count as none.
      const double share =
          stars == 0 ? 1 - WinRate(casual) : WinRate(casual, stars) - WinRate(casual, stars + 1);
      // A full band is 34 wide; taking 2 off at each side leaves a box of 30 and a gap between
      // bars.
      svg += fmt::format("<rect x='{:.1f}' y='{:.1f}' width='{:.1f}' height='{:.1f}' fill='{}'/>\n",
                         PlotX(first - 0.5) + 2, StarsY(below + share),
                         PlotX(last + 0.5) - PlotX(first - 0.5) - 4,
                         StarsY(below) - StarsY(below + share), kStarColours[stars]);
      below += share;
    }
    // The skilled player's share uses the same scale as the bars, so the two can be compared
    // directly.
    points += fmt::format("{:.0f},{:.0f} ", PlotX(first + (kBand - 1) / 2.0),
                          StarsY(WinRate(Pooled(trials, &Trial::skilled, first, last), 3)));
  }
  return svg + fmt::format("<polyline points='{}' fill='none' stroke='{}' stroke-width='3'/>\n",
                           points, kSkilled);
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
    // Stretches that were not played get no row, so a run on a few levels gives a short table.
    if (skilled.empty()) continue;
    // The lowest rate of any single level, which the pooled rate beside it would hide.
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
    // Dividing by the win rate turns shares of all games into shares of the wins. If 0.8 were won,
    // 0.5 with at least two stars and 0.2 with three, then two stars make up (0.5 - 0.2) / 0.8 =
    // 37.5 %.
    const double share = (WinRate(casual, stars) - WinRate(casual, stars + 1)) / WinRate(casual);
    text += fmt::format(" {} in {:.1f} %{}", stars, 100 * share, stars < 3 ? "," : ".\n");
  }
  text += fmt::format("- Levels that the skilled player won in fewer than half of the games: {}.\n",
                      Listed(LevelsWhere(trials, [](int, const Trial& trial) {
                        return WinRate(trial.skilled) < 0.5;
                      })));
  text += fmt::format(
      "- Levels up to {} that the skilled player won in fewer than nine games in ten: {}.\n",
      kLastGentleLevel, Listed(LevelsWhere(trials, [](int number, const Trial& trial) {
        return number <= kLastGentleLevel && WinRate(trial.skilled) < 0.9;
      })));
  // Comparing with 0 is exact here, since no matching game means 0 divided by the count.
  const std::vector<int> starless =
      LevelsWhere(trials, [](int, const Trial& trial) { return WinRate(trial.skilled, 3) == 0; });
  text += fmt::format(
      "- Levels on which the skilled player won three stars at least once: {:.1f} %; not on {}.\n",
      100 - 100.0 * static_cast<double>(starless.size()) / static_cast<double>(trials.size()),
      Listed(starless));
  std::vector<int> tasks_starless;
  // Both inputs must be ascending. A task level that was not played is missing from `starless` and
  // so is not listed.
  std::ranges::set_intersection(kStarTaskLevels, starless, std::back_inserter(tasks_starless));
  text += fmt::format("- Of the levels {}, without three stars: {}.\n",
                      fmt::join(kStarTaskLevels, ", "), Listed(tasks_starless));
  const auto [rests, waves] = RestsAfterHardLevels(trials);
  text += fmt::format(
      "- The level after the casual player's hardest of each {} was easier in {} of {}.\n", kWave,
      rests, waves);
  // Here the games of both players are taken together, unlike in the table.
  Outcomes all = Pooled(trials, &Trial::skilled, 1, trials.rbegin()->first);
  std::ranges::copy(casual, std::back_inserter(all));
  // A game of exactly 240 seconds falls under longer. The middle share is what remains, so the
  // three add up to 100 %.
  const double shorter = ShorterThan(all, kShortest), longer = 1 - ShorterThan(all, kLongest);
  text +=
      fmt::format("- Games of one to four minutes: {:.1f} %; shorter {:.1f} %, longer {:.1f} %.\n",
                  100 * (1 - shorter - longer), 100 * shorter, 100 * longer);
  const auto troubled = [](const Outcome& game) { return !game.trouble.empty(); };
  // One such game by either player is enough to list the level, and it is listed once.
  text += fmt::format("- Levels with a game that did not end: {}.\n",
                      Listed(LevelsWhere(trials, [&](int, const Trial& trial) {
                        return std::ranges::any_of(trial.skilled, troubled) ||
                               std::ranges::any_of(trial.casual, troubled);
                      })));
  return text;
}

std::string DifficultyCurve(const Trials& trials, std::string_view caption) {
  std::string svg = fmt::format(
      "<svg xmlns='http://www.w3.org/2000/svg' width='960' height='690' font-family='sans-serif' "
      "font-size='14'>\n"
      "<rect width='100%' height='100%' fill='#fffaf0'/>\n"
      "<text x='{0}' y='20' font-weight='bold'>Games won by the <tspan fill='{1}'>skilled</tspan> "
      "and the <tspan fill='{2}'>casual</tspan> player, in bands of {3} levels</text>\n"
      "<text x='{0}' y='40' font-size='12'>Pale dots: the casual player's single levels. <tspan "
      "fill='{4}'>Red"
      "</tspan>: levels that the skilled player lost half the time or more. Shaded: the casual "
      "player's aim.</text>\n",
      kPlotLeft, kSkilled, kCasual, kBand, kMiss);
  // About nine in ten of the first levels, and 35 to 60 % of the last hundred.
  for (const auto& [first, last, least, most] :
       {std::tuple(1, 20, 0.85, 0.95), std::tuple(401, 500, 0.35, 0.6)}) {
    // The upper bound gives the top edge, as y runs downwards: 0.85 to 0.95 becomes a box from y =
    // 83 with a height of 109 - 83 = 26.
    svg += fmt::format(
        "<rect x='{:.0f}' y='{:.0f}' width='{:.0f}' height='{:.0f}' fill='{}' opacity='.15'/>\n",
        PlotX(first - 0.5), WinsY(most), PlotX(last + 0.5) - PlotX(first - 0.5),
        WinsY(least) - WinsY(most), kCasual);
  }
  svg += Axis(WinsY, 0, 100);
  for (const auto& [number, trial] : trials) {
    svg += fmt::format("<circle cx='{:.0f}' cy='{:.0f}' r='2' fill='{}' opacity='.35'/>\n",
                       PlotX(number), WinsY(WinRate(trial.casual)), kCasual);
  }
  // Comes after the pale dots and before the red ones, so that single levels don't hide the lines
  // but the misses stay visible.
  svg += BandLine(trials, &Trial::skilled, kSkilled) + BandLine(trials, &Trial::casual, kCasual);
  for (const auto& [number, trial] : trials) {
    if (WinRate(trial.skilled) >= 0.5) continue;
    svg += fmt::format("<circle cx='{:.0f}' cy='{:.0f}' r='3.5' fill='{}'/>\n", PlotX(number),
                       WinsY(WinRate(trial.skilled)), kMiss);
  }

  svg += fmt::format(
      "<text x='{}' y='{}' font-weight='bold'>The casual player's games by stars, and the "
      "<tspan fill='{}'>skilled player's games with three stars</tspan></text>\n",
      kPlotLeft, kStarsTop - 32, kSkilled);
  constexpr const char* kStarNames[] = {"lost", "one star", "two stars", "three stars"};
  for (int stars = 0; stars <= 3; ++stars) {
    const double x = kPlotLeft + 110.0 * stars;
    svg += fmt::format(
        "<rect x='{:.0f}' y='{}' width='14' height='14' fill='{}'/><text x='{:.0f}' y='{}'>{}"
        "</text>\n",
        x, kStarsTop - 24, kStarColours[stars], x + 20, kStarsTop - 12, kStarNames[stars]);
  }
  // The bars come after the grid and cover its lines.
  svg += Axis(StarsY, 0, 100) + StarBars(trials);
  for (int level = 100; level <= 500; level += 100) {
    for (const double y : {kWinsBottom + 22, kStarsBottom + 22}) {
      svg += fmt::format("<text x='{:.0f}' y='{:.0f}' text-anchor='middle'>level {}</text>\n",
                         PlotX(level), y, level);
    }
  }
  // The caption goes in as it is, so it must hold no characters that XML treats as markup.
  return svg + fmt::format("<text x='{}' y='{}' fill='#6b5b45'>{}</text>\n</svg>\n", kPlotLeft,
                           kStarsBottom + 56, caption);
}

}  // namespace tavrinel::levelgen
