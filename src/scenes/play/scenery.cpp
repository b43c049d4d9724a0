/*
 * Builds the backdrop of the board: background, ceiling, danger line, energy field, a glow for
 * rewards and three places for fireworks. The objects are left in the board's links, mostly
 * switched off, for the level to show as it needs them. The background has to come first, since
 * the ceiling asks it whether it is day. The energy field also carries a component that checks the
 * grid before drawing and widens the glass when bubbles reach past it.
 */
#include <algorithm>
#include <cmath>

#include "board/decor/background.h"
#include "board/decor/ceiling.h"
#include "board/play/bubble_manager.h"
#include "board/state/object_names.h"
#include "board/state/sort_layers.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/tween.h"
#include "scenes/effects/layers.h"
#include "scenes/play/play_scene.h"
#include "ui/idle_motion.h"

namespace tavrinel {
namespace {

void AddBackground(Object& root, BoardLinks& links) {
  auto& control =
      root.AddChild("Background").SetSortLayer(kSortBackground).Add<BackGroundControl>();
  // The position in this list is what tells the colours apart, so a new one belongs at the end and
  // none should be moved.
  control.BGColor = {Color{},
                     Color::Hex(0xffe9ea),
                     Color::Hex(0xf8fffc),
                     Color::Hex(0xffffff),
                     Color::Hex(0xfff2dc),
                     Color::Hex(0xffeef4),
                     Color::Hex(0xeef2ff),
                     Color::Hex(0xd4dcff)};
  links.gameBGControl = control;
}

/// A leafy beam, or a spiked press on two chains.
void AddCeiling(Object& root, BubbleManager& board) {
  // Puts a picture's anchor in the middle of its bottom edge, so the height given for a ceiling
  // part is that of its lower edge, and a taller picture grows upwards.
  constexpr Vec2 kLowerEdge{0.5f, 0};
  Object& ceiling = root.AddChild("Ceiling").SetSortLayer(kSortBehindBoard);
  Sprite& canopy = AddSprite(ceiling, "canopy", "scenery/canopy", {0, -14}).SetPivot(kLowerEdge);
  // Reads the link that AddBackground sets, which is why that function must have run. By night the
  // canopy is tinted a dull blue.
  if (!board.links.gameBGControl->by_day()) canopy.color = Color::Hex(0x7484c4);
  ceiling.Add<Ceiling>(board, canopy.object());

  // The press starts hidden while the canopy is visible. It hangs under the same object, so it
  // moves along with the ceiling.
  Object& press = ceiling.AddChild("TopParent").SetActive(false);
  for (const float x : {-252.0f, 252.0f}) {
    AddSprite(press, "chain", "scenery/chain", {x, 100}).SetPivot(kLowerEdge).SetTiled({40, 1080});
  }
  AddSprite(press, "press", "scenery/press", {0, -22}).SetPivot(kLowerEdge);
  board.links.TopParent = press;
}

void AddDangerLine(Object& root, BoardLinks& links) {
  const Vec2 place{0, -250};
  Object& line = root.AddChild("pressLine", place).SetSortLayer(kSortBehindBoard).SetActive(false);
  links.pressLine = line;
  // A separate object at the same place, not a child of the line: the line starts inactive, while
  // this marker stays active and can give the position at any time.
  links.underPressTrans = root.AddChild("underPressTrans", place);
  links.blueLine = AddSprite(line, "blueLine", "scenery/danger_line_blue").object();
  // Blue is the line's first state. Both pictures lie on each other, so switching the colour means
  // hiding one and showing the other.
  links.redLine = AddSprite(line, "redLine", "scenery/danger_line_red").object().SetActive(false);
}

/// The energy glass's own size: it holds the cells beside every shipped energy board.
constexpr float kGlassScale = 2.6f;
/// The radius of the glass's bright rim in its picture, and the room it leaves around a bubble.
constexpr float kGlassRim = 144;
constexpr float kGlassRoom = 6;

/// Widens the energy glass while a bubble of the board lies beyond its rim, and brings it back once
/// none does: shots parked one beside another reach farther than a glass that fits the screen.
class HoldInGlass : public Component {
 private:
  void BeforeDraw() override {
    // Looked up on first use and kept; as long as no board is found, the glass is left as it is.
    if (!board_) board_ = BubbleManager::Find();
    if (!board_) return;
    // Stays 0 on an empty board, so the glass then returns to its own size. The distance is
    // measured from the glass's centre to a bubble's centre; the radius is added further down.
    float farthest = 0;
    for (int row = 0; row <= board_->_grid.MaxRow(); ++row) {
      for (int col = 0; col < G::cols; ++col) {
        if (const Bubble* bubble = board_->_grid.Get(row, col)) {
          farthest = std::max(farthest, glm::distance(bubble->position(), object().position()));
        }
      }
    }
    // The own size is the lower limit: 2.6 * 144 gives a rim at 374.4, so nothing happens until
    // distance plus radius passes 368.4. With the two at 426, the scale becomes (426 + 6) / 144 =
    // 3.
    const float scale = std::max(kGlassScale, (farthest + G::radius + kGlassRoom) / kGlassRim);
    // Compared with the size last asked for, not with the present one. Otherwise a tween still
    // under way would be started afresh on every frame and slow down without end.
    if (std::abs(scale - target_) < 0.01f) return;
    target_ = scale;
    // Stops a widening still in progress, so that two tweens do not pull at the scale together.
    KillTweens(object());
    ScaleTo(object(), scale, 0.3f).SetEase(Ease::kOutQuad);
  }

  Ref<BubbleManager> board_;
  // Has to start at the scale that AddEnergyField sets, or the first check would take the glass to
  // be at a size that it does not have.
  float target_ = kGlassScale;
};

void AddEnergyField(Object& root, BoardLinks& links) {
  Object& field = AddSprite(root, "energyField", "pieces/energy_field", {0, 206}).object();
  field.Add<IdleMotion>(Idle{.period = 3, .swell = 0.012f, .spin = 8});
  field.Add<HoldInGlass>();
  links.energyField = field.SetScale(kGlassScale).SetSortLayer(kSortBehindBoard).SetActive(false);
}

void AddRewardGlow(Object& root, BoardLinks& links) {
  Object& glow = root.AddChild("five_battle_effect", {0, -360}).SetSortLayer(kSortBehindBoard);
  AddSprite(glow, "rays", "effects/rays")
      .SetSize({330, 330})
      .SetColor(fx::kYellow)
      .object()
      .Add<IdleMotion>(Idle{.period = 1.2f, .swell = 0.06f, .spin = 35});
  AddParticles(glow, "sparkles", fx::Twinkle(12, 120, fx::Fire()));
  links.five_battle_effect = glow.SetActive(false);
}

}  // namespace

void BuildScenery(Object& root, BubbleManager& board) {
  AddBackground(root, board.links);
  AddCeiling(root, board);
  AddDangerLine(root, board.links);
  AddEnergyField(root, board.links);
  AddRewardGlow(root, board.links);

  // Bare places without pictures, found later by name. The left one lies 200 higher than the
  // right, so the two sides do not mirror each other.
  root.AddChild(std::string(names::kFireworksFromLeft), {-360, 330});
  root.AddChild(std::string(names::kFireworksFromRight), {360, 130});
  root.AddChild(std::string(names::kFireworksMiddle), {0, 170});
}

}  // namespace tavrinel
