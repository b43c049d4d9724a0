#pragma once

#include "engine/scene/object.h"

namespace tavrinel {

class Animation;
class BubbleManager;
struct Lesson;

/// The tutorial's host: once shown, it leads through the level's pages and gives the game back.
class PanelGuide : public Component {
 public:
  /// The fox beside the page, pointing or waving.
  Ref<Object> ImageTwo;
  Ref<Object> ImageThree;
  /// The dimmer.
  Ref<Object> planeGuideBack;
  /// The gift; its child "GuideImage" flies to the launcher.
  Ref<Object> panleGive;
  /// Plays "GuideTarger" to bring a page in and "GuideTarger1" to take it away.
  Ref<Animation> aniClick;
  /// The frame that pages are laid in.
  Ref<Object> frame;

  explicit PanelGuide(BubbleManager& board) : manager(board) {}

  /// The page's button: takes the page away, after which `Test` follows.
  void ClickTheYes();
  /// The next step: the second page, the gift, or the game.
  void Test();
  /// The sound of a page's arrival.
  static void playSound();

 private:
  void Start() override;
  void ShowPage(int page);
  void GiveRainbows();
  /// The gift has reached the launcher.
  void complete();
  void Close();

  BubbleManager& manager;
  const Lesson* lesson_ = nullptr;
  /// The second page has not been asked for yet.
  bool isFirst = true;
  /// The page on screen.
  Ref<Object> TempType;
  Ref<Object> colorBall;
};

}  // namespace tavrinel
