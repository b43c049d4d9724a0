#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/robot/robot.h"
#include "engine/scene/scene.h"

namespace tavrinel {

/// A headless engine with nothing in it but a parent for each space.
class EmptySceneTest : public testing::Test {
 protected:
  explicit EmptySceneTest(const EngineOptions& options = {}) : engine_(options) {}

  Engine engine_;
  Object& world_ = scene().root().AddChild("world");
  Object& interface_ = scene().root().AddChild("interface").SetSpace(Space::kInterface);
};

}  // namespace tavrinel
