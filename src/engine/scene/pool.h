#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace tavrinel {

/// Reuses the objects of things that are made and removed all the time. An object comes back as
/// new: its template is built on it again, and handles, tweens and timers of its last life are
/// gone.
class Pool {
 public:
  /// An instance of a template, as `Instantiate` makes it.
  Object& Spawn(std::string_view path, Vec2 position, Object* parent = nullptr);

  /// Hands an object back at the end of the frame; null is ignored.
  static void Despawn(Object* object) { Destroy(object); }

  /// How many objects wait to be used again.
  std::size_t idle() const { return idle_.size(); }

 private:
  friend class Scene;

  void Take(std::unique_ptr<Object> object);

  std::vector<std::unique_ptr<Object>> idle_;
};

}  // namespace tavrinel
