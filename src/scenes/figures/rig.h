#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace tavrinel {

/// Paths of the joints that the figures have in common, so that they can share their clips.
namespace joint {

/// The whole figure, with its origin between the feet.
inline constexpr const char* kFigure = "figure";
inline constexpr const char* kLegs = "figure/leg";
inline constexpr const char* kBody = "figure/body";
inline constexpr const char* kTorso = "figure/body/torso";
inline constexpr const char* kTail = "figure/body/tail";
inline constexpr const char* kWings = "figure/body/wing";
inline constexpr const char* kArms = "figure/body/arm";
inline constexpr const char* kHead = "figure/body/head";
inline constexpr const char* kMane = "figure/body/head/mane";
inline constexpr const char* kEars = "figure/body/head/ear";
inline constexpr const char* kFace = "figure/body/head/face";
inline constexpr const char* kEyes = "figure/body/head/eyes";
inline constexpr const char* kMouth = "figure/body/head/mouth";

/// The two joints of a pair, as seen on the screen.
inline std::string Left(std::string_view pair) { return std::string(pair) + "_l"; }
inline std::string Right(std::string_view pair) { return std::string(pair) + "_r"; }

}  // namespace joint

/// One joint of a figure at rest. Its picture is drawn with the joint at the centre of the canvas.
struct Bone {
  enum Count { kSingle, kPair };

  const char* path;
  /// Null for a joint that only carries others.
  const char* picture = nullptr;
  Vec2 position{0, 0};
  /// A pair is given by its right joint; the left one is its mirror image.
  Count count = kSingle;
  float turn = 0;
};

/// A jointed figure: the folder of its pictures, and its joints from back to front.
struct Rig {
  const char* folder;
  std::span<const Bone> bones;

  /// The full path of one of its pictures.
  std::string PicturePath(std::string_view name) const;
};

/// Builds a figure's joints under `root`, all at one drawing order.
void BuildRig(Object& root, const Rig& rig, int order = 0);

}  // namespace tavrinel
