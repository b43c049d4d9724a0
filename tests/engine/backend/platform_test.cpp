/*
 * Checks which addresses a Platform opens and how many frames a FramePacer hands out.
 */
#include "engine/backend/platform.h"

#include <gmock/gmock.h>

#include "engine/backend/frame_pacer.h"

namespace tavrinel {
namespace {

TEST(Platform, OpensOnlyWebAndStoreAddresses) {
  Platform device;
  for (const char* url : {"https://example.com/?a=1&b=$(x)", "file:///etc/passwd", "--help", "",
                          "https://a\nb", "market://details?id=a"}) {
    device.OpenUrl(url);
  }
  EXPECT_THAT(device.opened_urls(),
              testing::ElementsAre("https://example.com/?a=1&b=$(x)", "market://details?id=a"));
}

TEST(FramePacer, PlaysSixtyFramesASecondOnAnyDisplayAndDropsAStall) {
  for (const int refresh_rate : {24, 50, 60, 75, 144}) {
    FramePacer pacer;
    int frames = 0;
    // Ten seconds of refreshes should give about 600 frames at each rate. The jump to second 100
    // then gives one frame, not the 5,400 that 90 seconds would hold.
    for (int i = 0; i < 10 * refresh_rate; ++i) frames += pacer.TakeFrames(1.0 * i / refresh_rate);
    EXPECT_NEAR(frames, 600, 2) << refresh_rate;
    EXPECT_EQ(pacer.TakeFrames(100), 1);
  }
}

}  // namespace
}  // namespace tavrinel
