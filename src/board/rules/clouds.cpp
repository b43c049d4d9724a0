/*
 * Moves the cloud cover of a bubble to another bubble, or sheds it when it may not hop.
 * CheckMoveCloud waits, picks the target and starts the hop. The offset EditType, which makes a
 * type a cloud's, is added to the target at once and taken off the old host by EditTypeOfBubble at
 * the end.
 */
#include "board/play/bubble_manager.h"
#include "board/rules/board_rules.h"
#include "engine/core/random.h"
#include "engine/motion/tween.h"

namespace tavrinel {

namespace {

/// A cloud picks among this many of the lowest bubbles.
constexpr int kCloudChoices = 7;

}  // namespace

Routine BoardRules::CheckMoveCloud(Index host_cell) {
  co_await Seconds(0.5f);
  Bubble* host = cells_.Get(host_cell);
  if (!host) co_return;

  if (Object* cloud = host->moveColudCh) {
    // The count is tested before it drops: starting from 2, the cloud may hop at 2 and at 1 but
    // not at 0. A try that finds no target uses one up too.
    const bool may_hop = cloud->Get<cloudMoveControl>()->lives-- >= 1;
    const std::vector<Bubble*> targets = may_hop ? CloudTargets() : std::vector<Bubble*>{};
    if (!targets.empty()) {
      host->moveColudCh = nullptr;
      const int choices = std::min(static_cast<int>(targets.size()), kCloudChoices);
      HopCloud(*cloud, host->position(), *targets[rng().Range(0, choices)]);
    } else if (may_hop && StrandedCloudStays()) {
      host->moveColudCh = nullptr;
      co_return;
    } else {
      ShedCloud(*host);
    }
  }
  co_await EditTypeOfBubble(host);
}

void BoardRules::ShedCloud(Bubble& bubble) {
  Object* cloud = std::exchange(bubble.moveColudCh, nullptr);
  if (!cloud) return;
  KillTweens(*cloud);
  // Moved off the bubble so that the cloud can fade after the bubble has gone.
  cloud->SetParent(&board_.loose());
  cloud->Get<cloudMoveControl>()->DestroySelf();
  FadeTo(*cloud, 0, 1);
}

void BoardRules::HopCloud(Object& cloud, Vec2 from, Bubble& target) {
  KillTweens(cloud);
  cloud.SetParent(&target.object());
  target.moveColudCh = cloud;
  target.type = TypeOf(target.type + EditType);

  // The way is an S, bent aside when it would be a straight line.
  const Vec2 way = target.position() - from;
  const Vec2 early = from + way * Vec2{3.0f / 8, 1.0f / 8};
  const Vec2 late = from + way * Vec2{5.0f / 8, 7.0f / 8};
  // For a way of (0, 80) the early point lies at (0, 10) from the start and the late one at (0,
  // 70); as x does not change, both shift sideways to x 10.
  const Vec2 bend{Approximately(early.x, from.x) ? 10 : 0, Approximately(early.y, from.y) ? 10 : 0};
  MoveAlong(cloud, {early + bend, late + bend, target.position()}, 0.6f, PathKind::kLinear, 5)
      .OnComplete([&cloud] { onMoveCloudEnd(cloud); });
}

void BoardRules::onMoveCloudEnd(Object& cloud) { cloud.SetLocalPosition({0, 0}); }

Routine BoardRules::EditTypeOfBubble(Ref<Bubble> host) {
  co_await Seconds(0.7f);
  // Another cloud may have settled here during the wait, and then the type must stay a cloud's.
  if (host && IsCloud(host->type) && !host->moveColudCh) host->type = TypeOf(host->type - EditType);
}

void cloudMoveControl::DestroySelf() { object().DestroyAfter(1); }

}  // namespace tavrinel
