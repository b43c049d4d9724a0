#pragma once

namespace tavrinel {

/// The mutable state that the three scenes share. `ResetGameState` restores every field.
struct Commondata {
  // The map and its panels.

  /// The next map visit is the first, which opens on the highest level passed.
  inline static bool game_is_first_loading = true;
  /// No level button has started yet; the first one picks `level_number`.
  inline static bool button_is_first_loading = true;
  /// The map has been visited before, so the rating prompt may show.
  inline static bool rate_is_first_loading = false;
  /// The rating prompt is open.
  inline static bool rate_is_loading = false;
  /// The next level's play panel waits for the rating prompt to close.
  inline static bool rate_can_loading = false;
  /// The map accepts level buttons and the escape key.
  inline static bool menulayer_iscanplay = true;
  /// The level whose map button pulses.
  inline static int menulayer_button = 0;
  /// A panel is open over the map.
  inline static bool UI_panel_show = false;
  /// A new level was passed: the marker walks on at the next map visit.
  inline static bool dogcan_move = false;
  /// The player asked for the next level, whose play panel opens after the marker's walk.
  inline static bool isNext = false;
  /// Some level has been won since the game started.
  inline static bool game_win_or_lose = false;

  // The level being played.

  inline static int level_number = 1;
  inline static int current_game_type = 1;
  /// The kind of sub-board: 0 none, 1 rotating, 2 hung.
  inline static int current_game_addType = 0;
  /// The goal quantity; seconds in a timed level.
  inline static int current_target_quliity = 1;
  /// Shots that the level starts with.
  inline static int max_bull_number = 0;
  /// Shots left.
  inline static int current_bull_number = 0;
  /// The score.
  inline static float current_Fraction = 0;
  /// The score that earns three stars.
  inline static float max_Fraction = 0;
  /// Matching shots in a row.
  inline static int Combo_number = 0;
  /// 1 while a streak's reward shot waits to be loaded.
  inline static int Combo_RewardBull = 0;
  /// Seconds elapsed in a timed level.
  inline static int current_game_time = 0;
  /// The stars of the level just won.
  inline static int current_game_star = 0;
  /// The coins earned by the level just won.
  inline static int current_level_add_coin = 0;
  inline static bool game_is_pause = false;
  inline static bool game_is_end = false;
  /// The next bubble is on its way into the launcher.
  inline static bool ShootBallIsMove = false;
  /// The level's sub-board is in play.
  inline static bool moveModeAlive = false;
  /// The win panel has opened and its stars have yet to play.
  inline static bool UI_win_isvisble = false;
  /// This visit to the play scene has had its interstitial.
  inline static bool isAdsShowed = false;
  /// Tells the time gauge to start counting again.
  inline static bool time_model_show = false;

  // Copies of stored values.

  /// The music switch: 1 on, 0 off.
  inline static int game_music = 1;
  /// The sound-effects switch: 1 on, 0 off.
  inline static int game_sound = 1;
  inline static int current_heart_num = 0;
  inline static int current_coin_number = 0;
  /// Rainbow boosters owned.
  inline static int current_clourbull_num = 3;
  /// Clean boosters owned.
  inline static int current_cleanbull_num = 3;
};

}  // namespace tavrinel
