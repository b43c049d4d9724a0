#pragma once

#include <string>

#include "engine/scene/object.h"

namespace tavrinel {

/// The controller of the title scene.
class StartGameScripte : public Component {
 public:
  /// The more-games panel.
  Ref<Object> panel_more;

  /// Opens the map.
  void StartButton();
  void OpenMorePanel();
  void CloseMorePanel();
  /// Opens the more-games link whose index is the decimal `url`.
  void OPenMOreURl(const std::string& url);
  /// Only clicks.
  void GoogleAddBtnClicked();
  /// Does nothing.
  void SetState() {}

 private:
  void Start() override;
  void Update() override;
};

}  // namespace tavrinel
