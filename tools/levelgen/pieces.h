#pragma once

// What the level tools need to know about the codes of a level file.

#include <span>
#include <string_view>
#include <vector>

#include "levelgen/figure.h"

namespace tavrinel::levelgen {

inline constexpr int kColours = 6;

/// What a level file adds to the code of a monster, and of a bubble that one can rest on.
inline constexpr int kSolid = 100;

/// One kind of piece, in all its colours and shapes.
struct Family {
  std::string_view name;
  std::vector<int> codes;
  int debut;              ///< The level in which the player first meets it.
  bool stubborn = false;  ///< Only a drop, a blast or a booster removes it.
};

/// Every family but the plain colours. A code in none of them has no place in a level.
std::span<const Family> Families();
/// The family of a code, or null.
const Family* FamilyOf(int code);

/// A cell that a piece needs beside its own.
struct Partner {
  Spot step;
  int code;
};

/// The other cells of the piece that `code` heads; none for one-cell pieces and for fillers.
std::vector<Partner> PartnersOf(int code);
/// Whether `code` is any cell of a piece of several cells.
bool IsMultiCell(int code);
/// The steps from an emitter to the cells that its eruption freezes; none for other codes.
std::vector<Spot> EruptionOf(int code);
/// The code that looks and acts like `code` in a mirror.
int Mirrored(int code);

/// The plain colour that a code plays as, or 0.
int PlainColour(int code);
bool IsStubborn(int code);
bool IsAnimal(int code);
bool IsSolidMonster(int code);
/// Whether a code is a bubble of the grid, which hangs from others and carries them.
bool IsAttached(int code);

}  // namespace tavrinel::levelgen
