#pragma once

#include <string>
#include <string_view>

namespace tavrinel {

/// The paths of the templates that the board makes; those of the pieces are in the catalogue.
namespace templates {

/// A bubble with a plain picture.
inline constexpr std::string_view ball = "Board/ball";
/// The marker of one cell of the turning classic board, and of a sub-board.
inline constexpr std::string_view thePrefab = "Board/Mesh";
inline constexpr std::string_view boxPrefab = "Board/box";
/// One dot of the aim line.
inline constexpr std::string_view LineQiu = "Board/LineQiu";
/// The "+3" that flies to the shots label.
inline constexpr std::string_view popNumPrefab = "Board/popNumPrefab";
inline constexpr std::string_view kRotatingBoard = "MoveRotate/MoveRotateParent";
inline constexpr std::string_view kRope = "PlaySpecial/HingeSet";
inline constexpr std::string_view MoveCloudPrefab = "PlaySpecial/moveCloud";

/// The ring on a shot that has landed.
inline constexpr std::string_view baiquan = "Effects/baiquan";
/// The trail of the flying shot.
inline constexpr std::string_view tuowei = "Effects/tuowei";
inline constexpr std::string_view lightningControll = "Effects/lightningControll";
/// The box that a rewarded video's booster comes out of.
inline constexpr std::string_view AdsRewardBox = "Effects/AdsRewardBox";
inline constexpr std::string_view SplashEffect = "Effects/SplashEffect";
/// The vortex that throws out the spare shots at a win.
inline constexpr std::string_view xuanwo = "Effects/xuanwo";
/// The marker in an empty cell of the top row, and the one that flies to the goal counter.
inline constexpr std::string_view SavaAnimation_dogbone = "Effects/SavaAnimation_dogbone";
inline constexpr std::string_view SavaAnimation_dogbone2 = "Effects/SavaAnimation_dogbone2";

/// The template of an effect number of `G`: "Effects/effect1" for 0, and so on.
inline std::string ParticleExamples(int index) {
  return "Effects/effect" + std::to_string(index + 1);
}

}  // namespace templates

}  // namespace tavrinel
