#pragma once

#include <functional>

#include "engine/graphics/box.h"
#include "engine/scene/component.h"

namespace tavrinel {

/// Tells when a box around its object comes on to the screen and leaves it, in headless play too.
class Visibility : public Component {
 public:
  /// Called with true and false by turns, true first; not when the object is destroyed.
  std::function<void(bool visible)> on_change;

  explicit Visibility(Vec2 size, std::function<void(bool)> changed = {})
      : on_change(std::move(changed)), box_(Box::Around(size)) {}

  bool visible() const { return visible_; }

 private:
  void Update() override;
  void OnDisable() override;
  void Set(bool visible);

  Box box_;
  bool visible_ = false;
};

}  // namespace tavrinel
