#pragma once

// What the screens of the services share.

#include <memory>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/widgets/scroll_view.h"
#include "services/providers/house_ads.h"

namespace tavrinel {

class LocalPlayGames;

/// The width of a row in the list of a panel 440 wide.
inline constexpr float kListRowWidth = 368;

/// A sunken list of rows that scrolls. Gives the parent of the rows, which carries a `Grid`.
Object& AddScrollingList(Object& panel, Vec2 position, float height, float row_height);

/// A square picture in a frame, as the child `names::kRowPicture` of `parent`.
Sprite& AddPortrait(Object& parent, std::string_view stand_in, Vec2 position, float size);

std::shared_ptr<HouseAdScreens> MakeHouseAdScreens();

void OpenAchievements(const LocalPlayGames& games);
void OpenLeaderboards(const LocalPlayGames& games);

inline constexpr const char* kFriendStandIn = "ui/services/friend";

/// Ends a page that the game waits behind: the game goes on at once, while `front` eases out.
void Dismiss(Object& page, Object& front);

}  // namespace tavrinel
