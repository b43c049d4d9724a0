#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace tavrinel {

class GoogleLogin;

/// Starts the ad service, unless the settings switch it off, and the play-games provider. Both last
/// as long as the engine.
void StartServices();

/// The hidden signed-in panel, and the component that answers the sign-in button.
GoogleLogin& AddSignIn(Object& root);

/// The hidden panel that lists the player's friends.
Object& AddFriendsPanel(Object& root, std::function<void()> on_close);

/// The title's cross-promotion window, and its more-apps page with the button that opens it.
void AddPromotions(Object& root);

}  // namespace tavrinel
