/*
 * Builds the rows of a list from a template and lays them out again after each addition, keeping a
 * count that restarts when the rows are destroyed.
 */
#include "services/promotion/more_apps_list.h"

#include "engine/scene/scene.h"
#include "engine/widgets/grid.h"

namespace tavrinel {

void MoreAppsScrollController::AddItem(const ItemContainer& item) {
  const ItemView& row = *InstantiateUnder(_itemPrefab, *_fitter).Get<ItemView>();
  row.btn->on_click = item.btnAction;
  row.appName->SetText(item.appName);
  if (item.sprite) row.icon->SetPicture(item.sprite);
  _fitter->Get<Grid>()->Reposition();
  ++_itemCount;
}

void MoreAppsScrollController::ClearList() {
  _itemCount = 0;
  _fitter->DestroyChildren();
}

}  // namespace tavrinel
