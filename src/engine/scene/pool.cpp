/*
 * Removed objects keep their allocations in an idle list, and a spawn builds its template on one
 * of them.
 */
#include "engine/scene/pool.h"

#include "engine/scene/scene.h"

namespace tavrinel {

Object& Pool::Spawn(std::string_view path, Vec2 position, Object* parent) {
  if (idle_.empty()) idle_.push_back(std::make_unique<Object>(""));
  std::unique_ptr<Object> object = std::move(idle_.back());
  idle_.pop_back();
  object->pool_ = this;
  return scene().Build(path, std::move(object), position, parent);
}

void Pool::Take(std::unique_ptr<Object> object) {
  // The old destructor must finish first; the allocation stays.
  std::destroy_at(object.get());
  std::construct_at(object.get(), "");
  idle_.push_back(std::move(object));
}

}  // namespace tavrinel
