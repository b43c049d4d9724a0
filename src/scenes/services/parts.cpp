/*
 * Provides the scrolling list, the framed portrait and the closing steps that the service screens
 * share.
 */
#include "scenes/services/parts.h"

#include "board/state/object_names.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/modal.h"
#include "engine/widgets/grid.h"
#include "scenes/kit/kit.h"
#include "ui/popup.h"

namespace tavrinel {

Object& AddScrollingList(Object& panel, Vec2 position, float height, float row_height) {
  const Vec2 size{kListRowWidth + 16, height};
  Object& well = kit::AddInset(panel, "well", position, size);
  const auto& view = well.AddChild("list").Add<ScrollView>(size - Vec2{0, 10});
  // Lowers the parent by half a row and two units, -38 for rows of 72, so that a row centred on it
  // begins just below the content's origin.
  Object& rows = view.content().AddChild("rows", {0, -row_height / 2 - 2});
  rows.Add<Grid>(Vec2{kListRowWidth, row_height});
  return rows;
}

Sprite& AddPortrait(Object& parent, std::string_view stand_in, Vec2 position, float size) {
  parent.AddChild("mount", position).Add<Rectangle>(Vec2{size * 0.86f}, Color::Hex(0xffe3b3));
  Sprite& picture = AddSprite(parent, std::string(names::kRowPicture), stand_in, position)
                        .SetSize(Vec2{size * 0.86f});
  kit::AddPicture(parent, "frame", "ui/services/frame", position, size);
  return picture;
}

void Dismiss(Object& page, Object& front) {
  page.Remove<Modal>();
  HidePanel(&front);
  // The page has to outlast the closing motion of front, so it is destroyed after
  // Popup::kCloseTime and not at once.
  page.DestroyAfter(Popup::kCloseTime);
}

}  // namespace tavrinel
