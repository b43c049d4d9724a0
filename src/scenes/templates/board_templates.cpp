/*
 * Gives the scene a builder for each template path; a builder receives an object and fits it with
 * tags and components. RegisterTemplates runs the four groups in turn, and the board group is
 * defined here. The pieces, figures and effects register themselves in the same way.
 */
#include "board/grid/bubble.h"
#include "board/play/shooter_queue.h"
#include "board/state/sort_layers.h"
#include "board/state/template_paths.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "scenes/templates/templates.h"
#include "subboards/move_bubble_grid.h"
#include "subboards/rotating_board.h"

namespace tavrinel {

void RegisterTemplates() {
  RegisterBoardTemplates();
  RegisterPieceTemplates();
  RegisterFigureTemplates();
  RegisterEffectTemplates();
}

void RegisterBoardTemplates() {
  // Lets the entries below pass a path constant and a lambda; the path is copied into a string of
  // its own.
  const auto add = [](std::string_view path, Builder builder) {
    scene().RegisterTemplate(std::string(path), std::move(builder));
  };
  add(templates::ball, [](Object& ball) {
    ball.tag = "ball";
    ball.Add<Sprite>("", -1);
    ball.Add<Bubble>();
  });
  add(templates::thePrefab, [](Object& square) { square.tag = "Mesh"; });
  add(templates::boxPrefab, [](Object& square) {
    square.tag = "box";
    square.Add<MoveMode>();
  });
  add(templates::LineQiu, [](Object& dot) { dot.Add<Sprite>(); });
  add(templates::popNumPrefab, [](Object& popup) {
    popup.SetSortLayer(kSortFlyers);
    popup.Add<Label>("+3", TextStyle{.size = 46, .outline = 5, .shadow = {0, -3}});
    popup.Add<EditPopNumber>();
  });
  add(templates::kRotatingBoard, [](Object& wheel) {
    wheel.Add<MoveBubbleGrid>();
    // The right side of the assignment runs first, so the child exists before the control is added
    // and is handed over at once.
    wheel.Add<MoveRotateControl>().BallOfContain = wheel.AddChild("BallOfContain");
    wheel.Add<RoundedMoveLevel>();
  });
}

}  // namespace tavrinel
