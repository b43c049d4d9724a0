#pragma once

#include <string>

#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"

namespace tavrinel {

/// Lists the player's friends each time its panel opens.
class GoogleFriendsList : public Component {
 public:
  /// The template of a row, with the children `names::kRowPlace`, `kRowName` and `kRowPicture`.
  std::string friendPre;
  Ref<Label> friendNumber;
  /// The parent of the rows, and what lays them out.
  Ref<Object> GridSet;
  Ref<Grid> GridSet2;
  /// Shown in place of the rows when there are none.
  Ref<Object> empty_notice;

 private:
  void OnEnable() override;
  void Fill();
};

}  // namespace tavrinel
