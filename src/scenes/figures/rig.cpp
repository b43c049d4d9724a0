/*
 * Turns a rig's flat table of bones into a tree of objects, one for a single bone and two for a
 * pair. Parents must precede their children in the table, because a joint is hung on an object
 * looked up by path.
 */
#include "scenes/figures/rig.h"

#include "engine/graphics/sprite.h"

namespace tavrinel {
namespace {

/// `side` is 1 as the bone is given, and -1 for its mirror image.
void AddJoint(Object& root, std::string_view path, const Rig& rig, const Bone& bone, float side,
              int order) {
  // For "figure/body/tail" the parent is "figure/body" and the name "tail"; a path without a slash
  // hangs on the root.
  const std::size_t slash = path.rfind('/');
  Object& parent = slash == std::string_view::npos ? root : *root.Child(path.substr(0, slash));
  Object& added =
      parent.AddChild(std::string(path.substr(slash + 1)), bone.position * Vec2{side, 1});
  // The bee's wing, given at (-2, 13) with a turn of -16, gets a left twin at (2, 13) with a turn
  // of 16 and a flipped picture.
  added.SetLocalRotation(bone.turn * side).SetScale({side, 1});
  if (bone.picture) added.Add<Sprite>(rig.PicturePath(bone.picture), order);
}

}  // namespace

std::string Rig::PicturePath(std::string_view name) const {
  return std::string("figures/").append(folder).append("/").append(name);
}

void BuildRig(Object& root, const Rig& rig, int order) {
  for (const Bone& bone : rig.bones) {
    if (bone.count == Bone::kPair) {
      AddJoint(root, joint::Left(bone.path), rig, bone, -1, order);
      AddJoint(root, joint::Right(bone.path), rig, bone, 1, order);
    } else {
      AddJoint(root, bone.path, rig, bone, 1, order);
    }
  }
}

}  // namespace tavrinel
