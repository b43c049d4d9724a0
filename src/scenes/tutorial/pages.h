#pragma once

namespace tavrinel {

/// Registers the template of every tutorial page.
void RegisterTutorialPages();

}  // namespace tavrinel
