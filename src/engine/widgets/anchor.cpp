#include "engine/widgets/anchor.h"

#include "engine/graphics/screen.h"

namespace tavrinel {

Anchor::Anchor(Vec2 side, Vec2 offset) : side_(side), offset_(offset) { Follow(); }

void Anchor::OnEnable() {
  screen_height_ = 0;  // its space may have been set since it was made
  Follow();
}

void Anchor::Follow() {
  if (std::exchange(screen_height_, screen().size().y) == screen().size().y) return;
  object().SetLocalPosition(screen().view(object().space()).max * side_ + offset_);
}

Object& AddAnchored(Object& parent, std::string name, Vec2 side, Vec2 offset) {
  return parent.AddChild(std::move(name)).Add<Anchor>(side, offset).object();
}

}  // namespace tavrinel
