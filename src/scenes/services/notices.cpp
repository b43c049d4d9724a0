/*
 * Works through a queue of notices with a single routine: Post adds to the queue and starts
 * ShowAll if it is not yet running, and ShowAll ends once the queue is empty.
 */
#include "scenes/services/notices.h"

#include "engine/motion/tween.h"
#include "scenes/kit/kit.h"

namespace tavrinel {
namespace {

constexpr Vec2 kAway{0, 50};
constexpr Vec2 kInView{0, -44};
constexpr float kSlideTime = 0.3f;
constexpr float kReadingTime = 2;

Object& AddNoticeCard(Object& layer, const Notices::Notice& notice) {
  Object& top = AddAnchored(layer, "top", Anchor::kTop);
  Object& card = kit::AddCard(top, "card", kAway, {320, 72}, /*gold=*/true);
  kit::AddIcon(card, notice.icon, {-118, 1}, 52);
  AddLabel(card, "heading", notice.heading, kit::LeftAligned(kit::BodyText(18)), {-82, 16});
  AddLabel(card, "text", notice.text, kit::LeftAligned(kit::OutlinedText(25, 226)), {-82, -9});
  return card;
}

}  // namespace

void Notices::Post(Notice notice) {
  waiting_.push_back(std::move(notice));
  // A notice stays in waiting_ until its card is gone, so a size of 1 means that no routine is
  // running. A second Post in the meantime finds a size of 2 and only queues.
  if (waiting_.size() == 1) StartRoutine(ShowAll());
}

Routine Notices::ShowAll() {
  for (; !waiting_.empty(); waiting_.pop_front()) {
    Object& layer = kit::AddLayer(object(), "Notice", kSortBanner + 1);
    Object& card = AddNoticeCard(layer, waiting_.front());
    LocalMoveTo(card, kInView, kSlideTime).SetEase(Ease::kOutBack);
    // The wait includes the slide, so the card rests in view for the full kReadingTime.
    co_await Seconds(kSlideTime + kReadingTime);
    LocalMoveTo(card, kAway, kSlideTime);
    co_await Seconds(kSlideTime);
    layer.Destroy();
  }
}

}  // namespace tavrinel
