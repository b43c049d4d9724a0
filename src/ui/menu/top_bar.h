#pragma once

#include <optional>
#include <string>

#include "engine/widgets/label.h"

namespace tavrinel {

/// The map's top bar: coins, hearts, and the time until the hearts are full.
class mainmenuTopNUmber : public Component {
 public:
  Ref<Label> coinCountText, heartCountText, heartFillTimeText;

  /// Minutes and seconds, or hours and minutes from an hour on; nothing outside 1 s to a day.
  static std::optional<std::string> CountdownText(int seconds);

 private:
  void Start() override;
  void Update() override;
  void Refresh();

  /// The coins and the hearts last shown.
  int number1 = -100;
  int numberHeart = -1;
  /// Seconds since the last refresh.
  float timeSet = 0;
};

}  // namespace tavrinel
