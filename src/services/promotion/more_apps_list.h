#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "services/settings.h"

namespace tavrinel {

/// What one row of the more-apps page shows and does.
struct ItemContainer {
  /// Null keeps the row's stand-in picture.
  PictureRef sprite;
  std::string appName;
  std::function<void()> btnAction;
};

/// One row of the more-apps page.
class ItemView : public Component {
 public:
  Ref<Sprite> icon;
  Ref<Label> appName;
  Ref<Button> btn;
};

/// The apps that the page lists until it has a descriptor.
class ItemLoader : public Component {
 public:
  std::vector<Settings::App> AndroidApps;
};

/// The rows of the more-apps page.
class MoreAppsScrollController : public Component {
 public:
  /// The template of a row, which carries an `ItemView`.
  std::string _itemPrefab;
  /// The parent of the rows, which carries a `Grid`.
  Ref<Object> _fitter;

  void AddItem(const ItemContainer& item);
  void ClearList();
  int ItemCount() const { return _itemCount; }

 private:
  int _itemCount = 0;
};

}  // namespace tavrinel
