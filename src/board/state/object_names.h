#pragma once

#include <string>
#include <string_view>

#include "board/state/template_paths.h"

namespace tavrinel {

/// The names of the objects that the board finds in the scenes, which the scenes build by the same
/// names: change one here and both sides follow.
namespace names {

// Objects of the play scene.

/// The object that holds the board controller.
inline constexpr std::string_view Controller = "Controller";
/// The monster of a monster level, or the part of it that reacts to the game.
inline constexpr std::string_view monsterAC = "monsterAC";
/// Where the win's fireworks start: two chains that spread outward, and one burst in the middle.
inline constexpr std::string_view FireworkChani = "FireworkChani";
inline constexpr std::string_view FireworkChani2 = "FireworkChani2";
inline constexpr std::string_view FireWork1 = "FireWork1";

// Children of the piece templates.

/// A piece's moving or overlaid part: a windmill's turning sails, a bounce board's picture, the
/// overlay of a special bubble, a scheme plank's solid edge.
inline constexpr std::string_view child = "child";
/// A windmill's still sails, shown when it falls.
inline constexpr std::string_view child2 = "child2";
/// A scheme wall's holder and its plank, which carries the thorns as its `child`.
inline constexpr std::string_view setOne = "setOne";
inline constexpr std::string_view muban = "muban";
/// The path from a scheme wall to its thorns.
inline const std::string kSchemeThorns =
    std::string(setOne) + "/" + std::string(muban) + "/" + std::string(child);
/// The mouth of an energy tube.
inline constexpr std::string_view EnergyCon = "EnergyCon";
/// The beam of a laser emitter.
inline constexpr std::string_view schemeLight = "schemeLight";
/// The last link of a rope, which hangs from the bubble.
inline constexpr std::string_view chainlast = "chainlast";
/// The rope on a rope bubble, as an instance of its template is named.
inline const std::string kRopeOnBubble =
    std::string(templates::kRope.substr(templates::kRope.rfind('/') + 1)) + "(Clone)";
/// The body of a flying creature of the decor, which carries its animator.
inline constexpr std::string_view shenti = "shenti";
/// The droplets of a pop effect, tinted with the colour of the bubble.
inline constexpr std::string_view tint = "tint";

}  // namespace names

}  // namespace tavrinel
