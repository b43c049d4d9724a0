#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace tavrinel {

class Pool;

/// Which of the two cameras shows an object, and so which units its positions are in.
enum class Space { kWorld, kInterface };

/// A node of the scene: a place, children and components. Its parent owns it.
class Object : public Tracked {
 public:
  /// The name by which it is found.
  std::string name;
  std::string tag;
  /// Opacity of everything it and its children draw.
  float alpha = 1;

  explicit Object(std::string object_name) : name(std::move(object_name)) {}

  // The tree.

  /// Makes an empty child at a local position.
  Object& AddChild(std::string child_name, Vec2 local_position = {0, 0});
  Object* parent() const { return parent_; }
  /// In drawing order. Doomed children stay listed until the end of the frame.
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  /// The descendant at a path of names such as "setOne/muban/child", shown or not.
  Object* Child(std::string_view path) const;
  /// The first descendant of that name at any depth, shown or not.
  Object* Descendant(std::string_view descendant_name) const;
  /// Moves it, last, under `parent` (or to the top of the scene), keeping its place in the world.
  void SetParent(Object* parent);

  // Its place. Angles are in degrees, counterclockwise.

  Vec2 local_position() const { return local_position_; }
  float local_rotation() const { return local_rotation_; }
  Vec2 scale() const { return scale_; }
  Vec2 position() const { return world().origin; }
  float rotation() const;
  Object& SetLocalPosition(Vec2 position);
  Object& SetLocalRotation(float degrees);
  Object& SetScale(Vec2 scale);
  Object& SetScale(float scale) { return SetScale(Vec2{scale, scale}); }
  Object& SetPosition(Vec2 position);
  Object& SetRotation(float degrees);
  /// Maps its local points into its space.
  const Affine& world() const;

  // Showing and lifetime.

  /// Its own switch.
  bool active() const { return active_; }
  /// It and all above it are active, and none is doomed.
  bool shown() const { return shown_; }
  Object& SetActive(bool active);
  /// Stops and hides it and its children at once; they are freed, and their handles turn null, at
  /// the end of the frame. An object from a pool goes back to it.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyChildren();
  bool doomed() const { return doomed_; }
  /// Moves it out of the scene's reach, so that it survives scene loads.
  void KeepAcrossScenes();

  // What it draws with and collides as.

  /// Its own space or else that of its parent; the world by default.
  Space space() const;
  Object& SetSpace(Space space);
  /// Its own sort layer or else that of its parent; higher layers are drawn later.
  int sort_layer() const;
  Object& SetSortLayer(std::optional<int> sort_layer);
  std::optional<Space> own_space() const { return space_; }
  std::optional<int> own_sort_layer() const { return sort_layer_; }
  /// The physics layer.
  int layer() const { return layer_; }
  Object& SetLayer(int layer);

  /// Has it drawn between its places before and after the last fixed step, so that what moves in
  /// fixed steps does not judder.
  void SetInterpolated(bool interpolated);
  bool interpolated() const { return interpolated_; }
  /// For an interpolated object: how far from its place it and its children are drawn.
  Vec2 draw_offset() const;

  // Components.

  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    Component::under_construction_ = this;
    auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  /// Its first component of a class, leaving out those taken off with `Component::Destroy`.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (component->doomed() && !doomed_) continue;
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  /// The first component of a class on it or any descendant, shown or not.
  template <class T>
  T* GetInChildren() const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : children_) {
      if (T* found = child->doomed_ ? nullptr : child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }

  /// Takes off its first component of a class, if it has one.
  template <class T>
  void Remove() {
    if (T* found = Get<T>()) found->Destroy();
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Pool;
  friend class Scene;

  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> LeaveParent();
  void Attach(std::unique_ptr<Component> component);
  void Doom();
  void RefreshShown();
  void MarkShown();
  void RefreshComponents();
  void NotifyChanged();

  Object* parent_ = nullptr;
  Vec2 local_position_{0, 0};
  Vec2 scale_{1, 1};
  Vec2 facing_{1, 0};  // cosine and sine of the rotation
  float local_rotation_ = 0;

  // The world transform is worked out on demand: moving a parent of thousands costs nothing.
  mutable Affine world_;
  mutable std::uint32_t world_version_ = 0;
  mutable std::uint32_t parent_version_ = 0;
  mutable bool moved_ = true;

  bool active_ = true;
  bool shown_ = true;
  bool doomed_ = false;
  bool interpolated_ = false;
  int layer_ = 0;
  std::optional<Space> space_;
  std::optional<int> sort_layer_;
  Vec2 before_step_{0, 0};
  Vec2 last_step_{0, 0};
  Pool* pool_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
};

inline const Affine& Object::world() const {
  if (!parent_) return world_;
  const Affine& outer = parent_->world();
  if (moved_ || parent_version_ != parent_->world_version_) {
    world_ =
        outer * Affine{facing_ * scale_.x, Vec2{-facing_.y, facing_.x} * scale_.y, local_position_};
    parent_version_ = parent_->world_version_;
    ++world_version_;
    moved_ = false;
  }
  return world_;
}

/// Destroys an object, if there is one.
inline void Destroy(Object* object) {
  if (object) object->Destroy();
}

}  // namespace tavrinel
