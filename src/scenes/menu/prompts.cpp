/*
 * Builds the menu's small question panels from one pattern: a picture, a sentence, a "yes" button
 * and a way to close. AddPrompt does the shared layout, and the other functions supply the
 * contents and callbacks and store the finished panel in the menu or the hub. Callbacks are made
 * before those links are filled, so they follow the link when pressed rather than holding the
 * panel.
 */
#include "board/state/g.h"
#include "board/state/game_data_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_parts.h"
#include "services/settings.h"
#include "ui/switches.h"

namespace tavrinel {
namespace {

using namespace kit;

/// A picture, a sentence and one button, named "yes".
struct Prompt {
  const char* name;
  std::string_view heading;
  std::string_view picture;
  float picture_size = 140;
  std::string text;
  ButtonStyle button;
  /// For one that the shared dimmer does not back.
  bool dimmed = false;
};

Object& AddPrompt(MainMenu& menu, Prompt prompt, Action on_yes, Action on_close) {
  Object& panel = AddPanel(
      menu.object(), prompt.name,
      {.heading = prompt.heading, .on_close = std::move(on_close), .dimmed = prompt.dimmed});
  AddIllustration(panel, prompt.picture, {0, 80}, prompt.picture_size);
  TextStyle style = BodyText(24, 316);
  style.height = 88;
  AddLabel(panel, "text", prompt.text, style, {0, -54});
  // This replaces whatever size the caller gave, so the "yes" buttons of these prompts come out
  // alike.
  prompt.button.size = {250, 68};
  AddTextButton(panel, "yes", {0, -142}, prompt.button, std::move(on_yes));
  return panel;
}

/// Greys the buy button while the coins are too few; it then only closes the panel.
class HeartOffer : public Component {
 public:
  explicit HeartOffer(Object& greyed) : greyed_(greyed) {}

 private:
  void OnEnable() override {
    // A player with exactly the price can still buy, since only a smaller count shows the grey
    // button. The check runs when the component is enabled, so coins gained while the panel stays
    // open do not change it.
    greyed_->SetActive(GameDataManager::Instance()->getCoinCountNumber() < G::price_heart);
  }

  Ref<Object> greyed_;
};

void AddNoHeartPrompt(MainMenu& menu, MapBubbtonTextureChange& hub) {
  // This callback outlives the function, although it captures by reference. That works because it
  // uses just `menu` and `hub`, which refer to objects living elsewhere; a local such as `button`
  // must not be used in it.
  const auto buy = [&] { menu.buyHeart(*hub.noEnoughHeart); };
  ButtonStyle button{.text = "Refill", .price = G::price_heart, .size = {250, 68}};
  Object& panel = AddPrompt(menu,
                            {"NoHeartPanel", "Out of Hearts", "ui/large/heart_broken", 150,
                             "A heart comes back every " + std::to_string(G::every_heart_time) +
                                 " minutes. Or refill all five now!",
                             button},
                            buy, [&] { menu.Close_panel(*hub.noEnoughHeart); });
  button.hue = Hue::kGrey;
  // The grey copy is laid over "yes" at the same position. Its size comes from `button` and must
  // equal the one AddPrompt sets, 250 by 68, or the coloured button would show around it.
  panel.Add<HeartOffer>(
      AddTextButton(panel, "too dear", panel.Child("yes")->local_position(), button, buy));
  hub.noEnoughHeart = panel;
}

void AddRatingPrompt(MainMenu& menu) {
  const auto close = [&menu] { menu.Close_rete_panel(*menu.RatePanel); };
  Object& panel = AddPrompt(
      menu,
      {"RatePanel",
       "Having Fun?",
       "figures/stills/fox_cheer",
       165,
       "If you like Tavrinel, a rating would make our day!",
       {.text = "Rate", .icon = "star"},
       true},
      [&menu, close] {
        // `close` is captured by value because it is a local that is gone by the time the button
        // is pressed.
        menu.Rate_me();
        close();
      },
      close);
  for (const float side : {-1.0f, 1.0f}) {
    // Multiplying by side mirrors position and tilt together: the left star stands at -118 turned
    // by 15, the right one at 118 turned by -15.
    AddIcon(panel, "star", {side * 118, 96}, 52).SetLocalRotation(side * -15);
    AddIcon(panel, "star", {side * 136, 44}, 34).SetLocalRotation(side * -30);
  }
  menu.RatePanel = panel;
}

void AddVideoPrompts(MainMenu& menu) {
  // The promise and the thank-you notice share this string, so the two amounts cannot drift apart.
  const std::string coins = std::to_string(MainMenu::kVideoCoins);
  menu.rewardCoinConsider = AddPrompt(
      menu,
      {"VideoPanel",
       "Free Coins",
       "ui/large/video",
       130,
       "Watch a short video to the end and get " + coins + " coins.",
       {.text = "Watch", .icon = "play"},
       true},
      [&menu] { menu.GetRewardCoin(); },
      [&menu] {
        PlayClick();
        HidePanel(menu.rewardCoinConsider);
      });

  Object& notice = AddPanel(menu.object(), "VideoRewardPanel",
                            {.heading = "Thank You!", .size = {340, 320}, .dimmed = true});
  AddIllustration(notice, "ui/large/coins", {0, 28});
  AddLabel(notice, "coins", "+" + coins, GoldText(56), {0, -84});
  menu.rewardCoinPanel = notice;
}

}  // namespace

void AddPrompts(MainMenu& menu, MapBubbtonTextureChange& hub) {
  AddNoHeartPrompt(menu, hub);
  AddVideoPrompts(menu);

  const auto close_social = [&menu] { menu.closeFaceBookPanel(); };
  // The button and the close control do the same thing here, as the panel only informs.
  menu.FaceBookPanel = AddPrompt(menu,
                                 {"SocialPanel",
                                  "Play Together",
                                  "ui/large/friends",
                                  140,
                                  "Share your score after a win. Can your friends beat it?",
                                  {.text = "OK"}},
                                 close_social, close_social);
  // This panel is built even when no app is recommended; AddSocialButtons decides whether there is
  // a button to open it. The app's name is read now, so a later change in the settings would not
  // reach the text.
  menu.RateQuessaPanel = AddPrompt(
      menu,
      {"RecommendationPanel",
       "Try This!",
       "figures/stills/fox_point",
       165,
       "We think you will like " + settings().recommended_app.name + " too.",
       {.text = "Take a look"}},
      [&menu] { menu.ExitLikeQuessa(); }, [&menu] { menu.Close_RateQuessa(); });
  AddRatingPrompt(menu);
}

}  // namespace tavrinel
