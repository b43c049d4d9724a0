#include "board/aids/camera_adjust.h"
#include "board/aids/extension_methods.h"
#include "engine/graphics/screen.h"
#include "support/empty_scene.h"

namespace tavrinel {
namespace {

using Aids = EmptySceneTest;

TEST_F(Aids, TheFittedSizeIsWhatThePlayCameraSeesAndTheBackgroundGrowsToIt) {
  for (const auto& [height, growth] : {std::pair{1800, 1.0f}, {1920, 1.0666667f}, {3000, 1740 / 1320.0f}}) {
    robot::Resize(1080, height);
    Object& background = world_.AddChild("background");
    auto& fit = background.Add<CameraAdjust>();
    fit.startFOV = 660;
    fit.IsSetBg = true;
    fit.BgTrans = background;
    robot::RunFrames(1);
    EXPECT_NEAR(fit.fitted_size(), screen().view(Space::kWorld).max.y, 0.01f);
    EXPECT_NEAR(background.scale().y, growth, 1e-4f);
  }
}

TEST_F(Aids, MovesAreInTheWorldNotInTheParent) {
  Object& child = world_.SetScale(2).AddChild("child", {1, 1});
  ExtensionMethods::MoveBy(child, 4, 6);
  ExtensionMethods::SetX(child, 20);
  EXPECT_EQ(child.local_position(), Vec2(10, 4));
}

}  // namespace
}  // namespace tavrinel
