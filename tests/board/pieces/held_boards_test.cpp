/*
 * Checks that boards held by ropes or turning on an axle stay where they belong, at rest, through
 * a scroll and after a retry. Positions are compared in the parent's space, so the scroll of the
 * main board drops out, while world heights prove that it took place. A test that retries does so
 * on the same game, without NewGame, so that anything left over from the first attempt would show.
 */
#include <fmt/core.h>

#include "board/pieces/piece_fixture.h"
#include "engine/graphics/shapes.h"
#include "engine/physics/physics.h"

namespace tavrinel {
namespace {

class HeldBoardsTest : public PieceTest {
 protected:
  /// A board of 5s on ropes from row 10, under which a tail of 3s hangs.
  static TestLevel Hung(const std::vector<int>& rope_columns) {
    std::vector<Placed> pieces{{13, 5, 80}};
    for (const int col : rope_columns) {
      // Odd rows have ten columns, 0 to 9, so a rope in column 10 hangs from column 9 in the rows
      // above it.
      for (int row = 1; row < 10; ++row) pieces.push_back({row, std::min(col, 9), 4});
      pieces.push_back({10, col, 81});
    }
    return {
        .rows = RowsWith(pieces),
        .add_type = kHungSubBoard,
        .layout = {"- - - 5 5 5 5 5", "- - - - 5 5", "- - - - - 3", "- - - - 3", "- - - - - 3"}};
  }

  static Object& HungObject() { return *board().links.CreateParent; }

  /// The farthest that an object gets from where it is now, in its parent, in so many seconds.
  static float Drift(const Object& object, float seconds) {
    const Vec2 start = object.local_position();
    float drift = 0;
    // The condition is never true, so this runs for the full time and serves to sample the
    // position as it goes.
    robot::RunUntil(
        [&] {
          drift = std::max(drift, glm::distance(object.local_position(), start));
          return false;
        },
        seconds);
    return drift;
  }
};

TEST_F(HeldBoardsTest, HungBoardIsSteadyThroughTheRiseAndAScrollAlsoAfterARetry) {
  for (const std::vector<int>& ropes : {std::vector{5}, {2}, {2, 8}, {0, 3, 7, 10}}) {
    NewGame();
    Load(Hung(ropes));
    for (int attempt = 1; attempt <= 2; ++attempt) {
      SCOPED_TRACE(testing::Message() << ropes.size() << " ropes, attempt " << attempt);
      EXPECT_LT(Drift(HungObject(), 8), 1);
      // The layout holds 5, 2, 1, 1 and 1 bubbles, and none may be lost before the shot.
      EXPECT_EQ(board().sub_boards.createMesh->boxGrid->Count(), 10);
      const float height = HungObject().position().y;
      // The 3 takes the tail, which makes the main board scroll while the hung board must keep
      // still under it.
      Fire(90, 3);
      EXPECT_LT(Drift(HungObject(), 3), 1);
      EXPECT_LT(HungObject().position().y, height - 150) << "the board has scrolled";
      // This starts the second attempt on the same level, so the checks above run once on a fresh
      // board and once on a reloaded one.
      board().LoadNextLevel();
    }
  }
}

TEST_F(HeldBoardsTest, ARetryHangsTheBoardAsTheFirstAttemptDid) {
  // What of the hung board one attempt could hand on to the next.
  const auto state = [] {
    const auto* body = HungObject().Get<RigidBody>();
    return fmt::format(
        "{}, bars {} {}",
        body ? fmt::format("body of {} at gravity {}", body->mass(), body->gravity_scale())
             : "no body",
        HungObject().Child("ColliderOne")->active(), HungObject().Child("ColliderTwo")->active());
  };
  Load(Hung({2, 8}));
  // Taken before the board has settled. The state differs again once it hangs, so the retry is
  // compared at both moments.
  const std::string untied = state();
  WaitUntilReady();
  const std::string hanging = state();
  Fire(90, 3);
  // The shot leaves something for the retry to undo.
  ASSERT_NE(state(), hanging);

  robot::Tap("ButtonPause");
  robot::TapWhenReady("drawer/restart");
  // The restart is chosen from the pause drawer, so the state is read as soon as the pause ends,
  // before the board settles again.
  robot::RunUntil([] { return !Commondata::game_is_pause; });
  EXPECT_EQ(state(), untied);
  WaitUntilReady();
  EXPECT_EQ(state(), hanging);
}

TEST_F(HeldBoardsTest, SlantingShotSwingsTheHungBoardALittleAndItComesBack) {
  Open(Hung({2, 8}));
  const Vec2 rest = HungObject().local_position();
  Fire(AngleTo(HungObject().position() + Vec2{144, 0}), 1);
  // The swing must lie between 1 and 7: it has to be seen, yet stay small.
  EXPECT_NEAR(Drift(HungObject(), 3), 4, 3);
  robot::Run(20);
  EXPECT_LT(glm::distance(HungObject().local_position(), rest), 2);
}

TEST_F(HeldBoardsTest, CutRopeLetsGoAndFadesWhileTheOtherHolds) {
  Open(Hung({2, 8}));
  // A Ref, because the rope is destroyed during the test. The plain reference to its end must not
  // be used after that.
  const Ref<Object> rope = At(10, 2)->object().Child("HingeSet(Clone)");
  const Object& end = *rope->Child("chainlast");
  const Vec2 tied_at = end.position();
  EXPECT_NEAR(tied_at.x, At(10, 2)->position().x, 0.5f);

  // The rope is cut by a direct call, so no shot pushes the board and its drift can come only from
  // losing the rope.
  board().sub_boards.CutRope(*At(10, 2));
  EXPECT_LT(Drift(HungObject(), 0.5f), 1);
  EXPECT_GT(glm::distance(end.position(), tied_at), 20);
  EXPECT_FLOAT_EQ(rope->Get<Line>()->color.a, 0.625f);
  robot::Run(0.55f);
  EXPECT_FALSE(rope);

  // It is the other rope that holds the board, which has weight.
  At(10, 8)->object().Child("HingeSet(Clone)")->Destroy();
  // With the second rope gone as well the board falls, which proves that it was not simply fixed
  // in place above.
  EXPECT_GT(Drift(HungObject(), 1), 10);
}

TEST_F(HeldBoardsTest, EnergyBoardKeepsItsPlaceWhileItTurnsAlsoAfterARetry) {
  Load({{"-", "-", "-", "- - - - 1 2", "- - - - 3 50 4", "- - - - 5 6"}, kTurningEnergy});
  // This reference is used again after LoadNextLevel, so the test relies on the wheel's object
  // outliving a retry.
  const Object& wheel = *board().links._Meshes;
  for (int attempt = 1; attempt <= 2; ++attempt) {
    EXPECT_LT(Drift(wheel, 8), 0.01f);
    // In the second attempt this also shows that the turn left by the first one's shot has been
    // undone.
    EXPECT_EQ(wheel.rotation(), 0);
    Fire(80, 1);
    EXPECT_LT(Drift(wheel, 4), 0.01f);
    EXPECT_GT(std::abs(wheel.rotation()), 5);
    board().LoadNextLevel();
  }
}

}  // namespace
}  // namespace tavrinel
