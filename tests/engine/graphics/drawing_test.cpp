/*
 * Builds small scenes and checks what comes of them: pixels of a captured frame, the renderer's
 * list of batches and vertices, or the bytes its atlas holds. The fixture makes one play unit one
 * pixel, so expected places and colours can be worked out by hand. Other tests start from encoded
 * bytes or files and expect a decoded picture or a refusal. Many tests change one scene step by
 * step, so a later expectation rests on the steps before it.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/software_painter.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/visibility.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "support/empty_scene.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace tavrinel {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr Pixel kBlackPixel{0, 0, 0, 255}, kRedPixel{255, 0, 0, 255}, kGreenPixel{0, 255, 0, 255},
    kBluePixel{0, 0, 255, 255};

/// A picture whose pixels `paint` gives, all opaque.
template <class Paint>
PictureRef MakePicture(int side, const Paint& paint) {
  Image image(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) image.at(x, y) = paint(x, y);
  }
  // The trip through JPEG can shift colours a little, so tests compare such pictures by threshold
  // or tolerance.
  return DecodePicture(EncodeJpeg(image));
}

/// One pixel to a play unit.
class Drawing : public EmptySceneTest {
 protected:
  Drawing() : EmptySceneTest({.width = 792, .height = 1320}) {}

  // Play units start in the middle and run upwards, frame pixels start at the top left and run
  // down: (0, 203) reads pixel (396, 457).
  static Pixel At(const Image& frame, int x, int y) { return frame.at(396 + x, 660 - y); }
  // Each call captures a new frame. To read many points of one picture, capture it once and use
  // the overload above.
  static Pixel At(int x, int y) { return At(CaptureFrame(), x, y); }
  static Rectangle& Square(Object& parent, Color color, int order = 0) {
    return parent.AddChild("square").Add<Rectangle>(Vec2{100, 100}, color, order);
  }
};

TEST(Screen, FitsAnyWindowAndMapsItsPixels) {
  // The width stands for 792 units and the height follows the window within limits. 1080 by 1920
  // gives 1920 * 792 / 1080 = 1408. 1080 by 2400 would give 1760, is held at 1740 and keeps bars
  // of 13 and 14 pixels. 1920 by 1080 is too low for its width, so 1320 units fill the height and
  // take only 648 pixels across, from 636 to 1284.
  const struct {
    int width, height;
    float logical_height;
    Box viewport;
  } cases[] = {
      {480, 800, 1320, {{0, 0}, {480, 800}}},
      {1080, 1920, 1408, {{0, 0}, {1080, 1920}}},
      {1080, 2400, 1740, {{0, 13}, {1080, 2386}}},
      {1920, 1080, 1320, {{636, 0}, {1284, 1080}}},
  };
  for (const auto& c : cases) {
    Screen fitted;
    fitted.Resize(c.width, c.height);
    EXPECT_FLOAT_EQ(fitted.size().y, c.logical_height);
    EXPECT_EQ(fitted.viewport(), c.viewport) << c.width << "x" << c.height;
    // Pixel rows run down and units run up, so the corner with the smallest pixel y is the one at
    // size().
    const Vec2 top_right = fitted.FromPixels({c.viewport.max.x, c.viewport.min.y});
    EXPECT_LT(glm::distance(top_right, fitted.size()), 0.01f);
    EXPECT_NEAR(fitted.FromScreen(Space::kInterface, top_right).x, 240, 0.01f);
  }
}

TEST_F(Drawing, GoesBySortLayerThenOrderThenTreeAcrossBothSpaces) {
  Rectangle& red = Square(world_, kRed);
  Rectangle& green = Square(interface_, kGreen);
  EXPECT_EQ(At(0, 0), kGreenPixel);
  red.order = 1;
  EXPECT_EQ(At(0, 0), kRedPixel);
  // 480 interface units span the 792 pixels, so the green square reaches 50 * 1.65 = 82 pixels
  // from the middle and the red one only 50.
  EXPECT_EQ(At(70, 0), kGreenPixel) << "interface units are the larger";
  // A higher sort layer outweighs the higher order that the red square still has.
  interface_.SetSortLayer(1);
  EXPECT_EQ(At(0, 0), kGreenPixel);
  green.SetEnabled(false);
  EXPECT_EQ(At(0, 0), kRedPixel);
}

TEST_F(Drawing, HandsDownOpacityAndClipsAndAddsLight) {
  Square(world_, kBlue);
  Object& group = world_.AddChild("group");
  group.alpha = 0.5f;
  group.Add<ClipBox>(Vec2{40, 40});
  Rectangle& red = Square(group, kRed);
  // Half of 255 rounds to 128 for red and leaves 127 of the blue below. The half comes from the
  // group, as the square's own alpha is untouched.
  EXPECT_EQ(At(0, 0), (Pixel{128, 0, 127, 255}));
  // The clip of 40 units ends 20 from the middle, so the red square is cut off here though it
  // reaches to 50.
  EXPECT_EQ(At(30, 0), kBluePixel);
  // Added light leaves what lies below at full strength: blue stays 255 and red still gains its
  // 128.
  red.additive = true;
  EXPECT_EQ(At(0, 0), (Pixel{128, 0, 255, 255}));
}

TEST_F(Drawing, MovesWhatStepsEvenlyFromFrameToFrame) {
  struct Stepper : Component {
    void FixedUpdate() override { object().SetPosition(object().position() + Vec2{12, 0}); }
  };
  Object& mover = Square(world_, kRed).object();
  mover.Add<Stepper>();
  // Without this the square would be drawn where its last step left it and move by 12 or not at
  // all. Five steps of 12 fall on six frames, so an even motion is 10 a frame.
  mover.SetInterpolated(true);
  robot::RunFrames(4);
  const auto drawn_x = [] {
    robot::RunFrames(1);
    renderer().Draw();
    return renderer().list().vertices.front().position.x;
  };
  float last = drawn_x();
  for (int i = 0; i < 7; ++i) {
    const float x = drawn_x();
    EXPECT_NEAR(x - std::exchange(last, x), 10, 0.01f);
  }
}

TEST_F(Drawing, SlicesTilesFlipsAndFillsSprites) {
  // Sixteen dark columns, then white.
  const PictureRef picture = MakePicture(64, [](int x, int) {
    return x < 16 ? kBlackPixel : Pixel{255, 255, 255, 255};
  });
  Square(world_, kRed).size = kWholeScreen;
  // The pivot puts the sprite's left edge at x = 0, so the first four samples, -56 to -8, show the
  // background.
  Sprite& sprite = world_.AddChild("s").Add<Sprite>().SetPicture(picture).SetPivot({0, 0.5f});
  // What shows at every sixteenth unit from -56 to 120: dark, white or the background.
  const auto strip = [] {
    const Image frame = CaptureFrame();
    std::string seen;
    for (int x = -56; x <= 120; x += 16) {
      const Pixel pixel = At(frame, x, 0);
      seen += pixel == kRedPixel ? '.' : pixel.g < 128 ? 'd' : 'w';
    }
    return seen;
  };
  EXPECT_EQ(strip(), "....dwww....");
  // The flip turns the sprite about its pivot: it now covers -64 to 0 with the dark columns next
  // to the pivot.
  sprite.flip_x = true;
  EXPECT_EQ(strip(), "wwwd........");
  // Twice the width stretches the dark part to 32 units, which takes in the samples at 8 and 24.
  sprite.SetFlipX(false).SetSize({128, 64});
  EXPECT_EQ(strip(), "....ddwwwwww");
  // The border of 20 holds all sixteen dark columns and keeps its size, so only white is stretched
  // and the sample at 24 turns white.
  sprite.border = Border::All(20);
  EXPECT_EQ(strip(), "....dwwwwwww");
  // Tiles repeat the whole picture every 64 units, so dark returns at 72.
  sprite.tiled = true;
  EXPECT_EQ(strip(), "....dwwwdwww");
  // Three quarters of 128 units end at 96: the sample at 88 still shows and the one at 104 does
  // not.
  sprite.fill.x = 0.75f;
  EXPECT_EQ(strip(), "....dwwwdw..");
}

TEST_F(Drawing, ShrinksFineDetailToItsMeanWithoutAliasing) {
  const PictureRef stripes = MakePicture(256, [](int x, int) {
    return x % 4 < 2 ? kBlackPixel : Pixel{255, 255, 255, 255};
  });
  // About seven texels fall on each unit while the stripes repeat every four. Picking single
  // texels would give bands of black and white, and only an average stays near 128.
  world_.AddChild("s").Add<Sprite>().SetPicture(stripes).SetSize({37, 37});
  const Image frame = CaptureFrame();
  for (int x = -15; x < 15; ++x) EXPECT_NEAR(At(frame, x, 0).g, 128, 12) << x;
}

TEST_F(Drawing, LeavesNoDarkFringeOnAnEnlargedPicture) {
  Square(world_, Color{}).size = kWholeScreen;
  AddSprite(world_, "white sparkle", "ui/kit/sparkle").object().SetScale(9).SetLocalRotation(20);
  const Image frame = CaptureFrame();
  // More than one batch shows that the sparkle was drawn at all, since a missing picture would
  // leave the screen just as white.
  EXPECT_GT(renderer().list().batches.size(), 1u);
  EXPECT_GE(std::ranges::min(frame.pixels, {}, &Pixel::r).r, 250);
}

TEST_F(Drawing, FillsAHollowPolygonAndStrokesLines) {
  world_.AddChild("u").Add<Polygon>(
      std::vector<Vec2>{
          {-90, 90}, {-30, 90}, {-30, 0}, {30, 0}, {30, 90}, {90, 90}, {90, -90}, {-90, -90}},
      kGreen);
  Line& line = world_.AddChild("line", {50, 50}).Add<Line>(10);
  line.color = kRed;
  // The line follows the places of these two objects. Its own object's offset of (50, 50) must not
  // move it, so it covers y from 195 to 205.
  line.through = {world_.AddChild("a", {-200, 200}), world_.AddChild("b", {200, 200})};
  const Image frame = CaptureFrame();
  EXPECT_EQ(At(frame, -60, 60), kGreenPixel);
  EXPECT_EQ(At(frame, 60, 60), kGreenPixel);
  EXPECT_EQ(At(frame, 0, 60), kBlackPixel);
  EXPECT_EQ(At(frame, 0, 203), kRedPixel);
  EXPECT_EQ(At(frame, 0, 208), kBlackPixel);
}

TEST_F(Drawing, BatchesABoardAndSkipsWhatIsOffScreen) {
  for (int row = 0; row < 200; ++row) {
    AddSprite(world_, "b", "bubbles/bubble_" + std::to_string(row % 6 + 1), Vec2(0, 100 * row));
  }
  EXPECT_EQ(renderer().atlas().bytes(), 0u) << "nothing is read before it is drawn";
  renderer().Draw();
  ASSERT_EQ(renderer().list().batches.size(), 1u);
  // Sprites stand 100 units apart from the middle upwards and the screen ends at 660, so those at
  // 0 to 600 remain, with six vertices each. Six different pictures still share one batch.
  EXPECT_EQ(renderer().list().batches[0].count, 7 * 6);
}

TEST_F(Drawing, KeepsToItsMemoryBudgetAndReadsEvictedPicturesAgain) {
  Sprite& sprite = AddSprite(world_, "s", "bubbles/bubble_1");
  const Pixel before = At(0, 20);
  const PictureRef bubble = sprite.picture();
  // At four bytes a pixel each copy takes 9 MB, so ten of them would come to 90 MB and cannot all
  // stay within the limit checked below.
  const std::string large = EncodeJpeg(Image(1500, 1500));
  for (int i = 0; i < 10; ++i) {
    sprite.SetPicture(DecodePicture(large));
    renderer().Draw();
  }
  EXPECT_LT(renderer().atlas().bytes(), 66u << 20);
  // The picture kept from the start must give the same pixel again, whether or not the atlas
  // dropped it in between.
  sprite.SetPicture(bubble);
  EXPECT_EQ(At(0, 20), before);
}

TEST_F(Drawing, ReadsPicturesAndTheirOtherSizesAheadWithoutHoldingUpAFrame) {
  Atlas& atlas = renderer().atlas();
  const auto read_ahead = [&] {
    while (atlas.Preload(1)) continue;
  };
  pictures().Preload("scenery/land_");
  read_ahead();
  const std::size_t preloaded = atlas.bytes();
  const Sprite& land = AddSprite(world_, "land", "scenery/land_day");
  renderer().Draw();
  EXPECT_EQ(atlas.bytes(), preloaded) << "drawing had to read it";

  // Tells which size the atlas serves at this scale: the full 792 columns or the copy of half that
  // width.
  const auto width_drawn_from = [&] { return atlas.PatchOf(*land.picture(), 0.4f)->size.x; };
  land.object().SetScale(0.4f);
  // Drawing alone never makes the smaller copy, however often it runs. The full size stands in
  // until the reading ahead has caught up.
  for (int i = 0; i < 20; ++i) renderer().Draw();
  EXPECT_EQ(width_drawn_from(), 792);
  read_ahead();
  EXPECT_EQ(width_drawn_from(), 396);
}

TEST_F(Drawing, RepaintsOnlyWhatChangedAndLeavesNoTrace) {
  Square(world_, kBlue).size = kWholeScreen;
  Object& mover = Square(world_, kRed).object();
  Damage damage;
  // Find compares the list with the one it was given last, so the first call reports the whole
  // screen and a second one without changes reports nothing.
  const auto damaged_area = [&] {
    renderer().Draw();
    float area = 0;
    for (const Box& box : damage.Find(renderer().list(), {792, 1320}))
      area += box.size().x * box.size().y;
    return area;
  };
  EXPECT_EQ(damaged_area(), 792 * 1320);
  EXPECT_EQ(damaged_area(), 0);
  for (const Vec2& place : {Vec2{37, 11}, Vec2{-390, 650}, Vec2{390, -650}}) {
    mover.SetPosition(place).SetLocalRotation(place.x);
    // Both the old and the new place need painting. A turned square of 100 needs a box of at most
    // 142 a side, so two take about 40,000.
    EXPECT_LT(damaged_area(), 60'000);
    // This painter has no earlier frame to build on, so equal pixels mean that nothing of the
    // square's last place is left behind.
    SoftwarePainter fresh;
    fresh.Paint(renderer().list(), {792, 1320});
    EXPECT_TRUE(fresh.frame().pixels == CaptureFrame().pixels);
  }
}

TEST_F(Drawing, LogsAMissingPictureOnceAndDrawsNothing) {
  int lines = 0;
  SetLogListener([&](LogLevel, std::string_view) { ++lines; });
  AddSprite(world_, "a", "no/such").SetSize({50, 50});
  AddSprite(world_, "b", "no/such");
  AddSprite(world_, "c", "bubbles/bubble_1", {200, 0});
  EXPECT_EQ(At(0, 0), kBlackPixel);
  EXPECT_EQ(At(0, 0), kBlackPixel);
  // The listener refers to a local variable and has to go before the test ends.
  SetLogListener({});
  // Two sprites share the missing name and two frames were drawn, yet one line is logged.
  EXPECT_EQ(lines, 1);
  EXPECT_THAT(pictures().missing(), testing::ElementsAre("no/such"));
}

TEST(PictureBytes, RefusesWhatIsNoPictureOrTooLarge) {
  const std::string jpeg = EncodeJpeg(Image(40, 30));
  ASSERT_TRUE(DecodePicture(jpeg));
  EXPECT_EQ(DecodePicture(jpeg)->size(), Vec2(40, 30));
  // One pixel more than the largest side of 4096 is enough for a refusal.
  EXPECT_FALSE(DecodePicture(EncodeJpeg(Image(4097, 8))));
  for (const char* junk : {"", "\xff\xd8", "\x89PNG", "<html>not found</html>"}) {
    EXPECT_FALSE(DecodePicture(junk));
  }
  EXPECT_FALSE(DecodePicture(jpeg.substr(0, 170)));
}

TEST(PictureBytes, ABrokenPngIsRefusedWithoutALineOfTheLibrarysOwn) {
  const TempDir dir;
  // Noise hardly shrinks, which keeps the pixel data long enough for the cuts made below. The
  // fixed seed gives the same file in each run.
  Image noise(64, 64);
  std::uint32_t seed = 1;
  for (Pixel& p : noise.pixels) {
    seed = seed * 1664525 + 1013904223;
    p = {static_cast<std::uint8_t>(seed >> 24), static_cast<std::uint8_t>(seed >> 16),
         static_cast<std::uint8_t>(seed >> 8), 255};
  }
  SavePng(noise, dir.path() / "noise.png");
  const std::string png = *ReadFile(dir.path() / "noise.png");
  const std::size_t pixels = png.find("IDAT") + 4;
  std::string changed = png;
  // One flipped bit in the compressed pixels is enough to make the whole picture refused.
  changed[pixels + 100] ^= 1;
  // A damaged note beside the pixels is only worth a warning.
  std::string noted = png;
  // Byte 33 is where the header chunk ends: 8 bytes of signature and 25 of chunk. The explicit
  // length of 16 is needed because the text contains zero bytes.
  noted.insert(33, std::string("\0\0\0\4tEXta\0bc\0\0\0\0", 16));

  for (const auto& [bytes, sound] :
       {std::pair{png.substr(0, pixels + 200), false}, {changed, false}, {noted, true}}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(DecodePicture(bytes) != nullptr, sound);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
  ASSERT_TRUE(DecodePicture(png));
  EXPECT_EQ(DecodePicture(png)->size(), Vec2(64, 64));
}

TEST(PictureFiles, OnlyARegularFileWithinTheLimitsOfADownloadIsRead) {
  const TempDir dir;
  const std::string jpeg = EncodeJpeg(Image(40, 30));
  const std::string good = dir.Write("good.jpg", jpeg);
  const std::string pipe = dir.path() / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Past the limit on bytes, though the picture itself is small.
  const std::size_t limit = WebLimits{}.max_bytes;
  // The zeros after the picture bring the file to exactly one byte over the limit.
  const std::string padded =
      dir.Write("padded.jpg", jpeg + std::string(limit - jpeg.size() + 1, '\0'));
  const std::string wide = dir.Write("wide.jpg", EncodeJpeg(Image(4097, 2)));

  // A pipe that nobody writes to would keep a reader waiting until this gives up on it.
  std::thread writer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // With no reader waiting, a non-blocking open for writing fails at once, so this thread cannot
    // hang either.
    close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
  });
  const std::pair<std::string, std::string> refused[] = {
      {pipe, "no regular file"},
      {"/dev/zero", "no regular file"},
      {dir.path().string(), "no regular file"},
      {(dir.path() / "missing.jpg").string(), "cannot be read"},
      {padded, "is larger than"},
      {wide, "no picture of at most 4096 pixels a side"}};
  for (const auto& [file, why] : refused) {
    // A new capture for each file keeps one refusal's message from passing for another's.
    const LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(LoadPictureFile(file)) << file;
    // The bound is half the writer's delay, so a load that waited for the pipe fails here instead
    // of stalling the test.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250)) << file;
    EXPECT_TRUE(log.Has(fmt::format("The picture {} is left out: ", file)) && log.Has(why)) << file;
  }
  writer.join();

  const LogCapture log;
  // An empty name means no picture was asked for: nothing is loaded and nothing is logged.
  EXPECT_FALSE(LoadPictureFile(""));
  ASSERT_TRUE(LoadPictureFile(good));
  EXPECT_EQ(LoadPictureFile(good)->size(), Vec2(40, 30));
  EXPECT_FALSE(log.Has("left out"));
}

TEST(PictureFiles, ALargePictureIsHalvedAsItIsReadAndOneFileIsReadOnceWhileInUse) {
  const TempDir dir;
  const std::string file = dir.path() / "face.png";
  SavePng(Image(1024, 600), file);
  const PictureRef face = LoadPictureFile(file);
  ASSERT_TRUE(face);
  // 1024 by 600 is halved twice, to 512 by 300 and then 256 by 150.
  EXPECT_EQ(face->size(), Vec2(256, 150));
  // The same object comes back because `face` still holds the first one.
  EXPECT_EQ(LoadPictureFile(file).get(), face.get()) << "the file's second reader";

  // A file that changes is read again.
  std::filesystem::remove(file);
  SavePng(Image(40, 30), file);
  ASSERT_TRUE(LoadPictureFile(file));
  // `face` is still in use here, so being held does not keep an outdated picture in place of the
  // new file.
  EXPECT_EQ(LoadPictureFile(file)->size(), Vec2(40, 30));
}

TEST_F(Drawing, ParticlesFlyLiveOutTheirLivesAndTakeTheirObjectAlong) {
  Particles& fountain = AddParticles(world_, "fountain",
                                     {.pictures = {"bubbles/bubble_1"},
                                      .rate = 10,
                                      .loop = true,
                                      .life = 1,
                                      .direction = 90,
                                      .speed = 100,
                                      .size = 10,
                                      .alpha_over_life = {}})
                            .DestroyWhenDone();
  const Ref<Object> holder = fountain.object();
  const auto alive = [] {
    renderer().Draw();
    return renderer().list().vertices.size() / 6;
  };
  robot::Run(5.05f);
  // Ten a second that live one second make ten alive, aged 0.05 to 0.95 seconds.
  EXPECT_EQ(alive(), 10u);
  // At 100 units a second the oldest has risen 95, and its first corner lies half its size of 10
  // lower. List positions run downwards from the top.
  EXPECT_NEAR(renderer().list().vertices[0].position.y, 660 - 95 + 5, 0.1f) << "the oldest";
  fountain.Stop();
  robot::Run(0.5f);
  // Stopping ends new particles only. Those younger than half a second are still alive.
  EXPECT_EQ(alive(), 5u);
  robot::Run(0.6f);
  // The youngest is gone after one second, the object goes with it, and the reference turns false.
  EXPECT_FALSE(holder);
}

TEST_F(Drawing, TellsWhenSomethingComesAndGoesWithoutDrawing) {
  std::vector<bool> notices;
  Object& watched = interface_.AddChild("watched", {0, 460});
  watched.Add<Visibility>(Vec2{100, 100}, [&](bool visible) { notices.push_back(visible); });
  // The screen reaches 400 interface units up and the square 50 from its middle. At 460 it is
  // outside, at 440 its lower edge is at 390 and shows. Only changes are told: nothing for the
  // hidden start, the move from 440 to 0 or the destruction.
  for (const float y : {460.0f, 440.0f, 0.0f, -460.0f, 0.0f}) {
    watched.SetPosition({0, y});
    robot::RunFrames(1);
  }
  watched.Destroy();
  EXPECT_THAT(notices, testing::ElementsAre(true, false, true));
}

}  // namespace
}  // namespace tavrinel
