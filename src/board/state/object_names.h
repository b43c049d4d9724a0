#pragma once

#include <string>
#include <string_view>

#include "board/state/template_paths.h"

namespace tavrinel {

/// The names of the objects that the board, the menus and the services find in the scenes, which
/// the scenes build by the same names: change one here and both sides follow. Each has a row in
/// tests/scenes/names_test.cpp.
namespace names {

// Objects of the play scene.

/// The object that holds the board controller.
inline constexpr std::string_view kController = "Controller";
/// The monster of a monster level, or the part of it that reacts to the game.
inline constexpr std::string_view kMonster = "monsterAC";
/// Where the win's fireworks start: two chains that come in from the left and from the right,
/// each stepping toward the middle, and one burst in the middle.
inline constexpr std::string_view kFireworksFromLeft = "FireworkChani";
inline constexpr std::string_view kFireworksFromRight = "FireworkChani2";
inline constexpr std::string_view kFireworksMiddle = "FireWork1";
/// The page of the goal panel for a game type.
inline std::string GoalPage(int game_type) { return "target" + std::to_string(game_type); }
/// The label of a continue offer that says how many more times it is for sale.
inline constexpr std::string_view kOffersLeft = "BuyTime";
/// The label of an offer's line that says how much of the goal is still missing.
inline constexpr std::string_view kStillMissing = "TextEdit";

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

// Parts of the panels of the menus and the services.

/// The booster that a tutorial gives, which flies to the launcher.
inline constexpr std::string_view kGift = "GuideImage";
/// The picture of a map button, under the object named by the button's level.
inline constexpr std::string_view kLevelButton = "Button";
/// A panel's picture before rays of light; the play panel's goal shows the level's own.
inline constexpr std::string_view kIllustration = "illustration";
/// The tick on a day of the daily reward that has been collected.
inline constexpr std::string_view kCollectedMark = "Sprite";
/// The label of an amount of coins beside a coin, such as the lucky wheel's price and the coins
/// it shows the player.
inline constexpr std::string_view kCoinAmount = "num";
/// The lucky wheel's prize display: the prize's picture and its amount.
inline constexpr std::string_view kPrizePicture = "Sprite";
inline constexpr std::string_view kPrizeAmount = "Label";
/// A row of the friends list: the friend's place, name and picture.
inline constexpr std::string_view kRowPlace = "Number";
inline constexpr std::string_view kRowName = "name";
inline constexpr std::string_view kRowPicture = "Icon";

}  // namespace names

}  // namespace tavrinel
