#pragma once

namespace tavrinel {

/// Registers the template of every effect number of `G`.
void RegisterNumberedEffects();

}  // namespace tavrinel
