#include "autoplay/search.h"

#include <algorithm>
#include <span>

#include "autoplay/judge.h"
#include "autoplay/trajectory.h"

namespace tavrinel::autoplay {
namespace {

/// Degrees between the angles that a steady and an unsteady hand consider.
constexpr float kFineStep = 0.5f;
constexpr float kCoarseStep = 1;
/// So many of the best shots are followed by a look at the next one, which counts for this share.
constexpr std::size_t kShortlist = 8;
constexpr float kForesight = 0.7f;
/// The chance that a forecast holds through one deflection, and on a board that moves when only
/// one angle leads to the cell.
constexpr float kSureDeflection = 0.8f;
constexpr float kSureSliver = 0.7f;
/// The gain of a shot that goes astray, and of one that is thrown away.
constexpr float kAstray = -3;
constexpr float kWasted = -1;

/// The gain of the best shot of each colour.
using Prospects = std::array<float, kColors>;

/// Neighbouring angles that lead to one cell.
struct Window {
  Trajectory trajectory;
  int first = 0;
  int count = 0;
};

class Search {
 public:
  Search(const Sight& sight, float step) : sight_(sight), step_(step) {
    for (int place = 0; place < std::ssize(sight.boards); ++place) {
      disorders_.push_back(
          judges_.emplace_back(sight, place).Disorder(sight.boards[place].filling));
    }
    const auto angles = static_cast<int>((G::shootingMaxAngle - G::shootingMinAngle) / step) + 1;
    for (int i = 0; i < angles; ++i) {
      const Trajectory way = Forecast(sight, Angle(i));
      if (windows_.empty() || windows_.back().trajectory.landing != way.landing) {
        windows_.push_back({way, i});
      }
      ++windows_.back().count;
    }
  }

  Aim Best() const {
    const std::vector<Window> windows = SurestWindows();
    std::vector<Option> options;
    options.reserve(2 * windows.size());
    for (const Window& window : windows) {
      options.push_back(Weigh(window, false));
      if (CanSwap()) options.push_back(Weigh(window, true));
    }
    std::vector<Option*> ranking;
    ranking.reserve(options.size());
    for (Option& option : options) ranking.push_back(&option);
    std::ranges::stable_sort(ranking, std::greater(), &Option::gain);
    ranking.resize(std::min(ranking.size(), kShortlist));

    std::vector<CellSet> reach(judges_.size());
    for (const Window& window : windows) {
      const Landing& landing = window.trajectory.landing;
      if (!landing.lost()) reach[landing.board].Add(landing.spot);
    }
    for (Option* option : ranking) option->gain += kForesight * Outlook(*option, reach);
    const Option& best = **std::ranges::max_element(ranking, {}, &Option::gain);
    return {Angle(best.window.first + (best.window.count - 1) / 2), best.swap};
  }

  Aim MostObvious(float error) const {
    std::vector<float> gains;
    for (const Window& window : windows_) {
      gains.insert(gains.end(), window.count, Weigh(window, false, Eye::kNovice).gain);
    }
    const auto spread = static_cast<int>(error / step_);
    const auto last = static_cast<int>(gains.size()) - 1;
    std::vector<float> expected(gains.size());
    for (int i = 0; i <= last; ++i) {
      for (int off = -spread; off <= spread; ++off) {
        expected[i] +=
            gains[std::clamp(i + off, 0, last)] * static_cast<float>(spread - std::abs(off));
      }
    }
    return {Angle(static_cast<int>(std::ranges::max_element(expected) - expected.begin()))};
  }

 private:
  struct Option {
    Window window;
    bool swap = false;
    float gain = kWasted;
    Aftermath after{};
  };

  float Angle(int index) const { return G::shootingMinAngle + step_ * static_cast<float>(index); }
  bool CanSwap() const { return sight_.waiting != None && sight_.waiting != sight_.shot; }

  /// The chance that a shot through the middle of a window does as forecast.
  float Sureness(const Window& window) const {
    const Landing& landing = window.trajectory.landing;
    const bool moves =
        !landing.lost() && sight_.boards[landing.board].kind != BoardSight::Kind::kClassic;
    float doubt = moves ? 1 - kSureSliver : 0.02f;
    doubt += (1 - kSureDeflection) * static_cast<float>(window.trajectory.deflections);
    return std::max(1 - doubt / std::sqrt(static_cast<float>(window.count)), 0.1f);
  }

  /// One window for each cell that can be reached.
  std::vector<Window> SurestWindows() const {
    std::vector<Window> surest;
    for (const Window& window : windows_) {
      const auto same =
          std::ranges::find(surest, window.trajectory.landing,
                            [](const Window& other) { return other.trajectory.landing; });
      if (same == surest.end()) {
        surest.push_back(window);
      } else if (Sureness(window) > Sureness(*same)) {
        *same = window;
      }
    }
    return surest;
  }

  Option Weigh(const Window& window, bool swap, Eye eye = Eye::kExpert) const {
    Option option{window, swap};
    const Landing& landing = window.trajectory.landing;
    if (landing.lost()) return option;
    const BoardSight& board = sight_.boards[landing.board];
    option.after =
        Imagine(board, board.filling, landing.spot, swap ? sight_.waiting : sight_.shot, eye);
    const float gain = judges_[landing.board].Gain(board.filling, disorders_[landing.board],
                                                   option.after, sight_.streak);
    option.gain = glm::mix(kAstray, gain, Sureness(window));
    return option;
  }

  /// What the shot after an option is likely to gain: with the bubble that was kept, or with a new
  /// one of any colour.
  float Outlook(const Option& option, std::span<const CellSet> reach) const {
    const Landing& landing = option.window.trajectory.landing;
    const int streak = option.after.matched > 0 ? sight_.streak + 1 : 0;
    Prospects prospects{};
    std::array<bool, kColors> offered{};
    for (int place = 0; place < std::ssize(judges_); ++place) {
      const Filling& filling =
          place == landing.board ? option.after.filling : sight_.boards[place].filling;
      Survey(judges_[place], filling, reach[place], streak, prospects);
      for (int color = 0; color < kColors; ++color)
        offered[color] |= static_cast<bool>(filling.colors[color]);
    }

    const BubbleType kept = option.swap ? sight_.shot : sight_.waiting;
    const float in_hand = IsBoardColor(kept) ? prospects[kept - Color1] : 0;
    float sum = 0;
    for (int color = 0; color < kColors; ++color) {
      if (offered[color]) sum += std::max(prospects[color], in_hand);
    }
    return sum / std::max(static_cast<float>(std::ranges::count(offered, true)), 1.0f);
  }

  /// Raises the prospects to those of the matches and pieces on a board. Shots are taken to reach
  /// what they reach now, and whatever has been opened beside that.
  static void Survey(const Judge& judge, const Filling& filling, CellSet reach, int streak,
                     Prospects& prospects) {
    const BoardSight& board = judge.board();
    reach = reach.Spread(board.filling.occupied - filling.occupied);
    reach = ((reach | (reach & filling.occupied).Beside()) & board.cells) - filling.occupied;
    const float disorder = judge.Disorder(filling);
    const CellSet beside_pieces = reach & (board.touchy & filling.pieces).Beside();
    for (int color = 0; color < kColors; ++color) {
      const CellSet& own = filling.colors[color];
      if (!own) continue;
      for (CellSet untried = (reach & own.Beside()) | beside_pieces; untried;) {
        const CellSet spot = CellSet::Of(untried.First());
        const CellSet group = spot.Spread(own) - spot;
        untried -= spot;
        if (group.Count() < 2 && !(spot & beside_pieces)) continue;
        const Aftermath after = Imagine(board, filling, spot.First(), TypeOf(Color1 + color));
        prospects[color] = std::max(prospects[color], judge.Gain(filling, disorder, after, streak));
        untried -= group.Beside() - (own - group).Beside() - beside_pieces;
      }
    }
  }

  const Sight& sight_;
  const float step_;
  std::vector<Judge> judges_;
  std::vector<float> disorders_;
  std::vector<Window> windows_;
};

}  // namespace

Aim BestAim(const Sight& sight) { return Search(sight, kFineStep).Best(); }

Aim ObviousAim(const Sight& sight, float error) {
  return Search(sight, kCoarseStep).MostObvious(error);
}

}  // namespace tavrinel::autoplay
