/*
 * Builds the cross-promotion window and the page of more apps, and hands their widgets and the
 * addresses from the settings to the controllers that fill them. The window is added only if its
 * address is set, the page in any case. Each controller sits on a home object above its panel, so
 * hiding the panel does not disable it.
 */
#include "engine/scene/scene.h"
#include "scenes/kit/kit.h"
#include "scenes/services/parts.h"
#include "scenes/services/services.h"
#include "services/promotion/cross_promo_controller.h"
#include "services/promotion/more_apps_handler.h"
#include "ui/switches.h"

namespace tavrinel {
namespace {

constexpr float kPromoSide = 280;

/// Keeps a downloaded picture's proportions inside the promotion's frame.
class FitPicture : public Component {
 public:
  explicit FitPicture(Sprite& sprite) : sprite_(sprite) {}

 private:
  // Runs before each draw because the picture can arrive or change at any time; until there is
  // one, the size is left alone.
  void BeforeDraw() override {
    if (!sprite_->picture()) return;
    const Vec2 own = sprite_->picture()->size();
    // Scales the longer side to kPromoSide and the other in proportion: 560 by 280 becomes 280 by
    // 140. Smaller pictures are enlarged the same way.
    sprite_->SetSize(own * kPromoSide / std::max(own.x, own.y));
  }

  Ref<Sprite> sprite_;
};

void AddCrossPromotion(Object& root) {
  Object& home = root.AddChild("CrossPromo");
  auto& promo = home.Add<CrossPromoController>();
  promo.DescriptorUrl = settings().promotion.cross_promo_url;

  // PromoWindow is assigned only further down, which works because the handler reads it when
  // pressed.
  const auto close = [&promo] {
    PlayClick();
    promo.HidePromoWindow();
    EaseOutHidden(*promo.PromoWindow);
    promo.UpdatePromoSprite();  // so that the next picture is there when its turn comes
  };
  Object& window = kit::AddPanel(
      home, "PromoWindow",
      {.heading = "Try This!", .size = {400, 560}, .on_close = close, .dimmed = true});
  promo.PromoWindow = window;
  Object& well = kit::AddInset(window, "play", {0, 62}, Vec2{kPromoSide + 28});
  promo.PlayBtn = well.Add<Button>(Vec2{kPromoSide});
  promo.PromoImage = AddSprite(well, "PromoImage", "");
  well.Add<FitPicture>(*promo.PromoImage);
  promo.title = AddLabel(window, "title", "", kit::OutlinedText(32, 330), {0, -126});

  // No action is given here; the button itself goes to the controller as OkBtn.
  Object& ok = kit::AddTextButton(window, "ok", {0, -200}, {.text = "Get it", .icon = "play"}, {});
  promo.OkBtn = ok.Get<Button>();
  // The offset is half the picture's side less 6, which puts the badge at {-134, 134}, just inside
  // the upper left corner.
  Object& badge =
      kit::AddPicture(well, "PromoButton", "ui/large/star", Vec2{-1, 1} * (kPromoSide / 2 - 6), 76);
  AddLabel(badge, "text", "NEW", kit::OutlinedText(17), {0, -3});
  promo.PromoButton = badge.SetLocalRotation(14).SetActive(false);
}

void BuildAppRow(Object& row) {
  // ItemView keeps references to the icon, the name and the button, so a row can be filled without
  // looking up its children by name.
  auto& view = row.Add<ItemView>();
  kit::AddCard(row, "card", {0, 0}, {kListRowWidth, 92});
  view.icon = AddPortrait(row, "ui/icons/apps", {-136, 1}, 76);
  TextStyle title = kit::LeftAligned(kit::BodyText(24, 164));
  title.height = 70;
  view.appName = AddLabel(row, "name", "", title, {-88, 1});
  view.btn =
      kit::AddTextButton(row, "get", {128, 0}, {.text = "Get", .size = {92, 50}}, {}).Get<Button>();
}

void AddMoreApps(Object& root) {
  Object& home = kit::AddLayer(root, "MoreApps", kSortHud);
  const auto close = [&home] {
    PlayClick();
    // The page is created after this handler, so it is found by name when the cross is pressed;
    // the name must match the one given to AddPanel.
    HidePanel(home.Child("MoreAppsPage"));
  };
  Object& page = kit::AddPanel(
      home, "MoreAppsPage",
      {.heading = "More Apps", .size = {440, 560}, .on_close = close, .dimmed = true});
  auto& list = home.Add<MoreAppsScrollController>();
  list._itemPrefab = "Services/AppRow";
  // The list makes its rows from this name, so the template is registered under the same field.
  scene().RegisterTemplate(list._itemPrefab, BuildAppRow);
  list._fitter = AddScrollingList(page, {0, -14}, 474, 94);

  home.Add<ItemLoader>().AndroidApps = settings().promotion.apps;
  auto& handler = home.Add<MoreAppsHandler>();
  handler.configFileUrl = settings().promotion.more_apps_url;
  handler.list = list;
  // The button hangs from home and not from the page, so it stays in view while the page is hidden
  // and can open it again.
  handler._moreAppsBtn =
      kit::AddIconButton(AddAnchored(home, "corner", Anchor::kTopRight), "more_apps", {-44, -44},
                         "apps", kit::Hue::kCream, [&page] {
                           PlayClick();
                           ShowPanel(&page);
                         });
}

}  // namespace

void AddPromotions(Object& root) {
  if (!settings().promotion.cross_promo_url.empty()) AddCrossPromotion(root);
  AddMoreApps(root);
}

}  // namespace tavrinel
