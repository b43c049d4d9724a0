/*
 * Leads through a level's pages as a chain of steps. Start lays in the first page, ClickTheYes
 * plays its exit, and Test then removes it and picks the second page, the gift or the end. The
 * chain finishes in Close, which clears isGuide and hides the host.
 */
#include "ui/tutorial/panel_guide.h"

#include <utility>

#include "board/play/bubble_manager.h"
#include "board/state/commondata.h"
#include "board/state/game_data_manager.h"
#include "board/state/object_names.h"
#include "engine/motion/animation.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "ui/popup.h"
#include "ui/tutorial/lessons.h"

namespace tavrinel {
namespace {

constexpr int kAimingLevel = 1;
constexpr int kGiftLevel = 5;
constexpr int kGiftRainbows = 3;
/// A player who has this many gets no more.
constexpr int kPlentyOfRainbows = 10;

}  // namespace

void PanelGuide::Start() {
  lesson_ = LessonOf(Commondata::level_number);
  if (!lesson_) return Close();
  ImageTwo->SetActive(!lesson_->waving_host);
  ImageThree->SetActive(lesson_->waving_host);
  ShowPanel(planeGuideBack);
  ShowPage(lesson_->page);
}

void PanelGuide::ShowPage(int page) {
  // Marked on showing, not on dismissal, so a page left unfinished still counts as shown.
  MarkPageShown(page);
  TempType = InstantiateUnder(PagePath(page), *frame);
  aniClick->Play("GuideTarger");
}

void PanelGuide::ClickTheYes() {
  // A second press while the page is leaving must not restart its exit.
  if (aniClick->current() == "GuideTarger1") return;
  aniClick->Play("GuideTarger1");
  PlaySound("btn_click");
}

void PanelGuide::playSound() { PlaySound("dialog_show"); }

void PanelGuide::Test() {
  tavrinel::Destroy(TempType);
  // On level 5 the first call brings page 5 and the second the gift; had page 5 been shown before,
  // the first call would close without a gift.
  const bool first = std::exchange(isFirst, false);
  if (first && lesson_->second_page != 0 && !WasPageShown(lesson_->second_page)) {
    ShowPage(lesson_->second_page);
  } else if (!first && lesson_->level == kGiftLevel) {
    GiveRainbows();
  } else {
    Close();
  }

  // Level 1 has a single page, so this runs after Close has already hidden the host.
  if (lesson_->level == kAimingLevel) {
    manager.links.panelFinger->SetActive(true);
    manager.isFingerTouch = true;
  }
}

void PanelGuide::GiveRainbows() {
  HidePanel(planeGuideBack);
  frame->SetActive(false);
  panleGive->SetActive(true);
  colorBall = panleGive->Child(names::kGift);
  if (!colorBall) return complete();
  MoveTo(*colorBall, manager.flight.GetShooterPosition() + Vec2{0, 10}, 1.2f)
      .SetDelay(1)
      .SetEase(Ease::kLinear)
      .OnComplete([this] { complete(); });
}

void PanelGuide::complete() {
  // A count of 9 still asks for 3 more, a count of 10 for none.
  const bool has_plenty = GameDataManager::Instance()->getNumClourBull() >= kPlentyOfRainbows;
  manager.queue.ChangeClourBallNum(has_plenty ? 0 : kGiftRainbows, 0);
  panleGive->SetActive(false);
  colorBall->SetActive(false);
  // The exchange is made even when no rainbows were added.
  manager.queue.ExchangeColorBull(kRainbowShot);
  Close();
}

void PanelGuide::Close() {
  manager.isGuide = false;
  HidePanel(planeGuideBack);
  object().SetActive(false);
}

}  // namespace tavrinel
