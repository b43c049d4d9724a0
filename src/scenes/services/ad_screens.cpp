/*
 * Builds a banner, an interstitial and a timed video page out of the game's own tips, behind the
 * HouseAdScreens interface. All three hang from the scene's kept root; the two full-screen pages
 * destroy themselves and then report through the callback they were given. AdScreens shares one
 * TipDeck between those pages, so the tips run on from one page to the next, while a banner has a
 * deck of its own. VideoPlayback drives the video page by counting updates until it calls on_end.
 */
#include <array>

#include "board/aids/camera_adjust.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/modal.h"
#include "engine/scene/scene.h"
#include "scenes/kit/kit.h"
#include "scenes/services/parts.h"
#include "scenes/services/tips.h"
#include "ui/switches.h"

namespace tavrinel {
namespace {

constexpr float kBannerTipTime = 15;
constexpr int kVideoSeconds = 6;
constexpr int kVideoTips = 2;
// VideoPlayback counts updates, not time, so a video lasts kVideoSeconds only while Update runs at
// this rate.
constexpr int kFramesPerSecond = 60;

/// Hands out the tips in turn.
class TipDeck {
 public:
  // std::exchange returns the old index while storing the next one, which wraps around: three tips
  // would give 0, 1, 2, 0. kTips must not be empty, because the remainder needs a size above zero.
  const Tip& Next() { return kTips.at(std::exchange(next_, (next_ + 1) % kTips.size())); }

 private:
  std::size_t next_ = 0;
};

/// Turns to the next tip each time the banner appears, and every so often while it stays.
class BannerTips : public Component {
  void OnEnable() override { StartRoutine(Turn()); }
  // Without this, hiding and showing the banner would leave the old Turn running beside the new
  // one, both replacing the same children.
  void OnDisable() override { StopAllRoutines(); }

  Routine Turn() {
    for (;;) {
      const Tip& tip = deck_.Next();
      object().DestroyChildren();
      kit::AddPicture(object(), "picture", tip.picture, {-214, 0}, 32);
      AddLabel(object(), "text", tip.text, kit::OutlinedText(19, 408), {20, 0});
      co_await Seconds(kBannerTipTime);
    }
  }

  // Held by the component and not by Turn, so a banner that is shown again goes on with the next
  // tip instead of starting over.
  TipDeck deck_;
};

/// Counts a video down, and turns its cards.
class VideoPlayback : public Component {
 public:
  Ref<Label> countdown;
  Ref<ProgressBar> bar;
  std::array<Ref<Object>, kVideoTips> cards;
  std::function<void()> on_end;

 private:
  void Update() override {
    constexpr int kLength = kVideoSeconds * kFramesPerSecond;
    // The video ends at update 360. on_end destroys the page that holds this component, so the
    // method returns at once and leaves its widgets alone.
    if (++frames_ == kLength) {
      on_end();
      return;
    }
    // Whole-number division keeps each figure for a full second: 6 up to frame 59, 5 from frame
    // 60, and 1 from frame 300 to the end. Zero is never shown.
    countdown->SetNumber(kVideoSeconds - frames_ / kFramesPerSecond);
    bar->SetValue(static_cast<float>(frames_) / kLength);
    // Gives each card an equal share of the video: card 0 below frame 180, card 1 from there on.
    // The index stays in range because frames_ is below kLength here.
    for (int i = 0; i < kVideoTips; ++i)
      cards.at(i)->SetActive(i == frames_ * kVideoTips / kLength);
  }

  int frames_ = 0;
};

/// A landscape that hides the whole game.
Object& AddFullScreen(std::string name) {
  Object& page = kit::AddLayer(scene().kept_root(), std::move(name), kSortSystem);
  page.Add<Popup>(Popup::Motion::kFade);
  // Covers the whole screen, so that presses beside the buttons land on this page and not on the
  // game behind it.
  page.Add<PressArea>(kWholeScreen);
  page.Add<Rectangle>(Vec2{500, 1060}, std::vector{Color::Hex(0x3d3a9e), Color::Hex(0x8fd5f7),
                                                   Color::Hex(0x8fd5f7)});

  Object& glow = page.AddChild("glow");
  glow.alpha = 0.3f;
  kit::AddRays(glow, {0, 60}, 900).Get<Sprite>()->SetAdditive();
  auto& fit = page.Add<CameraAdjust>();
  fit.IsSetBg = true;
  fit.BgTrans = glow;

  page.AddChild("grass", {0, -470}).Add<Rectangle>(Vec2{500, 130}, Color::Hex(0x2f8f3c));
  AddSprite(page, "hills", "ui/title/hills", {0, -180});
  return page;
}

Object& AddTipCard(Object& page, const Tip& tip) {
  Object& card = kit::AddPanel(
      page, "tip", {.heading = tip.heading, .size = {400, 400}, .sort_layer = kSortSystem});
  card.SetLocalPosition({0, 70}).SetActive(true);
  kit::AddIllustration(card, tip.picture, {0, 45}, 124);
  Object& well = kit::AddInset(card, "well", {0, -108}, {332, 104});
  AddLabel(well, "text", tip.text, kit::BodyText(28, 296));
  return card;
}

void AddFox(Object& page, std::string_view picture, Vec2 position) {
  kit::AddPicture(page, "fox", picture, position, 200)
      .Add<IdleMotion>(Idle{.drift = {0, 3}, .rock = 1.5f});
}

class AdScreens : public HouseAdScreens {
 public:
  Object& BuildBanner(AdPosition position) override {
    const Vec2 side = position == AdPosition::kTop ? Anchor::kTop : Anchor::kBottom;
    Object& banner = kit::AddLayer(scene().kept_root(), "Banner", kSortBanner);
    // Subtracting the side's direction moves the strip from the screen's edge inwards, down from
    // the top or up from the bottom, by about half its height.
    Object& strip = AddAnchored(banner, "strip", side, -side * (kit::kBannerHeight - 1) / 2.0f);
    AddSprite(strip, "plank", "ui/services/banner").flip_y = side.y > 0;
    strip.AddChild("tip", {0, side.y}).Add<BannerTips>();
    strip.Add<Popup>(Popup::Motion::kFade);
    return banner;
  }

  void OpenInterstitial(std::function<void()> closed) override {
    Object& page = AddFullScreen("Interstitial");
    // The button, the cross and the Modal each get a copy, so every way out takes the same steps.
    // The page is destroyed before closed() runs, so whatever the callback opens comes after it.
    const auto close = [&page, closed = std::move(closed)] {
      PlayClick();
      page.Destroy();
      closed();
    };
    AddTipCard(page, deck_.Next());
    AddFox(page, "figures/stills/fox_point", {-128, -226});
    kit::AddTextButton(page, "continue", {92, -236}, {.text = "Got it!"}, close);
    kit::AddIconButton(AddAnchored(page, "corner", Anchor::kTopRight), "close", {-42, -42}, "close",
                       kit::Hue::kRed, close, 58);
    page.Add<Modal>(close);
  }

  void OpenVideo(bool rewarded, std::function<void(VideoCompletion)> ended) override {
    Object& page = AddFullScreen("Video");
    // Both endings pass through here and differ only in the state that ended receives, which tells
    // the caller whether the video ran to its end.
    const auto finish = [&page, ended = std::move(ended)](VideoCompletion state) {
      page.Destroy();
      ended(state);
    };
    const auto skip = [finish] {
      PlayClick();
      finish(VideoCompletion::kSkipped);
    };
    auto& playback = page.Add<VideoPlayback>();
    playback.on_end = [finish] { finish(VideoCompletion::kCompleted); };
    for (Ref<Object>& card : playback.cards) card = AddTipCard(page, deck_.Next());
    // With two tips, hiding the last leaves just the first in view. From its first update on,
    // VideoPlayback sets every card itself.
    playback.cards.back()->SetActive(false);

    AddFox(page, "figures/stills/fox_cheer", {-132, -226});
    // rewarded changes only this promise. The callback gets the same states either way, so
    // granting the reward is left to the caller.
    AddLabel(page, "promise",
             rewarded ? "Watch to the end\nfor your reward!" : "Back in\na moment!",
             kit::OutlinedText(28), {88, -206});
    playback.bar = kit::AddBar(page, "progress", {88, -270}, 230, /*green=*/true);

    Object& top = AddAnchored(page, "top", Anchor::kTop, {0, -42});
    Object& dial = kit::AddPicture(top, "dial", "ui/kit/round_blue", {-198, 0}, 58);
    // Starts with the full number of seconds, so the dial is right even before the first update.
    playback.countdown =
        AddLabel(dial, "countdown", std::to_string(kVideoSeconds), kit::OutlinedText(30), {0, 1});
    kit::AddTextButton(top, "skip", {166, 0},
                       {.text = "Skip", .hue = kit::Hue::kOrange, .size = {120, 52}}, skip);
    // Leaving through the Modal counts as a skip, never as a completed video.
    page.Add<Modal>(skip);
  }

 private:
  TipDeck deck_;
};

}  // namespace

std::shared_ptr<HouseAdScreens> MakeHouseAdScreens() { return std::make_shared<AdScreens>(); }

}  // namespace tavrinel
