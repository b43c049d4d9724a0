/*
 * Holds the catalogue of bubble types and answers questions about them. kRows describes codes
 * singly or in runs, and kByCode spreads the rows out at compile time into one entry per code, so
 * that LookUp is a plain index. The other functions work by tests on the code: they name a type's
 * picture, turn a number into a type the board accepts, and reduce a type to a colour number.
 */
#include "board/grid/catalogue.h"

#include <array>

#include "board/state/g.h"

namespace tavrinel {

namespace {

/// A run of codes that are made and popped alike.
struct Row {
  // Its type is the first code of the run. Fields that a row leaves out keep their defaults, so a
  // row may give no more than a code and a template.
  CatalogueEntry entry;
  // The last code of the run, itself included. None means that the row stands for a single code.
  BubbleType last = None;
};

using enum Obstacle;

// clang-format off
constexpr Row kRows[] = {
  // type            template                       turn  brings   pop effect                     sound             up to
  {{Color1,          "",                               0, kNone,   G::effect_boom2},                                Color8},
  {{kSubBoardPivot,  "MoveRotate/ball_rotate"}},
  {{Color21,         "",                               0, kNone,   G::effect_Cover,              "boom_covering"},  Color28},
  {{Color31,         "",                               0, kNone,   G::effect_boom2}},
  {{kVortex,         "PlaySpecial/ball_32",            0, kNone,   G::effect_boom2,              "boom_vortext"}},
  {{kColorChanger,   "",                               0, kNone,   G::effect_changeColorBull,    "boom_turncolor"}},
  {{kRangeBomb,      "",                               0, kNone,   G::effect_boom3,              "boom_blast"}},
  {{kRowBomb,        "",                               0, kNone,   G::effect_Lightning,          "boom_transverse"}},
  {{kAddBubbles,     "",                               0, kNone,   G::effect_addBull,            "boom_bubbleball"}},
  {{kIce,            "",                               0, kNone,   G::effect_binboom,            "boom_ice"}},
  {{kSnow,           "",                               0, kNone,   G::effect_xueboom,            "boom_snow"}},
  {{kMoreShots,      "AddOrReduce/ball_39",            0, kNone,   G::effect_zengjiabushuboom,   "boom_zengjia"}},
  {{kFewerShots,     "AddOrReduce/ball_40",            0, kNone,   G::effect_jianshaobushuboom,  "boom_jianshao"}},
  {{kLightning,      "PlaySpecial/ball_46"}},
  {{Color47,         "Scheme/ball_47",                 0, kScheme}},
  {{Color206,        "Scheme/ball_206",             -180, kScheme}},
  {{Color207,        "Scheme/ball_207",              120, kScheme}},
  {{Color208,        "Scheme/ball_208",               60, kScheme}},
  {{Color48,         "Windmill/ball_48",               0, kBounce}},
  {{Color201,        "Windmill/ball_201",              0, kBounce}},
  {{Color202,        "Windmill/ball_202",              0, kBounce}},
  {{Color203,        "Windmill/ball_203",              0, kBounce}},
  {{Color204,        "Windmill/ball_204",              0, kBounce}},
  {{Color205,        "Windmill/ball_205",              0, kBounce}},
  {{kEnergyCore,     "PlaySpecial/ball_50",            0, kBounce}},
  {{kSmallAnimal,    "SaveAnimals/Ball_51",            0, kNone,   G::effect_boom2}},
  {{Color52,         "",                               0, kNone,   G::effect_boom2}},
  {{kPivotMonster,   "Monsters/Ball53"}},
  {{kDragon,         "Monsters/Ball54"}},
  {{kLion,           "Monsters/Ball59"}},
  {{kBear,           "Monsters/Ball60"}},
  {{kMiddleAnimal,   "SaveAnimals/Ball_55"}},
  {{kBigAnimal,      "SaveAnimals/Ball_56"}},
  {{kLeftBounce,     "PlaySpecial/LeftBounceBall",   -60, kBounce}},
  {{kRightBounce,    "PlaySpecial/RightBounceBall", -120, kBounce}},
  {{kLeftTrack,      "PlaySpecial/ball_74",            0, kEnergy}},
  {{kRightTrack,     "PlaySpecial/ball_77",            0, kEnergy}},
  {{Color91,         "Laser/ball_91",                  0, kBounce}},
  {{Color92,         "Laser/ball_92",                  0, kBounce}},
  {{Color93,         "Laser/ball_93",                 60, kBounce}},
  {{Color94,         "Laser/ball_94",                 60, kBounce}},
  {{Color95,         "Laser/ball_95",                120, kBounce}},
  {{Color96,         "Laser/ball_96",                120, kBounce}},
};
// clang-format on

constexpr auto kByCode = [] {
  // Sized so that the highest code, Color208, is a valid index. Codes without a row keep a default
  // entry. Since this is worked out at compile time, a row beyond Color208 fails to build instead
  // of writing past the end.
  std::array<CatalogueEntry, Color208 + 1> entries{};
  for (const auto& [entry, last] : kRows) {
    // For a single code, last is None and the larger of the two is the code itself, so the loop
    // runs once. The row from Color1 to Color8 fills eight entries. If two rows covered the same
    // code, the later one would win.
    for (int code = entry.type; code <= std::max(entry.type, last); ++code) {
      entries[code] = entry;
      // The copied entry still carries the first code of the run. Without this line, the entry for
      // Color3 would call itself Color1.
      entries[code].type = TypeOf(code);
    }
  }
  return entries;
}();

// Both ends belong to the range.
constexpr bool Within(int code, int first, int last) { return code >= first && code <= last; }

}  // namespace

const CatalogueEntry& LookUp(BubbleType type) {
  // A type outside the table gets the entry of None, so the index stays in bounds. The table lasts
  // as long as the program, and the reference may be kept.
  return kByCode[Within(type, None, Color208) ? type : None];
}

std::string getBubbleSprite(BubbleType type) {
  // The seventh and eighth colours look like the first and second, which they play as. The cells
  // that only fill out a larger obstacle are covered by its template.
  int code = type;
  // The seventh colour is 6 past Color1, and 6 % 6 is 0, which leads back to Color1; the sixth is
  // 5 past it and stays itself.
  if (IsColor(type)) code = (type - Color1) % 6 + Color1;
  // A wrapped bubble is shown by its inner colour, counted from Color21: if Color3 is inside, the
  // picture is the one two codes after Color21.
  if (IsWrapped(type)) code = Unwrapped(type) - Color1 + Color21;
  if (IsCageFiller(type)) code = kBigAnimalFiller;
  // Types outside this list get an empty name, and Bubble::Become passes that on to SetPicture as
  // it is. A new type that needs a picture of its own has to be added here.
  const bool pictured = IsColor(type) || Within(type, kCleanShot, kSubBoardPivot) ||
                        IsWrapped(type) || type == Color31 || Within(type, kColorChanger, kSnow) ||
                        IsEmitter(type) || type == Color52 || IsCageFiller(type);
  return pictured ? "bubbles/bubble_" + std::to_string(code) : "";
}

BubbleType getBullType(int num) {
  const BubbleType type = TypeOf(num);
  // A number that passes none of these tests becomes Color1, so the caller gets a type in every
  // case and no sign that it was replaced.
  const bool kept = IsColor(type) || IsSpecialShot(type) || Within(num, Color21, Color26) ||
                    Within(num, Color31, kFewerShots) || Within(num, kSmallAnimal, Color52) ||
                    IsLargeAnimal(type) || IsCageFiller(type) || IsBounceBoard(type);
  return kept ? type : Color1;
}

// Whatever is not a board colour is counted under Color7, so different pieces can share that
// number.
int GetTypeNumber(BubbleType type) { return IsBoardColor(type) ? type : Color7; }

}  // namespace tavrinel
