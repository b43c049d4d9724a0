/*
 * Asks the provider for the friends on each enabling, if the player is signed in, and rebuilds the
 * rows when the load ends. A failed load rebuilds them too, from whatever `friends()` then holds.
 */
#include "services/play_games/google_friends_list.h"

#include "board/state/object_names.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"
#include "services/play_games/play_games.h"

namespace tavrinel {

void GoogleFriendsList::OnEnable() {
  PlayGames* games = PlayGames::SignedIn();
  if (!games) return;
  // The answer may come after this component is gone, so the callback tests a `Ref` before using
  // it.
  games->LoadFriends([list = Ref(this)](bool success) {
    LogInfo("Friends loaded OK: {}", success);
    if (list) list->Fill();
  });
}

void GoogleFriendsList::Fill() {
  const std::vector<std::optional<UserProfile>> profiles = PlayGames::Instance->friends();
  GridSet2->SetEnabled(false);
  GridSet->DestroyChildren();
  friendNumber->SetNumber(std::ssize(profiles));
  empty_notice->SetActive(profiles.empty());

  int position = 0;
  for (const std::optional<UserProfile>& profile : profiles) {
    // Counted before the skip: with the second of three profiles empty, the rows read 1 and 3.
    ++position;
    if (!profile) continue;
    const Object& row = InstantiateUnder(friendPre, *GridSet);
    row.Child(names::kRowPlace)->Get<Label>()->SetNumber(position);
    row.Child(names::kRowName)->Get<Label>()->SetText(profile->name);
    if (profile->picture)
      row.Child(names::kRowPicture)->Get<Sprite>()->SetPicture(profile->picture);
  }
  GridSet2->SetEnabled(true);
}

}  // namespace tavrinel
