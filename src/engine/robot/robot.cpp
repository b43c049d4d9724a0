/*
 * Drives the engine from outside by feeding it input and running whole frames, so that the game
 * answers as it would to a player. Paths are matched against the shown objects of the scene, and a
 * tap is allowed only where the pointer lookup finds the wanted area on top. The waiting calls
 * look again after each frame, and failures are thrown with the reason found.
 */
#include "engine/robot/robot.h"

#include <filesystem>

#include "engine/engine.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace tavrinel::robot {
namespace {

// Counts 60 frames to the second and rounds, so 0.2 seconds makes 12 frames even if the product
// falls just short.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * 60)); }

// Compares the last name, then looks for the rest of the path among all ancestors, so a nearer
// namesake that does not fit is no obstacle to one higher up. Without a slash, `npos + 1` wraps to
// 0 and the whole path is the name.
bool IsAt(const Object& object, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (object.name != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  for (const Object* above = object.parent(); above; above = above->parent()) {
    if (IsAt(*above, path.substr(0, slash))) return true;
  }
  return false;
}

template <class T>
T* RunningIn(const Object& object) {
  // `Get` yields only the first component of the class; if that one is not running, the search
  // goes on in the children.
  if (T* found = object.Get<T>(); found && found->running()) return found;
  for (const auto& child : object.children()) {
    if (T* found = RunningIn<T>(*child)) return found;
  }
  return nullptr;
}

/// Where to tap, or else why a finger cannot.
struct Reach {
  // Means something only while `obstacle` is empty.
  Vec2 point{0, 0};
  std::string obstacle;
};

Reach ReachFor(const Object& object) {
  const PressArea* area = object.Get<PressArea>();
  if (!area || !area->running()) area = RunningIn<Button>(object);
  if (!area) return {.obstacle = "has no button"};
  const Vec2 point = CentreOf(*area);
  const PressArea* topmost = pointer().AreaAt(point);
  if (topmost == area) return {point};
  // Either nothing can be pressed at the centre, or the area itself does not take presses there;
  // otherwise something lies on top.
  if (!topmost || !area->Covers(point)) return {.obstacle = "is out of sight"};
  return {.obstacle = "is covered by " + topmost->object().name};
}

/// Of several objects at a path, the first within reach counts.
Reach ReachFor(std::string_view path) {
  Reach reach{.obstacle = "is not shown"};
  scene().FindIf([&](const Object& object) {
    if (IsAt(object, path)) reach = ReachFor(object);
    // Returning true ends the search. If no match is within reach, the reason of the last one
    // tried remains.
    return reach.obstacle.empty();
  });
  return reach;
}

}  // namespace

void RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) engine().Frame();
}

void Run(float seconds) { RunFrames(FramesIn(seconds)); }

bool RunUntil(const std::function<bool()>& done, float limit) {
  // Tests before the first frame and after the last: a limit of 1 second gives up to 60 frames and
  // 61 tests.
  for (int frames = FramesIn(limit); !done(); --frames) {
    if (frames <= 0) return false;
    engine().Frame();
  }
  return true;
}

Object* Shown(std::string_view path) {
  return scene().FindIf([path](const Object& object) { return IsAt(object, path); });
}

std::string TextOf(std::string_view path) {
  const Object* object = Shown(path);
  const Label* label = object ? RunningIn<Label>(*object) : nullptr;
  if (!label) throw Failure("no text is shown at " + std::string(path));
  return label->text();
}

bool CanTap(std::string_view path) { return ReachFor(path).obstacle.empty(); }

void Tap(std::string_view path) {
  const Reach reach = ReachFor(path);
  if (!reach.obstacle.empty()) throw Failure(std::string(path) + " " + reach.obstacle);
  TapAt(reach.point);
}

void TapWhenReady(std::string_view path, float limit) {
  constexpr int kFramesAtRest = 3;
  Vec2 last{0, 0};
  int still = 0;
  RunUntil(
      [&] {
        const Reach reach = ReachFor(path);
        const float moved = glm::distance(reach.point, std::exchange(last, reach.point));
        // Out of reach, or moved by a unit or more since the last look, starts the count afresh.
        still = reach.obstacle.empty() && moved < 1 ? still + 1 : 0;
        return still >= kFramesAtRest;
      },
      limit);
  // Also reached when time has run out: it then throws the present obstacle, or taps a button that
  // is within reach but still moving.
  Tap(path);
}

void TapAt(Vec2 point) {
  Press(point);
  Release();
}

Vec2 CentreOf(const PressArea& area) {
  const Object& object = area.object();
  return screen().ToScreen(object.space(), object.world().Point(area.box.centre()));
}

void Press(Vec2 point) {
  input().Press(point);
  engine().Frame();
}

void MoveTo(Vec2 point) {
  input().Move(point);
  engine().Frame();
}

void Release() {
  input().Release(input().pointer());
  engine().Frame();
}

void Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  // At least one move, so that even a drag of no length in time arrives at `to`. With 0.2 seconds
  // there are 12 moves, and 14 frames with the press and the release.
  const int frames = std::max(FramesIn(seconds), 1);
  for (int i = 1; i <= frames; ++i) {
    MoveTo(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }
  Release();
}

void PressEscape() {
  for (const bool down : {true, false}) {
    input().SetEscape(down);
    engine().Frame();
  }
}

void Resize(int width, int height) { screen().Resize(width, height); }

void Screenshot(const std::string& file) {
  // Made absolute first, since a bare file name has an empty parent path.
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  SavePng(CaptureFrame(), file);
}

void Screenshot(const std::string& file, int width, int height) {
  const Screen before = screen();
  Resize(width, height);
  Screenshot(file);
  screen() = before;
  // Runs the drawing preparations again, now for the restored shape.
  scene().BeforeDraw();
}

}  // namespace tavrinel::robot
