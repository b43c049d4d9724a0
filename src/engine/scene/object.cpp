/*
 * Keeps the object tree: ownership, places, visibility and destruction. Changes of visibility run
 * in two passes, first the `shown_` flags of the whole subtree, then the calls to components, so
 * that code run by those calls finds the tree already consistent. Destruction likewise marks
 * everything as doomed before any component hears of it, and leaves the freeing to the scene.
 * Setters of places only raise `moved_`; the transform is worked out when next asked for.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/scene.h"

namespace tavrinel {

Object& Object::AddChild(std::string child_name, Vec2 local_position) {
  return Adopt(std::make_unique<Object>(std::move(child_name))).SetLocalPosition(local_position);
}

Object* Object::Child(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    // Doomed children are passed over, unless this object is doomed too and its parts are still
    // wanted during teardown.
    if (child->name != path.substr(0, slash) || (child->doomed_ && !doomed_)) continue;
    // Settles on the first child of that name: if the rest of the path is not beneath it, later
    // namesakes are not tried.
    return slash == std::string_view::npos ? child.get() : child->Child(path.substr(slash + 1));
  }
  return nullptr;
}

Object* Object::Descendant(std::string_view descendant_name) const {
  for (const auto& child : children_) {
    if (child->doomed_ && !doomed_) continue;
    if (child->name == descendant_name) return child.get();
    if (Object* found = child->Descendant(descendant_name)) return found;
  }
  return nullptr;
}

void Object::SetParent(Object* parent) {
  if (doomed_) return;
  // Read before leaving, since both depend on the old parent.
  const Vec2 place = position();
  const float turn = rotation();
  (parent ? *parent : scene().root()).Adopt(LeaveParent());
  SetPosition(place).SetRotation(turn);
  // `Adopt` has only set the flags; the calls wait until the place is right again.
  RefreshComponents();
  NotifyChanged();
}

float Object::rotation() const { return local_rotation_ + (parent_ ? parent_->rotation() : 0); }

Object& Object::SetLocalPosition(Vec2 position) {
  local_position_ = position;
  moved_ = true;
  return *this;
}

Object& Object::SetLocalRotation(float degrees) {
  if (degrees == local_rotation_) return *this;
  local_rotation_ = degrees;
  facing_ = Direction(degrees);
  moved_ = true;
  return *this;
}

Object& Object::SetScale(Vec2 scale) {
  scale_ = scale;
  moved_ = true;
  return *this;
}

Object& Object::SetPosition(Vec2 position) {
  // Needs a parent, as does `SetRotation`; a root has none.
  return SetLocalPosition(parent_->world().InversePoint(position));
}

Object& Object::SetRotation(float degrees) {
  return SetLocalRotation(degrees - parent_->rotation());
}

Object& Object::SetActive(bool active) {
  if (active != active_) {
    active_ = active;
    RefreshShown();
  }
  return *this;
}

void Object::Destroy() {
  if (doomed_) return;
  scene().doomed_objects_.emplace_back(this);
  // Before `RefreshShown`, so that components already read as doomed when they are told to stop.
  Doom();
  RefreshShown();
}

void Object::DestroyAfter(float seconds) {
  // The added component exists only to own the timer, which therefore ends if the object goes
  // sooner.
  Add<Component>().Invoke(seconds, [this] { Destroy(); });
}

void Object::DestroyChildren() {
  // By index: a component that is told to stop may add a sibling.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Destroy();  // NOLINT
}

void Object::KeepAcrossScenes() { SetParent(&scene().kept_root()); }

Space Object::space() const {
  return space_ ? *space_ : parent_ ? parent_->space() : Space::kWorld;
}

Object& Object::SetSpace(Space space) {
  space_ = space;
  return *this;
}

int Object::sort_layer() const {
  return sort_layer_ ? *sort_layer_ : parent_ ? parent_->sort_layer() : 0;
}

Object& Object::SetSortLayer(std::optional<int> sort_layer) {
  sort_layer_ = sort_layer;
  return *this;
}

Object& Object::SetLayer(int layer) {
  if (std::exchange(layer_, layer) != layer) NotifyChanged();
  return *this;
}

void Object::SetInterpolated(bool interpolated) {
  if (std::exchange(interpolated_, interpolated) == interpolated) return;
  // Starts with no last step, so that the object is not drawn sliding in from an earlier place.
  before_step_ = position();
  last_step_ = {0, 0};
  if (interpolated) {
    scene().interpolated_.emplace_back(this);
  } else {
    std::erase(scene().interpolated_, this);
  }
}

// Zero once the fraction reaches 1, and negative before: after a step of 8 units, a fraction of
// 0.25 draws the object 8 * (0.25 - 1) = -6 units from its place.
Vec2 Object::draw_offset() const { return last_step_ * (game_clock().step_fraction() - 1); }

Object& Object::Adopt(std::unique_ptr<Object> child) {
  Object& adopted = *children_.emplace_back(std::move(child));
  adopted.parent_ = this;
  // The version remembered from an old parent could happen to equal that of the new one, so the
  // transform is marked stale outright.
  adopted.moved_ = true;
  if (doomed_) adopted.Doom();
  adopted.MarkShown();
  return adopted;
}

// Hands over ownership but leaves `parent_` pointing at the old parent, so the result must be
// adopted at once; dropping it would free the object.
std::unique_ptr<Object> Object::LeaveParent() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Object::Attach(std::unique_ptr<Component> component) {
  component->doomed_ = doomed_;
  scene().Release(*components_.emplace_back(std::move(component)));
}

// Sets flags and calls nothing, so it cannot be interrupted by component code halfway down.
void Object::Doom() {
  doomed_ = true;
  for (const auto& component : components_) component->doomed_ = true;
  for (const auto& child : children_) child->Doom();
}

void Object::RefreshShown() {
  const bool was_shown = shown_;
  MarkShown();
  if (shown_ != was_shown) RefreshComponents();
}

void Object::MarkShown() {
  const bool shown = active_ && !doomed_ && (!parent_ || parent_->shown_);
  // If nothing changes here, the children already agree and the walk ends. Parents are set before
  // children, which read `parent_->shown_`.
  if (std::exchange(shown_, shown) == shown) return;
  for (const auto& child : children_) child->MarkShown();
}

// By index, here and below: the calls may add components and children.
// NOLINTBEGIN(modernize-loop-convert)
void Object::RefreshComponents() {
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Refresh();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshComponents();
}

void Object::NotifyChanged() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->running_) components_[i]->OnObjectChanged();
  }
}
// NOLINTEND(modernize-loop-convert)

}  // namespace tavrinel
