#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace tavrinel {

/// Starts the ad service, unless the settings switch it off, and the play-games provider. Both last
/// as long as the engine.
void StartServices();

/// Adds the button "sign_in" under `parent`, and the signed-in panel that it opens under `root`.
Object& AddSignInButton(Object& root, Object& parent, Vec2 position, float size);

/// The hidden panel that lists the player's friends.
Object& AddFriendsPanel(Object& root, std::function<void()> on_close);

/// The title's cross-promotion window, and its more-apps page with the button that opens it.
void AddPromotions(Object& root);

}  // namespace tavrinel
