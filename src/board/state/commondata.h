#pragma once

namespace tavrinel {

/// The mutable state that the three scenes share, with the values a new game starts with.
struct CommonState {
  // The map and its panels.

  /// The next map visit is the first, which opens on the highest level passed.
  bool game_is_first_loading = true;
  /// No level button has started yet; the first one picks `level_number`.
  bool button_is_first_loading = true;
  /// The map has been visited before, so the rating prompt may show.
  bool rate_is_first_loading = false;
  /// The rating prompt is open.
  bool rate_is_loading = false;
  /// The next level's play panel waits for the rating prompt to close.
  bool rate_can_loading = false;
  /// The map accepts level buttons and the escape key.
  bool menulayer_iscanplay = true;
  /// The level whose map button pulses.
  int menulayer_button = 0;
  /// A panel is open over the map.
  bool UI_panel_show = false;
  /// A new level was passed: the marker walks on at the next map visit.
  bool dogcan_move = false;
  /// The player asked for the next level, whose play panel opens after the marker's walk.
  bool isNext = false;
  /// Some level has been won since the game started.
  bool game_win_or_lose = false;

  // The level being played.

  int level_number = 1;
  int current_game_type = 1;
  /// The kind of sub-board: 0 none, 1 rotating, 2 hung.
  int current_game_addType = 0;
  /// The goal quantity; seconds in a timed level.
  int current_target_quliity = 1;
  /// Shots that the level starts with.
  int max_bull_number = 0;
  /// Shots left.
  int current_bull_number = 0;
  /// The score.
  float current_Fraction = 0;
  /// The score that earns three stars.
  float max_Fraction = 0;
  /// Matching shots in a row.
  int Combo_number = 0;
  /// 1 while a streak's reward shot waits to be loaded.
  int Combo_RewardBull = 0;
  /// Seconds elapsed in a timed level.
  int current_game_time = 0;
  /// The stars of the level just won.
  int current_game_star = 0;
  /// The coins earned by the level just won.
  int current_level_add_coin = 0;
  bool game_is_pause = false;
  bool game_is_end = false;
  /// The next bubble is on its way into the launcher.
  bool ShootBallIsMove = false;
  /// The level's sub-board is in play.
  bool moveModeAlive = false;
  /// The win panel has opened and its stars have yet to play.
  bool UI_win_isvisble = false;
  /// This visit to the play scene has had its interstitial.
  bool isAdsShowed = false;
  /// Tells the time gauge to start counting again.
  bool time_model_show = false;

  // Copies of stored values.

  /// The music switch: 1 on, 0 off.
  int game_music = 1;
  /// The sound-effects switch: 1 on, 0 off.
  int game_sound = 1;
  int current_heart_num = 0;
  int current_coin_number = 0;
  /// Rainbow boosters owned.
  int current_clourbull_num = 3;
  /// Clean boosters owned.
  int current_cleanbull_num = 3;

  bool operator==(const CommonState&) const = default;
};

/// Reaches `CommonState` by the field names the whole game uses. It holds nothing of its own, so
/// that `ResetGameState` gives every field back by assigning a fresh `CommonState`: a new field
/// goes into `CommonState`, and only a reference to it here.
struct Commondata {
  inline static CommonState state;

  inline static bool& game_is_first_loading = state.game_is_first_loading;
  inline static bool& button_is_first_loading = state.button_is_first_loading;
  inline static bool& rate_is_first_loading = state.rate_is_first_loading;
  inline static bool& rate_is_loading = state.rate_is_loading;
  inline static bool& rate_can_loading = state.rate_can_loading;
  inline static bool& menulayer_iscanplay = state.menulayer_iscanplay;
  inline static int& menulayer_button = state.menulayer_button;
  inline static bool& UI_panel_show = state.UI_panel_show;
  inline static bool& dogcan_move = state.dogcan_move;
  inline static bool& isNext = state.isNext;
  inline static bool& game_win_or_lose = state.game_win_or_lose;
  inline static int& level_number = state.level_number;
  inline static int& current_game_type = state.current_game_type;
  inline static int& current_game_addType = state.current_game_addType;
  inline static int& current_target_quliity = state.current_target_quliity;
  inline static int& max_bull_number = state.max_bull_number;
  inline static int& current_bull_number = state.current_bull_number;
  inline static float& current_Fraction = state.current_Fraction;
  inline static float& max_Fraction = state.max_Fraction;
  inline static int& Combo_number = state.Combo_number;
  inline static int& Combo_RewardBull = state.Combo_RewardBull;
  inline static int& current_game_time = state.current_game_time;
  inline static int& current_game_star = state.current_game_star;
  inline static int& current_level_add_coin = state.current_level_add_coin;
  inline static bool& game_is_pause = state.game_is_pause;
  inline static bool& game_is_end = state.game_is_end;
  inline static bool& ShootBallIsMove = state.ShootBallIsMove;
  inline static bool& moveModeAlive = state.moveModeAlive;
  inline static bool& UI_win_isvisble = state.UI_win_isvisble;
  inline static bool& isAdsShowed = state.isAdsShowed;
  inline static bool& time_model_show = state.time_model_show;
  inline static int& game_music = state.game_music;
  inline static int& game_sound = state.game_sound;
  inline static int& current_heart_num = state.current_heart_num;
  inline static int& current_coin_number = state.current_coin_number;
  inline static int& current_clourbull_num = state.current_clourbull_num;
  inline static int& current_cleanbull_num = state.current_cleanbull_num;
};

}  // namespace tavrinel
