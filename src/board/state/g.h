#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"

namespace tavrinel {

/// The game's tuning values. The keys of the stored preferences are in `board/state/stored_keys.h`.
struct G {
  /// The size of the screen that the game was laid out for.
  static constexpr float width = 480;
  static constexpr float height = 800;

  /// The two states of the music and sound switches.
  static constexpr int open = 1;
  static constexpr int close = 0;

  // Board geometry.

  static constexpr float radius = 36;
  static constexpr float shoot_radius = 27;
  static constexpr int cols = 11;
  /// The most cells in a line of a level file.
  static constexpr int colsInData = 11;
  /// Rows of the classic grid, set by the level's game type.
  inline static int rows = 250;
  /// The last row of the level's grid; the scroll keeps it up to date.
  inline static int rowsInData = 22;
  /// The size of a sub-board's grid.
  inline static int moverows = 50;
  inline static int movecols = 11;
  /// How many rows the sub-board's layout uses.
  inline static int rowsMoveData = 22;

  // Aiming and flight.

  static constexpr float shootingMinAngle = 20;
  static constexpr float shootingMaxAngle = 160;
  /// How far the shot flies in one fixed step.
  static constexpr float bubbleSpeed = 40;
  /// The step of the aim line's sight path.
  static constexpr float lineSpeed = 40;
  /// Where the launcher's pocket has been dragged to.
  inline static Vec2 _shoot_point{0, 0};
  /// The launcher's pocket is held.
  inline static bool ball_can_move = false;

  // The map.

  static constexpr int GameMaxLevel = 500;
  /// The lower scroll limit.
  static constexpr float MaxMapMove = -39400;

  // The first three game types.

  static constexpr int game_way_one = 1;
  static constexpr int game_way_two = 2;
  static constexpr int game_way_three = 3;

  // Physics layers.

  static constexpr int DefaultLayer = 0;
  static constexpr int FallLayer = 9;
  static constexpr int BorderLayer = 10;
  static constexpr int ShooterLayer = 11;
  static constexpr int MonsterLayer = 12;
  static constexpr int MoveLayer = 13;
  static constexpr int SchemeLayer = 14;
  static constexpr int MoveRotateLayer = 18;
  static constexpr int SchemeParkLayer = 19;

  // Scores; the tables are indexed by `Commondata::Combo_number`.

  /// Per matched bubble.
  static constexpr std::array<float, 10> destroy_fraction{50,  100, 150, 200, 250,
                                                          300, 350, 400, 450, 500};
  /// Once per match.
  static constexpr std::array<float, 10> additional_reward{0,   0,   150, 200,  300,
                                                           400, 600, 900, 1200, 1600};
  /// Per dropped bubble.
  static constexpr std::array<float, 10> drops_fraction{150, 200, 250, 300, 450,
                                                        500, 550, 600, 650, 700};
  /// Full marks per bubble laid out, and the score of each bubble that a win drops.
  static constexpr float bull_fraction = 275;
  static constexpr float Surplus_bull_fraction = 900;

  // The economy.

  /// Minutes to refill one heart.
  static constexpr int every_heart_time = 10;
  /// Coins for one booster.
  static constexpr int price_props = 10;
  /// Coins for a continue.
  static constexpr int price_bubbles = 12;
  /// Coins for a refill of hearts.
  static constexpr int price_heart = 500;
  static constexpr int price_fill_life = 10;
  /// The coins that a level has paid in all at one, two and three stars, and the most it can pay.
  static constexpr int get_one_star_get_coin = 20;
  static constexpr int get_two_star_get_coin = 30;
  static constexpr int get_three_star_get_coin = 50;
  static constexpr int every_level_count_coin = 50;

  // Effects, as indices into the board's effect templates.

  static constexpr int effect_firework_blue = 0;
  static constexpr int effect_boom2 = 1;   ///< The standard pop.
  static constexpr int effect_boom3 = 2;   ///< A range bomb's blast.
  static constexpr int effect_lianji = 3;  ///< A streak.
  static constexpr int effect_firework_orange = 4;
  static constexpr int effect_firework_green = 5;
  static constexpr int effect_firework_red = 6;
  static constexpr int effect_Lightning = 7;  ///< A row bomb's blast.
  static constexpr int effect_small_firework1 = 8;
  static constexpr int effect_small_firework2 = 9;
  static constexpr int effect_small_firework3 = 10;
  static constexpr int effect_small_firework4 = 11;
  static constexpr int effect_changeColorBull = 12;
  static constexpr int effect_addBull = 13;
  static constexpr int effect_Swirl = 14;
  static constexpr int effect_Cover = 15;
  static constexpr int effect_AppearProps1 = 16;
  static constexpr int effect_AppearProps2 = 17;
  static constexpr int effect_4fireworks = 18;
  static constexpr int effect_getcaihongboom = 19;     ///< A rainbow booster loads.
  static constexpr int effect_getcleanboom = 20;       ///< A clean booster loads.
  static constexpr int effect_getfanweiboom = 21;      ///< A range shot loads.
  static constexpr int effect_gethengxiangboom = 22;   ///< A row shot loads.
  static constexpr int effect_fanweiboom = 23;         ///< The glow a range shot carries.
  static constexpr int effect_hengpaiboom = 24;        ///< The glow a clean booster carries.
  static constexpr int effect_cleanboom = 25;          ///< The glow a row shot carries.
  static constexpr int effect_colorboom = 26;          ///< The glow a rainbow booster carries.
  static constexpr int effect_binboom = 27;            ///< Ice breaks.
  static constexpr int effect_xueboom = 28;            ///< Snow breaks.
  static constexpr int effect_zengjiabushuboom = 29;   ///< Shots gained.
  static constexpr int effect_jianshaobushuboom = 30;  ///< Shots lost.
};

}  // namespace tavrinel
