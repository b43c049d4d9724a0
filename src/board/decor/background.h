#pragma once

#include <array>
#include <string_view>

#include "engine/scene/object.h"

namespace tavrinel {

/// Shows the landscape of the local hour beneath its object.
class BackGroundControl : public Component {
 public:
  static constexpr std::string_view kDay = "Prefabs/BG";
  static constexpr std::string_view kNight = "Prefabs/BG1";

  /// The light of the hour: 1 to 4 from dawn to late afternoon, then dusk, evening and small hours.
  std::array<Color, 8> BGColor;

  BackGroundControl();

  bool by_day() const { return hour >= 6 && hour <= 17; }

  /// Makes the landscape, unless it is there already.
  void SetBackGround(int bg_tag);

 private:
  int hour;
  Ref<Object> landscape_;
};

}  // namespace tavrinel
