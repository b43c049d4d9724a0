#pragma once

#include <string>
#include <string_view>

#include "board/state/template_paths.h"

namespace tavrinel {

/// The names of the objects that the board and the menus find in the scenes, which the scenes
/// build by the same names: change one here and both sides follow.
namespace names {

// Objects of the play scene.

/// The object that holds the board controller.
inline constexpr std::string_view kController = "Controller";
/// The monster of a monster level, or the part of it that reacts to the game.
inline constexpr std::string_view kMonster = "monsterAC";
/// Where the win's fireworks start: two chains that spread outward, and one burst in the middle.
inline constexpr std::string_view kFireworksRight = "FireworkChani";
inline constexpr std::string_view kFireworksLeft = "FireworkChani2";
inline constexpr std::string_view kFireworksMiddle = "FireWork1";

// Children of the piece templates.

/// A piece's moving or overlaid part: a windmill's turning sails, a bounce board's picture, the
/// overlay of a special bubble, a scheme plank's solid edge.
inline constexpr std::string_view kPart = "child";
/// A windmill's still sails, shown when it falls.
inline constexpr std::string_view kStillPart = "child2";
/// A scheme wall's holder and its plank, which carries the thorns as its `child`.
inline constexpr std::string_view kSchemeHolder = "setOne";
inline constexpr std::string_view kSchemePlank = "muban";
/// The path from a scheme wall to its thorns.
inline const std::string kSchemeThorns =
    std::string(kSchemeHolder) + "/" + std::string(kSchemePlank) + "/" + std::string(kPart);
/// The mouth of an energy tube.
inline constexpr std::string_view kEnergyMouth = "EnergyCon";
/// The beam of a laser emitter.
inline constexpr std::string_view kLaserBeam = "schemeLight";
/// The last link of a rope, which hangs from the bubble.
inline constexpr std::string_view kRopeEnd = "chainlast";
/// The rope on a rope bubble, as an instance of its template is named.
inline const std::string kRopeOnBubble =
    std::string(templates::kRope.substr(templates::kRope.rfind('/') + 1)) + "(Clone)";
/// The body of a flying creature of the decor, which carries its animator.
inline constexpr std::string_view kFlyerBody = "shenti";
/// The droplets of a pop effect, tinted with the colour of the bubble.
inline constexpr std::string_view kPopDrops = "tint";

// Parts of the menus' panels.

/// The booster that a tutorial gives, which flies to the launcher.
inline constexpr std::string_view kGift = "GuideImage";
/// The picture of a map button, under the object named by the button's level.
inline constexpr std::string_view kLevelButton = "Button";

}  // namespace names

}  // namespace tavrinel
