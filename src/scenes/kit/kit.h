#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "board/state/sort_layers.h"
#include "engine/graphics/sprite.h"
#include "engine/widgets/anchor.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "ui/idle_motion.h"
#include "ui/popup.h"

/// The house style of the interface. All lengths are interface units, and whatever is added later
/// is drawn above what was added before.
namespace tavrinel::kit {

using Action = std::function<void()>;

/// The banner covers this much of the bottom of the screen.
inline constexpr float kBannerHeight = 43;

inline constexpr Color kInk = Color::Hex(0x5a2d0c);

/// Green goes ahead, orange is the other choice, blue is neutral, red leaves, grey is unavailable.
/// Only text buttons come in grey, and only round ones in cream, which suits the coloured icons.
enum class Hue { kGreen, kOrange, kBlue, kRed, kGrey, kCream };

// Lettering. With a `width` the text shrinks to fit it; body text wraps first.

/// Brown, for sentences on cream.
TextStyle BodyText(float size = 24, float width = 0);
/// White with a dark outline, legible on anything.
TextStyle OutlinedText(float size = 28, float width = 0);
/// Gold with a dark outline, for scores and prizes.
TextStyle GoldText(float size = 36, float width = 0);
TextStyle LeftAligned(TextStyle style);

// Layers and panels.

/// An empty child in interface units, at the centre of the screen.
Object& AddLayer(Object& parent, std::string name, int sort_layer);

/// A hidden veil that swallows presses, just beneath the panels. See `ShowPanel` and `HidePanel`.
Object& AddDimmer(Object& parent, std::string name, int sort_layer = kSortPanels - 1);

struct PanelStyle {
  std::string_view heading;
  /// The frame takes 22 of each side, and the ribbon 50 of the top.
  Vec2 size{400, 440};
  /// Gives it a button named "close".
  Action on_close;
  /// Gives it a dimmer of its own.
  bool dimmed = false;
  int sort_layer = kSortPanels;
};

/// A hidden framed panel whose origin is its centre and whose label "heading" is on a ribbon. It
/// swallows every press on the screen that misses its buttons. See `ShowPanel` and `HidePanel`.
Object& AddPanel(Object& parent, std::string name, const PanelStyle& style);

// Plates that stretch to any size.

/// A sunken well.
Object& AddInset(Object& parent, std::string name, Vec2 position, Vec2 size);
/// A raised card, white or gold.
Object& AddCard(Object& parent, std::string name, Vec2 position, Vec2 size, bool gold = false);
Object& AddPlank(Object& parent, std::string name, Vec2 position, Vec2 size);
/// A cream capsule, 40 high, for a counter.
Object& AddPill(Object& parent, std::string name, Vec2 position, float width);

// Pictures.

/// A picture scaled so that its longer side is `size`.
Object& AddPicture(Object& parent, std::string name, std::string_view path, Vec2 position,
                   float size);
/// One of "ui/icons", named after it.
Object& AddIcon(Object& parent, std::string_view icon, Vec2 position, float size);
/// Slowly turning rays of light.
Object& AddRays(Object& parent, Vec2 position, float size);
/// A panel's `names::kIllustration`: a picture that floats before rays of light.
Object& AddIllustration(Object& parent, std::string_view path, Vec2 position, float size = 140);

// Buttons. They make no sound: the operation behind a button plays its click.

struct ButtonStyle {
  std::string_view text;
  Hue hue = Hue::kGreen;
  /// One of "ui/icons", before the text.
  std::string_view icon;
  /// Coins, after the text.
  int price = 0;
  Vec2 size{200, 64};
};

/// A capsule with the label "text".
Object& AddTextButton(Object& parent, std::string name, Vec2 position, const ButtonStyle& style,
                      Action on_click);
/// A round button with the sprite "icon", which is one of "ui/icons".
Object& AddIconButton(Object& parent, std::string name, Vec2 position, std::string_view icon,
                      Hue hue, Action on_click, float size = 64);

// Small widgets.

/// A coin with the label `names::kCoinAmount` to its right; `position` lies between them.
Object& AddCoinAmount(Object& parent, std::string name, Vec2 position, std::string_view amount,
                      float size = 28);
/// A red disc. The label is on the disc's own object, so hiding that hides both.
Label& AddBadge(Object& parent, std::string name, Vec2 position);
/// A bar 24 high, gold or green.
ProgressBar& AddBar(Object& parent, std::string name, Vec2 position, float width,
                    bool green = false);

}  // namespace tavrinel::kit
