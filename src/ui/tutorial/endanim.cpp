/*
 * Closes the goal panel and either shows the tutorial host, leaving isGuide for it to clear, or
 * clears isGuide at once.
 */
#include "ui/tutorial/endanim.h"

#include <utility>

#include "board/play/bubble_manager.h"
#include "board/state/commondata.h"
#include "ui/tutorial/lessons.h"

namespace tavrinel {

void endanim::closeAnimation() {
  Object* GameTargetPanel = manager.links.GameTargetPanel;
  // A repeated call must stop here, or it would clear isGuide while the tutorial is showing.
  if (!GameTargetPanel->active()) return;
  GameTargetPanel->SetActive(false);

  const bool first_of_visit = std::exchange(manager.isFirstTouch, false);
  const Lesson* lesson = LessonOf(Commondata::level_number);
  if (first_of_visit && lesson && panel_guide && !WasPageShown(lesson->page)) {
    panel_guide->SetActive(true);
  } else {
    manager.isGuide = false;
  }
}

void endanim::playDialogShow() { PlaySound("dialog_show"); }

}  // namespace tavrinel
