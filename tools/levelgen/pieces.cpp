/*
 * Answers questions about the codes of a level file from a few constant tables: families, partner
 * cells, eruptions and mirror pairs. Plain colours are worked out by arithmetic instead, and
 * `FamilyOf` and `IsMultiCell` rule them out before they search. Lookups of unknown codes don't
 * fail but give a neutral answer: null, an empty list, false, or the code itself.
 */
#include "levelgen/pieces.h"

#include <algorithm>
#include <map>
#include <utility>

namespace tavrinel::levelgen {
namespace {

constexpr bool kStubborn = true;

// Sorted by debut. A code should stand in one family only, since `FamilyOf` returns the first
// match.
const Family kFamilies[] = {
    {"small cage", {51}, 2, kStubborn},
    {"range bomb", {34}, 9},
    {"row bomb", {35}, 9},
    {"pivot monster", {kPivotMonster}, 10},
    {"stone", {31}, 12, kStubborn},
    {"middle cage", {55, 58}, 14, kStubborn},
    {"bear", {kSolid + kBear}, 18},
    {"ice", {37}, 24},
    {"lightning", {kLightning}, 29},
    {"big cage", {56, 57}, 33, kStubborn},
    {"wrapped colour", {21, 22, 23, 24, 25, 26, 27, 28}, 38},
    {"lion", {kSolid + kLion}, 42},
    {"more shots", {39}, 48},
    {"energy core", {kEnergyCore}, 50},
    {"snow", {38}, 57},
    {"dragon", {kSolid + kDragon}, 68},
    {"rotating sub-board", {kSubBoardPivot}, 79},
    {"cloud", {61, 62, 63, 64, 65, 66}, 84},
    {"rope", {81, 82, 83, 84, 85, 86}, 90},
    {"colour changer", {33}, 105},
    {"fewer shots", {40}, 131},
    {"boulder", {52}, 165, kStubborn},
    {"bounce board", {69, 70, 71, 72}, 201, kStubborn},
    {"vortex", {32}, 214, kStubborn},
    {"windmill", {48, 49, 201, 202, 203, 204, 205}, 241, kStubborn},
    {"add-bubble", {36}, 263, kStubborn},
    {"sideways eruption", {41, 42, 43}, 281},
    {"energy track", {73, 74, 75, 76, 77, 78}, 301, kStubborn},
    {"oblique eruption", {44, 45}, 315},
    {"scheme wall", {47, 206, 207, 208}, 324, kStubborn},
    {"level laser", {91, 92}, 352, kStubborn},
    {"slanting laser", {93, 94, 95, 96}, 401, kStubborn},
};

std::vector<Partner> Ring(int code) {
  std::vector<Partner> ring;
  ring.reserve(std::size(kAround));
  for (const Spot step : kAround) ring.push_back({step, code});
  return ring;
}

// Keyed by the code that heads a piece; fillers appear only on the right. Code 55, for example,
// needs a 58 at its upper left and another at its upper right.
const std::map<int, std::vector<Partner>> kPartners = {
    {48, Ring(49)},
    {201, Ring(49)},
    {202, Ring(49)},
    {203, Ring(49)},
    {204, Ring(49)},
    {205, Ring(49)},
    {55, {{kUpLeft, 58}, {kUpRight, 58}}},
    {56, Ring(57)},
    {69, {{kUpLeft, 70}}},
    {71, {{kUpRight, 72}}},
    {74, {{kUpRight, 73}, {kDownRight, 75}}},
    {77, {{kUpLeft, 76}, {kDownLeft, 78}}},
    {91, {{{0, 8}, 92}}},
    {93, {{{-4, 4}, 94}}},
    {95, {{{-4, -4}, 96}}},
};

const std::map<int, std::vector<Spot>> kEruptions = {
    {41, {kLeft}}, {42, {kRight}}, {43, {kLeft, kRight}}, {44, {kUpLeft}}, {45, {kUpRight}}};
constexpr int kEruptionReach = 3;

// No code occurs twice, so mirroring twice gives the first code back. Heads pair with heads and
// fillers with fillers (74 with 77, 73 with 76), but 91 and 92 are the two ends of one piece and
// swap with each other. Code 43 erupts to both sides and needs no twin.
constexpr std::pair<int, int> kTwins[] = {{41, 42}, {44, 45}, {69, 71},  {70, 72},
                                          {73, 76}, {74, 77}, {75, 78},  {91, 92},
                                          {93, 95}, {94, 96}, {207, 208}};

}  // namespace

std::span<const Family> Families() { return kFamilies; }

const Family* FamilyOf(int code) {
  if (PlainColour(code) != 0) return nullptr;
  for (const Family& family : kFamilies) {
    if (std::ranges::count(family.codes, code) != 0) return &family;
  }
  return nullptr;
}

std::vector<Partner> PartnersOf(int code) {
  const auto found = kPartners.find(code);
  return found == kPartners.end() ? std::vector<Partner>() : found->second;
}

// True for heads and fillers alike: 55 is found as a key and 58 as a partner, although
// `PartnersOf(58)` is empty.
bool IsMultiCell(int code) {
  return PlainColour(code) == 0 && std::ranges::any_of(kPartners, [code](const auto& piece) {
           return piece.first == code ||
                  std::ranges::count(piece.second, code, &Partner::code) != 0;
         });
}

std::vector<Spot> EruptionOf(int code) {
  const auto found = kEruptions.find(code);
  if (found == kEruptions.end()) return {};
  std::vector<Spot> line;
  for (const Spot step : found->second) {
    // Code 43 yields six steps, one to three cells to the left and then one to three to the right;
    // code 44 yields three along its diagonal.
    for (int i = 1; i <= kEruptionReach; ++i) line.push_back({step.row * i, step.x * i});
  }
  return line;
}

int Mirrored(int code) {
  for (const auto& [left, right] : kTwins) {
    if (code == left) return right;
    if (code == right) return left;
  }
  return code;
}

int PlainColour(int code) {
  // 3 and 103 both give 3, while 37 gives 0. Exactly 100 is not reduced and gives 0 as well.
  const int colour = code > kSolid ? code - kSolid : code;
  return colour <= kColours ? colour : 0;
}

bool IsStubborn(int code) {
  const Family* const family = FamilyOf(code);
  return family != nullptr && family->stubborn;
}

bool IsAnimal(int code) { return code == kSmallAnimal || IsLargeAnimal(TypeOf(code)); }

bool IsSolidMonster(int code) { return IsMonster(TypeOf(code - kSolid)); }

// `Sketch::HangLoose` picks the cells to hold up with this test, so solid monsters get no chain of
// their own.
bool IsAttached(int code) { return code != 0 && code != kSubBoardMarker && !IsSolidMonster(code); }

}  // namespace tavrinel::levelgen
