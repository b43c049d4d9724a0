/*
 * Draws a small looping demonstration of a shot and what it does to a board. AddDiagram sets up
 * the clipped window, AddCells reads the board from a string of tokens, and Stage builds each
 * token's piece and gives it its fate. AddAimLine turns the shot's path into dots and flight keys.
 * The motions are spread over several clips that share the length kRound and the moments below,
 * which is what keeps flight, impact and reaction in step.
 */
#include "scenes/tutorial/diagram.h"

#include <charconv>

#include "board/grid/catalogue.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/animation.h"
#include "ui/idle_motion.h"

namespace tavrinel {
namespace {

// The moments of a round, in seconds.
constexpr float kFires = 1.3f;
// The flight takes 0.6 s, whatever the length of the path.
constexpr float kLands = 1.9f;
// Comes 0.15 s after the landing, so that the shot is seen at rest before anything happens.
constexpr float kActs = 2.05f;
// The length of each looping clip in the diagram; a clip of another length would drift away from
// the rest.
constexpr float kRound = 3.8f;

/// One picture of a piece that is more than a bubble.
struct Part {
  // Several rows may share a code; together they make up one piece.
  int code;
  std::string_view picture;
  Vec2 offset{0, 0};
  float turn = 0;
  Vec2 scale{1, 1};
};

// The rows of a piece are added in this order, as with the windmill's disc, arms and hub. A scale
// of -1 in x mirrors a picture. The slanted laser beam lies as far out as the level one: 144 along
// 60 degrees is about {72, 125}.
constexpr Part kParts[] = {
    {32, "bubbles/bubble_32"},
    {15, "bubbles/bubble_15"},
    {39, "bubbles/bubble_39"},
    {39, "pieces/plus_three"},
    {46, "bubbles/bubble_46"},
    {46, "pieces/lightning_sparks"},
    {47, "pieces/wall_plank"},
    {48, "pieces/windmill_disc"},
    {48, "pieces/windmill_arm"},
    {48, "pieces/windmill_arm", {}, 90},
    {48, "pieces/windmill_arm", {}, 180},
    {48, "pieces/windmill_arm", {}, 270},
    {48, "pieces/windmill_hub"},
    {50, "pieces/energy_core"},
    {50, "pieces/energy_ring"},
    {51, "pieces/cage_1_back"},
    {51, "figures/stills/animal_small", {}, 0, {0.68f, 0.68f}},
    {51, "pieces/cage_1_front"},
    {53, "figures/stills/big_monster", {}, 0, {0.7f, 0.7f}},
    {60, "figures/stills/bear", {0, 22}},
    {69, "pieces/bounce_board", {-18, 31}, -60},
    {71, "pieces/bounce_board", {18, 31}, 60},
    {74, "pieces/tube_back"},
    {74, "pieces/tube_front"},
    {77, "pieces/tube_back", {}, 0, {-1, 1}},
    {77, "pieces/tube_front", {}, 0, {-1, 1}},
    {91, "pieces/laser_beam", {144, 0}},
    {91, "pieces/laser_emitter"},
    {92, "pieces/laser_receiver"},
    {93, "pieces/laser_beam", {72, 125}, 60},
    {93, "pieces/laser_emitter", {}, 60},
    {94, "pieces/laser_receiver", {}, 60},
};

// Clouds and ropes are coverings: their offset is taken off the code, the piece underneath is
// built by a second call, and the covering goes on top. Another code with no row in the table gets
// the plain bubble picture.
void AddPiece(Object& parent, int code) {
  const BubbleType type = TypeOf(code);
  if (IsCloud(type)) {
    AddPiece(parent, code - EditType);
    AddSprite(parent, "cloud", "pieces/cloud");
  } else if (IsRope(type)) {
    AddPiece(parent, code - kRopeOffset);
    AddSprite(parent, "rope", "pieces/rope", {0, -96}, -1).SetTiled({12, 120});
    AddSprite(parent, "knot", "pieces/rope_knot");
  } else if (std::ranges::find(kParts, code, &Part::code) == std::end(kParts)) {
    AddSprite(parent, "bubble", getBubbleSprite(type));
  }
  for (const Part& part : kParts) {
    if (part.code != code) continue;
    AddSprite(parent, "part", part.picture, part.offset)
        .object()
        .SetLocalRotation(part.turn)
        .SetScale(part.scale);
  }
  if (type == kVortex) parent.Add<IdleMotion>(Idle{.spin = -200});
  // Comes to half a turn in a round, about 47 degrees a second.
  if (IsWindmillCentre(type)) parent.Add<IdleMotion>(Idle{.spin = 360 / kRound / 2});
}

/// Takes the code off the front of a token; 0 if it starts with none.
int TakeCode(std::string_view& token) {
  int code = 0;
  // If there is no number, from_chars leaves the 0 in place.
  std::from_chars(token.data(), token.data() + token.size(), code);
  // Drops everything up to the mark that tells the fate, or the whole token if there is none:
  // "48>15" returns 48 and leaves ">15", while "15" leaves nothing.
  token.remove_prefix(std::min(token.find_first_of("*v>"), token.size()));
  return code;
}

/// Rings the piece that is being taught, and shows it large in a corner of the window.
void ShowOff(Object& window, Object& piece, int code) {
  // The ring is a child of the piece, so it falls or shrinks with it. The portrait below hangs on
  // the window and stays through the whole round.
  AddSprite(piece, "mark", "effects/ring", {0, 0}, 1)
      .SetSize({104, 104})
      .SetColor(Color::Hex(0xfff06a))
      .object()
      .Add<IdleMotion>(Idle{.period = 0.9f, .swell = 0.08f});

  Object& corner = window.AddChild("portrait", {-196, -156});
  AddSprite(corner, "light", "effects/glow").SetSize({260, 260});
  AddSprite(corner, "rays", "effects/rays")
      .SetSize({260, 260})
      .SetColor(Color::Hex(0xffe03c))
      .object()
      .Add<IdleMotion>(Idle{.spin = 20});
  AddPiece(corner.AddChild("piece").SetScale(1.75f), code);
}

/// Builds what a token describes under `holder`, and has it meet its fate at `when`.
void Stage(Object& window, Object& holder, std::string_view token, float when) {
  Clip clip = Clip(kRound).Looping();
  // Two nested objects, because the clip moves and scales "before" while a piece may have an idle
  // motion on "look"; on a single object they would compete.
  Object& piece = holder.AddChild("before").AddChild("look");
  // A token is an optional "!" for the piece being taught, a code and an optional fate: "v" falls,
  // "*" bursts, and ">" with a second code changes into that piece. So "!46*" shows off piece 46
  // and bursts it.
  const bool taught = token.starts_with('!');
  if (taught) token.remove_prefix(1);
  const int code = TakeCode(token);
  if (code != 0) AddPiece(piece, code);
  if (taught) ShowOff(window, piece, code);
  // Without a fate the piece stands still and needs no clip.
  if (token.empty()) return;

  if (token.front() == 'v') {
    // A window's height and 40 more, so that a piece drops out of sight even from the top row.
    const Vec2 fall{0, -Diagram::kSize.y - 40};
    clip.Move("before", {{when + 0.25f, {0, 0}}, {when + 1.05f, fall, Ease::kInQuad}});
  } else {
    // Bursting and changing share this part: the old piece swells to 1.2, is gone 0.22 s after its
    // moment, and a ring spreads from it.
    AddSprite(holder, "ring", "effects/ring", {0, 0}, 1);
    clip.Scale("before", {{when, 1}, {when + 0.1f, 1.2f}, {when + 0.22f, 0}})
        .Scale("ring", {{when, 0.4f}, {when + 0.45f, 1.1f, Ease::kOutCubic}})
        .Fade("ring", {{when, 0}, {when + 0.1f, 1}, {when + 0.45f, 0}});
  }
  if (token.front() == '>') {
    token.remove_prefix(1);
    AddPiece(holder.AddChild("after"), TakeCode(token));
    // Starts growing while the old piece is still shrinking, so that the cell does not look empty
    // in between.
    clip.Scale("after", {{when + 0.1f, 0}, {when + 0.4f, 1, Ease::kOutBack}});
  }
  // The clip sits on the holder because its targets are the holder's children.
  holder.Add<Animation>(std::move(clip));
}

void AddCells(Object& window, Object& board, const Diagram& diagram, Vec2 origin) {
  int row = 0;
  int col = 0;
  for (std::string_view rest = diagram.cells; !rest.empty();) {
    const std::string_view token = rest.substr(0, rest.find(' '));
    // Takes the space along with the token; the last token has none, hence the limit.
    rest.remove_prefix(std::min(token.size() + 1, rest.size()));
    if (token == "/") {
      ++row;
      col = 0;
      continue;
    }
    // The column advances before the test for ".", so an empty cell keeps its place in the row.
    const Vec2 place = Diagram::Cell(row, col++);
    if (token == ".") continue;
    // Cells farther from the impact react later: one 150 away waits another 0.1 s, so the effect
    // spreads outwards.
    const float ripple = glm::distance(place, diagram.path.back()) / 1500;
    // The board stands at the origin, so taking that away puts the cell back at its true place in
    // the window.
    Stage(window, board.AddChild("cell", place - origin), token, kActs + ripple);
  }
}

/// Dots the shot's way and tells when it passes each corner.
Keys<Vec2> AddAimLine(Object& line, const std::vector<Vec2>& path) {
  constexpr float kDotSpacing = 34;
  Keys<Vec2> corners{{0, Diagram::kSling}};
  float length = 0;
  // Distances run along the whole path and not per leg, so the spacing carries on round a corner.
  // With a first leg of 100 the dots lie at 52 and 86, and the next, at 120, falls 20 into the
  // second leg.
  float next_dot = 52;
  for (const Vec2& to : path) {
    const Vec2 from = corners.back().value;
    const float leg = glm::distance(from, to);
    while (next_dot < length + leg) {
      AddSprite(line, "dot", "launcher/dot_7", from + (to - from) * ((next_dot - length) / leg));
      next_dot += kDotSpacing;
    }
    length += leg;
    // For now the key's time holds the distance travelled; the loop below turns it into seconds
    // once the full length is known.
    corners.push_back({length, to, Ease::kLinear});
  }
  for (Key<Vec2>& corner : corners) {
    // Spreads the flight evenly by distance: a corner half way along is passed at 1.3 + 0.6 / 2 =
    // 1.6 s. The values become offsets from the path's end, where the shot object stands, so the
    // last key is zero.
    corner.time = kFires + (kLands - kFires) * corner.time / length;
    corner.value -= path.back();
  }
  return corners;
}

void AddProps(Object& stage, const std::vector<Prop>& props) {
  for (const Prop& prop : props) {
    Object& object = AddSprite(stage, "prop", prop.picture, prop.position).object();
    object.SetScale(prop.scale).SetLocalRotation(prop.turn);
    // The prop waits at its place until the shot acts, then covers its travel in 0.8 s.
    object.Add<Animation>(
        Clip(kRound).Looping().Move("", {{kActs, {0, 0}}, {kActs + 0.8f, prop.travel}}));
  }
}

}  // namespace

// The path needs at least one point: its last one is where the shot lands and where the ripple
// starts.
Object& AddDiagram(Object& parent, const Diagram& diagram) {
  Object& window = parent.AddChild("diagram");
  // Hides whatever leaves the window, such as falling pieces.
  window.Add<ClipBox>(Diagram::kSize);
  window.Add<Rectangle>(Diagram::kSize, Color::Hex(0x4c9fec), Color::Hex(0xc4ecff), -2);
  AddSprite(window, "land", "scenery/land_day", {0, -50}, -2)
      .SetPivot({0.5f, 1})
      .SetColor(Color{}.WithAlpha(0.55f));
  AddSprite(window, "sling", "launcher/slingshot", Diagram::kSling - Vec2{0, 42})
      .object()
      .SetScale(0.8f);

  Object& stage = window.AddChild("stage");
  // The board turns about its own position, so it is placed on the hub when there is one.
  const Vec2 origin = diagram.hub.value_or(Vec2{0, 0});
  Object& board = stage.AddChild("board", origin);
  AddCells(window, board, diagram, origin);
  AddProps(stage, diagram.props);
  Keys<Vec2> flight = AddAimLine(stage.AddChild("line"), diagram.path);
  // The shot is staged like a cell, so it can burst, fall or change as well. The flight moves its
  // holder and the fate acts on the children inside, so the two clips do not clash.
  Stage(window, board.AddChild("shot", diagram.path.back() - origin), diagram.shot, kActs);

  // The board starts to turn only when the shot has landed, so the turn does not bend the flight.
  // The last track fades the stage out over the final 0.2 s and in over the first 0.15 s, which
  // hides the jump back to the start; backdrop, slingshot and portrait lie outside the stage and
  // stay visible.
  stage.Add<Animation>(
      Clip(kRound)
          .Looping()
          .Move("board/shot", std::move(flight))
          .Turn("board",
                {{kLands, 0}, {kLands + 1.2f, diagram.hub ? 50.0f : 0.0f, Ease::kOutCubic}})
          .Fade("line", {{kFires, 1}, {kLands, 0}})
          .Fade("", {{0, 0}, {0.15f, 1}, {kRound - 0.2f, 1}, {kRound, 0}}));
  return window;
}

}  // namespace tavrinel
