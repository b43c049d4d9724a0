#include "board/state/reset.h"

#include <vector>

#include "board/state/commondata.h"
#include "board/state/g.h"

namespace tavrinel {
namespace {

std::vector<std::function<void()>>& Restorers() {
  static std::vector<std::function<void()>> restorers;
  return restorers;
}

using C = Commondata;
const ResetWithGame kCommondata(
    C::game_is_first_loading, C::button_is_first_loading, C::rate_is_first_loading,
    C::rate_is_loading, C::rate_can_loading, C::menulayer_iscanplay, C::menulayer_button,
    C::UI_panel_show, C::dogcan_move, C::isNext, C::game_win_or_lose, C::level_number,
    C::current_game_type, C::current_game_addType, C::current_target_quliity, C::max_bull_number,
    C::current_bull_number, C::current_Fraction, C::max_Fraction, C::Combo_number,
    C::Combo_RewardBull, C::current_game_time, C::current_game_star, C::current_level_add_coin,
    C::game_is_pause, C::game_is_end, C::ShootBallIsMove, C::moveModeAlive, C::UI_win_isvisble,
    C::isAdsShowed, C::time_model_show, C::game_music, C::game_sound, C::current_heart_num,
    C::current_coin_number, C::current_clourbull_num, C::current_cleanbull_num);
const ResetWithGame kTuning(G::rows, G::rowsInData, G::moverows, G::movecols, G::rowsMoveData,
                            G::_shoot_point, G::ball_can_move);

}  // namespace

void ResetWithGame::Register(std::function<void()> restore) {
  Restorers().push_back(std::move(restore));
}

void ResetGameState() {
  for (const auto& restore : Restorers()) restore();
}

}  // namespace tavrinel
