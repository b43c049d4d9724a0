/*
 * Compares the object's box with the view of its space on each update and reports only changes.
 */
#include "engine/graphics/visibility.h"

#include "engine/graphics/screen.h"

namespace tavrinel {

void Visibility::Update() {
  Set(box_.Transformed(object().world()).Overlaps(screen().view(object().space())));
}

void Visibility::OnDisable() {
  if (!doomed()) Set(false);
}

void Visibility::Set(bool visible) {
  // The new state is stored before the call, so `on_change` already sees it in `visible()`.
  if (std::exchange(visible_, visible) != visible && on_change) on_change(visible);
}

}  // namespace tavrinel
