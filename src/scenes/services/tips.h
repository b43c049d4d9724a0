/*
 * Holds the playing tips as a compile-time table, each with a picture path, a heading and a line
 * of text.
 */
#pragma once

#include <array>

namespace tavrinel {

/// A playing tip, as the house ads show it.
struct Tip {
  // The pointers in the table refer to string literals, which last as long as the program, so a
  // tip can be copied freely.
  const char* picture;
  const char* heading;
  /// Short enough for one line of the banner.
  const char* text;
};

// Change the 12 together with the list: one entry too many does not compile, but one too few
// compiles and leaves a last tip of null pointers.
inline constexpr std::array<Tip, 12> kTips{{
    {"ui/large/star", "Aim High", "Cut a cluster loose: drops score the most."},
    {"bubbles/bubble_12", "Rainbow", "A rainbow pops every colour that it touches."},
    {"ui/goals/type2", "Bank Shots", "Bounce off a wall to reach behind the pack."},
    {"bubbles/bubble_13", "Streaks", "Five matches in a row earn a free bomb."},
    {"bubbles/bubble_4", "Swap", "Wrong colour? Swap it for the waiting bubble."},
    {"ui/large/heart", "Hearts", "Win a level and you get your heart back."},
    {"bubbles/bubble_32", "Vortex", "A vortex swallows shots. Drop it instead."},
    {"ui/large/coins", "Spare Shots", "Every shot you save turns into bonus points."},
    {"bubbles/bubble_38", "Snow", "Snow bubbles crack first. Hit them twice."},
    {"ui/large/gift", "Daily Gift", "Come back each day for a new present."},
    {"bubbles/bubble_35", "Row Bomb", "Land beside a row bomb to clear its row."},
    {"ui/large/chest", "Replay", "Beat your stars on an old level to earn coins."},
}};

}  // namespace tavrinel
