/*
 * Turns the scene tree into one frame of triangles. A walk down both roots hands each object a
 * copy of its parent's drawing state and notes the drawables that may be seen. These are sorted
 * and drawn through a canvas into one list, the wall and frame round the game are added after
 * them, and the painter then gets the whole list. The items point at the scene's own drawables and
 * are gathered anew for each frame.
 */
#include "engine/graphics/renderer.h"

#include <tuple>

#include "engine/graphics/pictures.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"

namespace tavrinel {
namespace {

/// A vine climbs the wall on either side of the frame.
void DrawVines(Canvas& canvas) {
  const Box game = screen().viewport();
  const Picture& vine = *pictures().Get("scenery/vine");
  const Vec2 size = glm::round(vine.size() * screen().density());
  const Patch* patch = canvas.PatchOf(vine, size);
  if (!patch) return;
  // Clears the widest band of the frame, which reaches 22 units from the game.
  const float gap = std::round(26 * screen().density());
  for (const float left : {game.min.x - gap - size.x, game.max.x + gap}) {
    for (Vec2 top{left, 0}; top.y < game.max.y; top.y += size.y) {
      canvas.Rect(patch, {top, top + size}, {}, {}, {{0, 1}, {1, 0}});
    }
  }
}

/// Dresses the window beside the game as a wall of planks, with a gilt frame round the game.
void DrawBars(Canvas& canvas) {
  const Vec2 window = screen().pixel_size();
  const Box game = screen().viewport();
  const float unit = screen().density();
  for (const Box& bar : {Box{{0, 0}, {game.min.x, window.y}}, Box{{game.max.x, 0}, window},
                         Box{{0, 0}, {window.x, game.min.y}}, Box{{0, game.max.y}, window}}) {
    if (bar.size().x <= 0 || bar.size().y <= 0) continue;
    // The same wall is drawn for each bar that has an area; the clip keeps it off the game and out
    // of the other bars.
    canvas.Begin({.clip = bar});
    const auto band = [&](float reach, std::uint32_t top, std::uint32_t bottom) {
      const float pixels = std::round(reach * unit);
      canvas.Rect(nullptr, {game.min - pixels, game.max + pixels}, Color::Hex(bottom),
                  Color::Hex(top));
    };
    const float plank = 132 * unit;
    // One plank makes up for the rounding down and one is spare: a margin of 300 pixels at density
    // 1 gives 2 + 2 planks, which reach 528 pixels out.
    const int planks = static_cast<int>(std::max(game.min.x, game.min.y) / plank) + 2;
    for (int i = planks; i > 0; --i) {
      const float shade = (i % 2 == 0 ? 0.9f : 1) / (0.8f + 0.2f * static_cast<float>(i));
      const Color light{shade, shade, shade};
      const float outer = std::round(static_cast<float>(i) * plank);
      const float inner = std::round(static_cast<float>(i - 1) * plank + 4 * unit);
      for (const auto& [from, to] : {std::pair{game.min.x - outer, game.min.x - inner},
                                     std::pair{game.max.x + inner, game.max.x + outer}}) {
        canvas.Rect(nullptr, {{from, 0}, {to, window.y}}, Color::Hex(0x5c3417) * light,
                    Color::Hex(0xa5662f) * light);
      }
    }
    // The widest goes first, as each band paints over the middle of the one before. Rings of 4,
    // 10, 5 and 3 units stay visible.
    band(22, 0x2a1405, 0x1a0c03);
    band(18, 0xd9995a, 0x8f5426);
    band(8, 0xffe873, 0xf5a315);
    band(3, 0x5a2d0c, 0x5a2d0c);
    if (game.min.x > 0) DrawVines(canvas);
  }
}

}  // namespace

Image Renderer::Capture() {
  Paint(true);
  return painter_.ReadBack();
}

void Renderer::Paint(bool exact) {
  scene().BeforeDraw();
  items_.clear();
  const Inheritance top{{screen().ToPixels(Space::kWorld), screen().viewport()}};
  Gather(scene().root(), top);
  Gather(scene().kept_root(), top);
  // No two items share a `place_in_tree`, so those of equal layer and order keep the order of the
  // tree even though this sort is not stable.
  std::ranges::sort(items_, {}, [](const Item& item) {
    return std::tuple(item.sort_layer, item.order, item.place_in_tree);
  });

  list_.vertices.clear();
  list_.batches.clear();
  atlas_.BeginFrame(exact);
  Canvas canvas(atlas_, list_);
  for (const Item& item : items_) {
    canvas.Begin(item.state);
    canvas.Place(item.drawable->object().world());
    item.drawable->Draw(canvas);
  }
  DrawBars(canvas);

  const Vec2 size = screen().pixel_size();
  painter_.Paint(list_, {static_cast<int>(size.x), static_cast<int>(size.y)});
}

void Renderer::Gather(const Object& object, Inheritance inherited) {
  DrawState& state = inherited.state;
  state.alpha *= object.alpha;
  // Returning here leaves out the children too.
  if (!object.shown() || state.alpha <= 0) return;
  inherited.sort_layer = object.own_sort_layer().value_or(inherited.sort_layer);
  if (const Space space = object.own_space().value_or(inherited.space); space != inherited.space) {
    // With a world zoom of 1, an interface object below a world one gets a scale of 1.65.
    const float scale = Screen::Convert({1, 0}, space, inherited.space).x;
    state.to_pixels = state.to_pixels * Affine{{scale, 0}, {0, scale}};
    inherited.space = space;
  }
  if (object.interpolated()) {
    // Its offset already holds the movement of those above it.
    const Vec2 smoothing = state.to_pixels.Vector(object.draw_offset());
    // Swaps the parent's smoothing for this object's own: with 3 pixels above and 5 here, the
    // origin moves by 2 more, not by 5.
    state.to_pixels.origin += smoothing - std::exchange(inherited.smoothing, smoothing);
  }

  const std::size_t first = items_.size();
  for (const auto& component : object.components()) {
    Drawable* drawable = component->running() ? component->AsDrawable() : nullptr;
    if (!drawable) continue;
    drawable->Affect(state);
    const std::optional<Box> box = drawable->bounds();
    if (box && !box->Transformed(state.to_pixels * object.world()).Overlaps(state.clip)) continue;
    items_.push_back(
        {inherited.sort_layer, drawable->order, static_cast<int>(items_.size()), drawable, {}});
  }
  // The state is handed out after the loop, so what a component does in `Affect` also reaches
  // drawables listed before it. The bounds test above sees just the changes made up to that point.
  for (std::size_t i = first; i < items_.size(); ++i) items_[i].state = state;

  for (const auto& child : object.children()) Gather(*child, inherited);
}

Image CaptureFrame() { return renderer().Capture(); }

}  // namespace tavrinel
