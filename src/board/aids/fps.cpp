/*
 * Counts drawn frames and, once more than updateInterval has passed, shows them over the time that
 * really went by, then counts afresh: 31 frames in 0.52 seconds read 59.62.
 */
#include "board/aids/fps.h"

#include <fmt/core.h>

#include "engine/backend/platform.h"

namespace tavrinel {

void FPS::Start() {
  lastInterval = platform().real_seconds();
  FpsText->SetText("0.00");
}

void FPS::BeforeDraw() {
  ++frames;
  const double now = platform().real_seconds();
  if (now <= lastInterval + updateInterval) return;
  FpsText->SetText(fmt::format("{:.2f}", frames / (now - lastInterval)));
  lastInterval = now;
  frames = 0;
}

}  // namespace tavrinel
