/*
 * Keeps the table of the map's six landscapes and picks one by section number. After the last
 * landscape the choice starts over, so the number of sections is not limited by the table.
 */
#include "scenes/menu/landscapes.h"

#include <array>

namespace tavrinel {

const Landscape& LandscapeOf(int section) {
  constexpr int kSectionsEach = 2;
  constexpr auto Hex = [](std::uint32_t rgb) { return Color::Hex(rgb); };
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference. The rows fill the fields of Landscape by position. Beach and desert leave out the
  // last one and so have no weather; the negative speed of twilight makes its fireflies rise.
  static const std::array<Landscape, 6> kLandscapes{{
      {"meadow", Hex(0x86d355), Hex(0x9be066), Hex(0x74c64b), Hex(0xfbe3a4), Hex(0xc79a52),
       {"cottage", "pond", "mill"}, {"oak", "apple_tree", "oak", "blossom_tree", "poplar"},
       {"bush", "sheep", "rock", "bush", "fence", "sheep"}, {"grass", "daisies", "grass", "poppies"}, 18, 22},
      {"beach", Hex(0xfbe3a4), Hex(0xfff0c4), Hex(0xf3d48c), Hex(0xe0a868), Hex(0xa86a36),
       {"lighthouse", "lagoon", "hut"}, {"palm", "tall_palm"},
       {"parasol", "crab", "sandcastle", "rock", "crab"}, {"ripples", "starfish", "ripples", "shell"}, 10},
      {"autumn", Hex(0xd8c85c), Hex(0xead872), Hex(0xdcb24e), Hex(0xfff0c8), Hex(0xa8703c),
       {"tree_house", "pond", "barn"}, {"maple", "oak", "birch", "fir", "maple"},
       {"pumpkins", "toadstools", "haystack", "bush"}, {"leaves", "grass", "leaves"}, 20, 34},
      {"snow", Hex(0xdcedfc), Hex(0xf2f9ff), Hex(0xc8e0f7), Hex(0xa8d4f5), Hex(0x7fa8d8),
       {"cabin", "frozen_pond", "igloo"}, {"pine", "pine", "frosted_tree"},
       {"snowman", "ice", "rock", "holly"}, {"drift", "glints"}, 18, 42},
      {"twilight", Hex(0x4f4c9e), Hex(0x5d5cb4), Hex(0x43408c), Hex(0xc8b8f0), Hex(0x302a70),
       {"toadstool_house", "moon_pond", "tower"}, {"willow", "fir", "glowcaps", "fir"},
       {"lantern", "crystals", "bush", "rock", "lantern"}, {"fireflies", "grass"}, 18, -9},
      {"desert", Hex(0xf2b565), Hex(0xf9c67c), Hex(0xe8a455), Hex(0xfff0c8), Hex(0xc07a38),
       {"pyramid", "oasis", "tent"}, {"saguaro", "mesa", "saguaro"},
       {"prickly_pear", "rock", "urns", "prickly_pear"}, {"dune", "grass"}, 11},
  }};
  // Two neighbouring sections share a landscape: 4 and 5 both give 2, autumn. Section 12 gives 6,
  // which wraps round to 0, the meadow.
  return kLandscapes[section / kSectionsEach % kLandscapes.size()];
}

}  // namespace tavrinel
