/*
 * Assembles the interface's widgets from objects, sprites, labels and buttons. Each Add function
 * hangs a new child on the parent and returns it, or the component that matters, for the caller to
 * go on with. Stretching plates go through AddPlate and pictures of a fixed proportion through
 * AddPicture, while the outlined lettering starts from OutlinedText. Later children are drawn
 * above earlier ones, so the order of the calls is part of the design.
 */
#include "scenes/kit/kit.h"

#include <array>

#include "board/state/object_names.h"
#include "engine/graphics/shapes.h"

namespace tavrinel::kit {
namespace {

struct Paint {
  // Completes the path of a button's picture, as in "ui/kit/button_red" or "ui/kit/round_cream".
  const char* name;
  /// The outline of lettering on it.
  Color ink;
};

/// By `Hue`.
constexpr std::array<Paint, 6> kPaints{{{"green", Color::Hex(0x14611c)},
                                        {"orange", Color::Hex(0x8f3a06)},
                                        {"blue", Color::Hex(0x0d3f94)},
                                        {"red", Color::Hex(0x7d0c28)},
                                        {"grey", Color::Hex(0x57514f)},
                                        {"cream", kInk}}};

// The hue's number is the index, so the rows of kPaints must keep the order of the enum: kRed is 3
// and finds the fourth row. A hue without a row makes at() throw.
const Paint& PaintOf(Hue hue) { return kPaints.at(static_cast<std::size_t>(hue)); }

TextStyle TextOn(Hue hue, float size, float width) {
  TextStyle style = OutlinedText(size, width);
  style.outline_color = style.shadow_color = PaintOf(hue).ink;
  return style;
}

Object& AddPlate(Object& parent, std::string name, std::string_view path, Vec2 position, Vec2 size,
                 Border border) {
  return AddSprite(parent, std::move(name), path, position).SetSliced(size, border).object();
}

// A label may have no bounds; a default box then stands in for them.
float WidthOf(const Label& label) { return label.bounds().value_or(Box{}).size().x; }

/// Puts a button's icon, text and price side by side about its middle.
void AddButtonFace(Object& button, const ButtonStyle& style) {
  // Everything is measured from the button's height. A 200 by 64 button with the price 50 and no
  // icon has type of about 30, keeps 75 for the price and 32 for the round ends, and leaves the
  // text 93.
  const float type_size = style.size.y * 0.47f;
  const float icon_room = style.icon.empty() ? 0 : type_size * 1.4f;
  const std::string price = style.price > 0 ? std::to_string(style.price) : "";
  const float price_room =
      price.empty() ? 0 : type_size * (1.45f + 0.52f * static_cast<float>(price.size()));
  const float text_room = style.size.x - style.size.y * 0.5f - icon_room - price_room;

  Object& face = button.AddChild("face", {0, style.size.y * 0.06f});
  // The text is a child of the button, not of the face, so the face's offset is added by hand. It
  // moves right by half the icon's room and left by half the price's, which centres the whole
  // group.
  Label& text = AddLabel(button, "text", style.text, TextOn(style.hue, type_size, text_room),
                         face.local_position() + Vec2{(icon_room - price_room) / 2, 0});
  if (icon_room == 0 && price_room == 0) return;

  // The text may be narrower than its room, so icon and price are placed by its measured width and
  // stay close to it. The face lies at x 0, so the text's x holds there too.
  const float half_text = WidthOf(text) / 2;
  const float middle = text.object().local_position().x;
  if (icon_room > 0) {
    AddIcon(face, style.icon, {middle - half_text - icon_room * 0.55f, 0}, type_size * 1.2f);
  }
  if (price_room > 0) {
    // The amount's origin lies between coin and number. At 1.4 type sizes past the text, the
    // coin's near edge is still about 0.2 of a type size away from it.
    Object& amount =
        AddCoinAmount(face, "price", {middle + half_text + type_size * 1.4f, 0}, price, type_size);
    // Replaces the general outline with the button's own ink. A width of 0 lets the number keep
    // its full size, since room for its digits was set aside above.
    amount.Child(names::kCoinAmount)->Get<Label>()->style =
        LeftAligned(TextOn(style.hue, type_size, 0));
  }
}

}  // namespace

TextStyle BodyText(float size, float width) {
  // Without a width there is nothing to wrap to, so 0 turns wrapping off.
  return {.size = size, .color = Color::Hex(0x7a4018), .width = width, .wrap = width > 0};
}

TextStyle OutlinedText(float size, float width) {
  // Outline and shadow grow with the type: size 36 has an outline of 3 and a shadow 2 below.
  return {.size = size, .outline = 1 + size / 18, .shadow = {0, -size / 18}, .width = width};
}

TextStyle GoldText(float size, float width) {
  TextStyle style = OutlinedText(size, width);
  style.color = Color::Hex(0xfff7a8);
  style.bottom_color = Color::Hex(0xffb014);
  return style;
}

TextStyle LeftAligned(TextStyle style) {
  style.align = Align::kLeft;
  return style;
}

Object& AddLayer(Object& parent, std::string name, int sort_layer) {
  return parent.AddChild(std::move(name)).SetSpace(Space::kInterface).SetSortLayer(sort_layer);
}

Object& AddDimmer(Object& parent, std::string name, int sort_layer) {
  Object& dimmer = AddLayer(parent, std::move(name), sort_layer).SetActive(false);
  dimmer.Add<Popup>(Popup::Motion::kFade);
  dimmer.Add<Rectangle>(kWholeScreen, Color::Hex(0x1c1030, 0.62f));
  dimmer.Add<PressArea>(kWholeScreen);
  return dimmer;
}

Object& AddPanel(Object& parent, std::string name, const PanelStyle& style) {
  Object& panel = AddLayer(parent, std::move(name), style.sort_layer).SetActive(false);
  panel.Add<Popup>();
  panel.Add<PressArea>(kWholeScreen);
  // The dimmer comes out of AddDimmer hidden and is switched on at once; as the panel's child it
  // still appears only with the panel. It shares the panel's sort layer, so it must be added
  // before the frame to lie beneath it.
  if (style.dimmed) AddDimmer(panel, "dimmer", style.sort_layer).SetActive(true);

  // The origin is the centre, so half the size is the top right corner: (200, 220) for a 400 by
  // 440 panel, which puts the close button at (186, 204).
  const Vec2 corner = style.size / 2.0f;
  AddPlate(panel, "frame", "ui/kit/panel", {0, 0}, style.size, Border::All(56));
  AddSprite(panel, "ribbon", "ui/kit/ribbon", {0, corner.y - 12});
  AddLabel(panel, "heading", style.heading, TextOn(Hue::kRed, 33, 236), {0, corner.y - 3});
  if (style.on_close) {
    AddSprite(panel, "close", "ui/kit/close", corner - Vec2{14, 16})
        .object()
        .Add<Button>(Vec2{56, 56}, style.on_close);
  }
  return panel;
}

Object& AddInset(Object& parent, std::string name, Vec2 position, Vec2 size) {
  return AddPlate(parent, std::move(name), "ui/kit/inset", position, size, Border::All(22));
}

Object& AddCard(Object& parent, std::string name, Vec2 position, Vec2 size, bool gold) {
  return AddPlate(parent, std::move(name), gold ? "ui/kit/card_gold" : "ui/kit/card", position,
                  size, Border::All(20));
}

Object& AddPlank(Object& parent, std::string name, Vec2 position, Vec2 size) {
  return AddPlate(parent, std::move(name), "ui/kit/plank", position, size, Border::All(22));
}

Object& AddPill(Object& parent, std::string name, Vec2 position, float width) {
  return AddPlate(parent, std::move(name), "ui/kit/pill", position, {width, 40}, Border::Sides(22));
}

Object& AddPicture(Object& parent, std::string name, std::string_view path, Vec2 position,
                   float size) {
  Sprite& sprite = AddSprite(parent, std::move(name), path, position);
  const Vec2 own = sprite.size();
  // A 200 by 100 picture asked for at 50 becomes 50 by 25. The 1.0 keeps the divisor above zero
  // for a sprite without a size.
  return sprite.SetSize(own * size / std::max({own.x, own.y, 1.0f})).object();
}

Object& AddIcon(Object& parent, std::string_view icon, Vec2 position, float size) {
  const std::string name(icon);
  return AddSprite(parent, name, "ui/icons/" + name, position).SetSize({size, size}).object();
}

Object& AddRays(Object& parent, Vec2 position, float size) {
  Object& rays = AddPicture(parent, "rays", "ui/kit/rays", position, size);
  rays.Add<IdleMotion>(Idle{.spin = -14});
  return rays;
}

Object& AddIllustration(Object& parent, std::string_view path, Vec2 position, float size) {
  // The rays go in first to lie behind the picture, and reach beyond it: 217 across for a picture
  // of 140.
  AddRays(parent, position, size * 1.55f);
  Object& picture = AddPicture(parent, std::string(names::kIllustration), path, position, size);
  picture.Add<IdleMotion>(Idle{.period = 2.6f, .drift = {0, 3}});
  return picture;
}

Object& AddTextButton(Object& parent, std::string name, Vec2 position, const ButtonStyle& style,
                      Action on_click) {
  constexpr float kDrawnHeight = 64;
  Object& button = parent.AddChild(std::move(name), position);
  button.Add<Button>(style.size, std::move(on_click));
  // Scaled to the height and stretched only sideways, so that the ends stay round.
  const float scale = style.size.y / kDrawnHeight;
  // For a 200 by 48 button the scale is 0.75: the plate is sliced at about 267 by 64 and then
  // shrunk to fit. Only the plate is scaled, so the face can be laid out in the button's own
  // units.
  AddPlate(button, "plate", std::string("ui/kit/button_") + PaintOf(style.hue).name, {0, 0},
           style.size / scale, Border::Sides(30))
      .SetScale(scale);
  AddButtonFace(button, style);
  return button;
}

Object& AddIconButton(Object& parent, std::string name, Vec2 position, std::string_view icon,
                      Hue hue, Action on_click, float size) {
  Object& button = AddPicture(parent, std::move(name),
                              std::string("ui/kit/round_") + PaintOf(hue).name, position, size);
  button.Add<Button>(Vec2{size, size}, std::move(on_click));
  // AddIcon names the object after its picture; renaming it lets callers find "icon" whatever it
  // shows. At size 64 the icon is about 36 across, or 44 on cream.
  AddIcon(button, icon, {0, 0}, size * (hue == Hue::kCream ? 0.68f : 0.56f)).name = "icon";
  return button;
}

Object& AddCoinAmount(Object& parent, std::string name, Vec2 position, std::string_view amount,
                      float size) {
  Object& group = parent.AddChild(std::move(name), position);
  AddIcon(group, "coin", {-size * 0.62f, 0}, size * 1.15f);
  AddLabel(group, std::string(names::kCoinAmount), amount, LeftAligned(OutlinedText(size)),
           {size * 0.08f, 0});
  return group;
}

Label& AddBadge(Object& parent, std::string name, Vec2 position) {
  Object& badge = AddSprite(parent, std::move(name), "ui/kit/badge", position).object();
  return badge.Add<Label>("", TextStyle{.size = 18, .width = 20});
}

ProgressBar& AddBar(Object& parent, std::string name, Vec2 position, float width, bool green) {
  Object& track = AddPlate(parent, std::move(name), "ui/kit/bar_track", position, {width, 24},
                           Border::Sides(13));
  // The filling is 6 narrower and 6 lower than the track, which leaves a rim of 3 all round.
  Sprite& filling = AddSprite(track, "filling", green ? "ui/kit/bar_green" : "ui/kit/bar_gold")
                        .SetSliced({width - 6, 18}, Border::Sides(10));
  return track.Add<ProgressBar>(filling);
}

}  // namespace tavrinel::kit
