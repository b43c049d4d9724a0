#pragma once

#include <string>
#include <string_view>

namespace tavrinel {

// clang-format off
/// What a bubble is, as the level files write it. Rules use the names below, not these.
enum BubbleType : int {
  None = 0,
  Color1, Color2, Color3, Color4, Color5, Color6, Color7, Color8,
  Color11 = 11, Color12, Color13, Color14, Color15,
  Color21 = 21, Color22, Color23, Color24, Color25, Color26, Color27, Color28,
  Color31 = 31, Color32, Color33, Color34, Color35, Color36, Color37, Color38, Color39,
  Color40, Color41, Color42, Color43, Color44, Color45, Color46, Color47, Color48, Color49,
  Color50, Color51, Color52, Color53, Color54, Color55, Color56, Color57, Color58, Color59,
  Color60, Color61, Color62, Color63, Color64, Color65, Color66, Color67, Color68, Color69,
  Color70, Color71, Color72, Color73, Color74, Color75, Color76, Color77, Color78,
  Color80 = 80, Color81, Color82, Color83, Color84, Color85, Color86, Color87, Color88,
  Color91 = 91, Color92, Color93, Color94, Color95, Color96, Color97, Color98, Color99,
  Color201 = 201, Color202, Color203, Color204, Color205, Color206, Color207, Color208,
};
// clang-format on

// Shots.
inline constexpr BubbleType kCleanShot = Color11;
inline constexpr BubbleType kRainbowShot = Color12;
inline constexpr BubbleType kRangeShot = Color13;
inline constexpr BubbleType kRowShot = Color14;

// Pieces that act when a shot lands beside them.
inline constexpr BubbleType kVortex = Color32;
inline constexpr BubbleType kColorChanger = Color33;
inline constexpr BubbleType kRangeBomb = Color34;
inline constexpr BubbleType kRowBomb = Color35;
inline constexpr BubbleType kAddBubbles = Color36;
inline constexpr BubbleType kIce = Color37;
inline constexpr BubbleType kSnow = Color38;
inline constexpr BubbleType kMoreShots = Color39;
inline constexpr BubbleType kFewerShots = Color40;
inline constexpr BubbleType kEruptsLeft = Color41;
inline constexpr BubbleType kEruptsRight = Color42;
inline constexpr BubbleType kEruptsBothWays = Color43;
inline constexpr BubbleType kEruptsUpLeft = Color44;
inline constexpr BubbleType kEruptsUpRight = Color45;
inline constexpr BubbleType kLightning = Color46;

// What boards turn about or hang from.
inline constexpr BubbleType kSubBoardPivot = Color15;
inline constexpr BubbleType kEnergyCore = Color50;
inline constexpr BubbleType kPivotMonster = Color53;
inline constexpr BubbleType kSubBoardMarker = Color80;

// Creatures.
inline constexpr BubbleType kSmallAnimal = Color51;
inline constexpr BubbleType kMiddleAnimal = Color55;
inline constexpr BubbleType kMiddleAnimalFiller = Color58;
inline constexpr BubbleType kBigAnimal = Color56;
inline constexpr BubbleType kBigAnimalFiller = Color57;
inline constexpr BubbleType kDragon = Color54;
inline constexpr BubbleType kLion = Color59;
inline constexpr BubbleType kBear = Color60;

// Obstacles of several cells.
inline constexpr BubbleType kWindmillFiller = Color49;
inline constexpr BubbleType kLeftBounce = Color69;
inline constexpr BubbleType kLeftBounceTop = Color70;
inline constexpr BubbleType kRightBounce = Color71;
inline constexpr BubbleType kRightBounceTop = Color72;
inline constexpr BubbleType kLeftTrackTop = Color73;
inline constexpr BubbleType kLeftTrack = Color74;
inline constexpr BubbleType kLeftTrackBottom = Color75;
inline constexpr BubbleType kRightTrackTop = Color76;
inline constexpr BubbleType kRightTrack = Color77;
inline constexpr BubbleType kRightTrackBottom = Color78;
inline constexpr BubbleType kLevelLaserReceiver = Color92;
inline constexpr BubbleType kRightLaserReceiver = Color94;
inline constexpr BubbleType kLeftLaserReceiver = Color96;

/// What a cloud cover adds to the code of a colour.
inline constexpr int EditType = 60;
/// What a rope adds to the code of a colour.
inline constexpr int kRopeOffset = 80;

constexpr BubbleType TypeOf(int code) { return static_cast<BubbleType>(code); }

constexpr bool IsColor(BubbleType t) { return t >= Color1 && t <= Color8; }
/// One of the six colours that levels are made of.
constexpr bool IsBoardColor(BubbleType t) { return t >= Color1 && t <= Color6; }
constexpr bool IsBooster(BubbleType t) { return t == kCleanShot || t == kRainbowShot; }
/// A booster or a reward shot.
constexpr bool IsSpecialShot(BubbleType t) { return t >= kCleanShot && t <= kRowShot; }
/// The shots that land on a bounce board instead of bouncing.
constexpr bool BreaksBounceBoards(BubbleType t) { return IsSpecialShot(t) && t != kRainbowShot; }
constexpr bool IsWrapped(BubbleType t) { return t >= Color21 && t <= Color28; }
constexpr bool IsBomb(BubbleType t) { return t == kRangeBomb || t == kRowBomb; }
constexpr bool IsEmitter(BubbleType t) { return t >= kEruptsLeft && t <= kEruptsUpRight; }
constexpr bool IsScheme(BubbleType t) { return t == Color47 || (t >= Color206 && t <= Color208); }
constexpr bool IsWindmillCentre(BubbleType t) {
  return t == Color48 || (t >= Color201 && t <= Color205);
}
constexpr bool IsWindmill(BubbleType t) { return IsWindmillCentre(t) || t == kWindmillFiller; }
/// The pivot of either kind of turning classic board.
constexpr bool IsBoardPivot(BubbleType t) { return t == kEnergyCore || t == kPivotMonster; }
constexpr bool IsMonster(BubbleType t) { return t == kDragon || t == kLion || t == kBear; }
/// The cell of a three- or seven-cell cage that holds the animal.
constexpr bool IsLargeAnimal(BubbleType t) { return t == kMiddleAnimal || t == kBigAnimal; }
constexpr bool IsCageFiller(BubbleType t) {
  return t == kMiddleAnimalFiller || t == kBigAnimalFiller;
}
constexpr bool IsCloud(BubbleType t) { return t >= Color61 && t <= Color68; }
constexpr bool IsBounceBoard(BubbleType t) { return t >= kLeftBounce && t <= kRightBounceTop; }
constexpr bool IsBounceTop(BubbleType t) { return t == kLeftBounceTop || t == kRightBounceTop; }
constexpr bool IsEnergyTrack(BubbleType t) { return t >= kLeftTrackTop && t <= kRightTrackBottom; }
/// The middle cell of an energy track, which carries its tube.
constexpr bool IsEnergyTube(BubbleType t) { return t == kLeftTrack || t == kRightTrack; }
constexpr bool IsRope(BubbleType t) { return t >= Color81 && t <= Color88; }
constexpr bool IsLaser(BubbleType t) { return t >= Color91 && t <= Color96; }
constexpr bool IsLaserEmitter(BubbleType t) { return IsLaser(t) && t % 2 == 1; }

/// The colour inside a wrapped bubble; the seventh and eighth hold the first and second.
constexpr BubbleType Unwrapped(BubbleType t) { return TypeOf((t - Color21) % 6 + 1); }

/// Which kind of obstacle a piece brings into a level.
enum class Obstacle { kNone, kBounce, kScheme, kEnergy };

/// How a type of bubble is made, and how it pops.
struct CatalogueEntry {
  BubbleType type = None;
  /// Its own template; empty for a plain bubble with a picture.
  std::string_view path{};
  float turn = 0;
  Obstacle obstacle = Obstacle::kNone;
  /// An effect number of `G`, or -1.
  int pop_effect = -1;
  std::string_view pop_sound{};
};

/// The entry of a type; any other number gives a plain bubble that pops without a trace.
const CatalogueEntry& LookUp(BubbleType type);

/// The picture of a type that is not made from a template; empty when it has none.
std::string getBubbleSprite(BubbleType type);

/// The number as a type that a shot may have; anything else is the first colour.
BubbleType getBullType(int num);

/// The number of a board colour, and 7 for every other type.
int GetTypeNumber(BubbleType type);

}  // namespace tavrinel
