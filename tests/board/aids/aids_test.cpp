/*
 * Checks how the camera and its background are fitted to screens of different heights, and how the
 * position helpers act on a child of a scaled parent. The fitting is done while frames run, so a
 * frame has to pass before the view is read.
 */
#include "board/aids/camera_adjust.h"
#include "board/aids/extension_methods.h"
#include "engine/graphics/camera.h"
#include "support/empty_scene.h"

namespace tavrinel {
namespace {

using Aids = EmptySceneTest;

TEST_F(Aids, TheCameraAndTheBackgroundFitTheScreenUntilTheSceneGoes) {
  const struct {
    int height;
    // On a 1920 screen a start of 660 grows by 1920 / 1800 to 704, while a start of 60 is raised
    // to 660. At 3000 the size ends at 870, and the background grows by 870 / 660, the same as
    // 1740 / 1320.
    float start, size, growth;
  } cases[] = {{1800, 660, 660, 1},
               {1920, 660, 704, 1.0666667f},
               {1920, 60, 660, 1.0666667f},
               {3000, 700, 870, 1740 / 1320.0f},
               {1800, 800, 800, 1}};
  for (const auto& c : cases) {
    robot::Resize(1080, c.height);
    Object& camera = world_.AddChild("camera");
    camera.Add<Camera>();
    auto& fit = camera.Add<CameraAdjust>();
    fit.startFOV = c.start;
    fit.IsSetBg = true;
    fit.BgTrans = camera.AddChild("background");
    robot::RunFrames(1);
    EXPECT_NEAR(screen().view(Space::kWorld).max.y, c.size, 0.01f);
    EXPECT_NEAR(fit.BgTrans->scale().y, c.growth, 1e-4f);
    EXPECT_NEAR(screen().FromPixels(screen().viewport().min).y, screen().size().y, 0.01f);

    camera.Destroy();
    robot::RunFrames(1);
    EXPECT_EQ(screen().view(Space::kWorld).size(), screen().size());
  }
}

TEST_F(Aids, MovesAreInTheWorldNotInTheParent) {
  // The child starts at (2, 2) in the world. Moving it by (4, 6) gives (6, 8), setting x gives
  // (20, 8), and halved by the parent's scale that is (10, 4).
  Object& child = world_.SetScale(2).AddChild("child", {1, 1});
  ExtensionMethods::MoveBy(child, 4, 6);
  ExtensionMethods::SetX(child, 20);
  EXPECT_EQ(child.local_position(), Vec2(10, 4));
}

}  // namespace
}  // namespace tavrinel
