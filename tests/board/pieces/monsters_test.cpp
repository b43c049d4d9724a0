/*
 * Follows monsters through their animation states and checks the count towards the goal, the
 * voices and the copy that flies to the goal icon. Small monsters sit on a cradle that one red
 * shot takes away; they fall, die in the catching zone and are counted a moment later. The big
 * monster on its turning board runs through idle antics and dies when the count meets the goal.
 * Most tests let time pass and then compare the animator's current state, so their waits are tied
 * to the lengths of the animations.
 */
#include "board/pieces/monsters.h"

#include "board/rules/classic_rules.h"
#include "engine/audio/audio.h"
#include "engine/graphics/pictures.h"
#include "engine/motion/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "support/play_level.h"

namespace tavrinel {
namespace {

class MonstersTest : public PlayLevelTest {
 protected:
  /// One monster on red bubbles that a red shot straight up takes away.
  static TestLevel Cradle(BubbleType monster) {
    // There is no space before the monster's number, so it joins the 1 in front of it: a type of
    // 60 would give the cell 160, a monster together with the red bubble it sits on.
    return {.rows = {"4 4 4 4 4 4 4 4 4 4 4", "- - - 1 1" + std::to_string(monster) + " 1",
                     "- - - - 101 101"},
            .type = kBears};
  }

  static Object& Monster() { return *Find(kMonsterObject); }
  static auto& Controller() { return *Monster().Get<MonsterAnimMashineController>(); }
  static std::string State() { return std::string(Monster().Get<Animator>()->current()); }
  static int Count() { return board().referee.Target_current_number; }

  // Waiting for idle first keeps an antic that is still running from being returned a second time.
  static std::string NextAntic() {
    robot::RunUntil([] { return State() == "idle"; });
    robot::RunUntil([] { return State() != "idle"; });
    return State();
  }
};

TEST_F(MonstersTest, EachKindRestsFallsIsCountedOnceAndFliesToTheGoal) {
  for (const auto& [kind, last_words] :
       {std::pair{kDragon, "LongDrop"}, {kLion, "Liondead"}, {kBear, "BearDead"}}) {
    SCOPED_TRACE(last_words);
    NewGame();
    Open(Cradle(kind));
    const float resting_height = Monster().position().y;
    robot::Run(2);
    EXPECT_NEAR(Monster().position().y, resting_height, 10);

    Fire(90, 1);
    ASSERT_TRUE(robot::RunUntil([] { return State() == "dead"; }, 5));
    // The count comes late: not yet 0.4 seconds after the death, but by 0.55.
    robot::Run(0.4f);
    EXPECT_EQ(Count(), 0);
    robot::Run(0.15f);
    EXPECT_EQ(Count(), 1);

    const Ref<Object> copy = Find("Ball" + std::to_string(kind) + "_move(Clone)");
    ASSERT_TRUE(copy);
    float size = 0;
    // The size is noted while the copy lives, since nothing can be read from it afterwards. What
    // remains is the size it arrived with, half of full size.
    robot::RunUntil([&] {
      if (copy) size = copy->Child("monster")->world().x_axis.x;
      return !copy;
    });
    EXPECT_NEAR(size, 0.5f, 0.02f);
    // Long enough for a second count or a second cry to show up.
    robot::Run(3);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(audio().TimesPlayed(last_words), 1);
    EXPECT_EQ(Find(kMonsterObject), nullptr);
    EXPECT_EQ(pictures().missing(), std::vector<std::string>{});
  }
}

TEST_F(MonstersTest, TheZoneIgnoresMonstersThatRiseThroughItWithTheBoard) {
  Load(Cradle(kBear));
  // The zone and the body normally wake at the settle; the count must not depend on that.
  board().links.monster_54->SetActive(true);
  // Without gravity the woken body rises with the board instead of falling off it.
  Monster().parent()->Get<RigidBody>()->SetKinematic(false).SetGravityScale(0);
  // The monster must start below the zone, or the rise would not take it through.
  ASSERT_LT(Monster().position().y, Find("catching_zone")->position().y);
  WaitUntilReady();
  robot::Run(1);
  EXPECT_EQ(Count(), 0);
  EXPECT_NE(State(), "dead");
}

TEST_F(MonstersTest, AMonsterThatEntersTwiceCountsOnce) {
  Open(Cradle(kBear));
  // Down, up and down again; the frames after each move give physics time to notice it.
  for (const float y : {-420.0f, -200.0f, -420.0f}) {
    Monster().parent()->SetPosition({0, y});
    robot::RunFrames(3);
  }
  robot::Run(1);
  EXPECT_EQ(Count(), 1);
}

TEST_F(MonstersTest, NoStreakBringsADeadMonsterBack) {
  Open(Cradle(kBear));
  Controller().monsterDead();
  // Both reactions come after the death and must leave the mood as it is.
  Controller().scared();
  Controller().happy();
  EXPECT_EQ(Controller().mood(), MonsterMood::kDead);
}

TEST_F(MonstersTest, ACountStillPendingDoesNotReachTheNextAttempt) {
  Open(Cradle(kBear));
  Fire(90, 1);
  ASSERT_TRUE(robot::RunUntil([] { return State() == "dead"; }, 5));
  // The reload falls between the death and its count, which is due about half a second later. The
  // second that follows would let a count left pending come through.
  board().LoadNextLevel();
  robot::Run(1);
  EXPECT_EQ(Count(), 0);
}

TEST_F(MonstersTest, ReactionsLastASecondAndAreHeardOnlyOnScreen) {
  struct Case {
    BubbleType kind;
    const char* state;
    const char* voice;
  };
  for (const Case& c : {Case{kDragon, "happy", "LongProud"}, Case{kLion, "tongue", "LionTongue"},
                        Case{kBear, "happy", "BearLaugh"}}) {
    SCOPED_TRACE(c.voice);
    NewGame();
    Load(Cradle(c.kind));
    robot::Run(1);
    Controller().happy();  // still below the screen
    WaitUntilReady();
    EXPECT_EQ(audio().TimesPlayed(c.voice), 0);

    Commondata::Combo_number = 4;
    // The 2 matches nothing in this cradle. With Combo_number at 4 it sets off the reaction, which
    // still shows after 0.9 seconds and has ended by 1.1.
    Fire(90, 2);
    robot::Run(0.9f);
    EXPECT_EQ(State(), c.state);
    EXPECT_EQ(audio().TimesPlayed(c.voice), 1);
    robot::Run(0.2f);
    EXPECT_EQ(State(), "idle");
  }
}

TEST_F(MonstersTest, TheBigMonsterTakesItsAnticsInTurnAndDiesWithTheGoal) {
  Open({.rows = {"-", "-", "-", "- - - - 2", "- - - - - 53", "- - - - 1 1"},
        .type = kTurningMonster,
        .goal = 1});
  EXPECT_EQ(NextAntic(), "impatient");
  // NextAntic returns as soon as an antic begins, so the next one starts about 8 seconds after the
  // last. The three come in a fixed round: impatient, tongue, happy_idle.
  robot::Run(7.9f);
  EXPECT_EQ(State(), "idle");
  robot::Run(0.2f);
  EXPECT_EQ(State(), "tongue");
  EXPECT_EQ(NextAntic(), "happy_idle");
  EXPECT_EQ(NextAntic(), "impatient");
  EXPECT_EQ(audio().TimesPlayed("big_monster_provoke"), 1);

  Commondata::Combo_number = 4;
  // This shot matches the two 1s, and the same streak that amuses a monster after a miss now
  // scares it.
  Fire(90, 1);
  robot::RunFrames(2);
  EXPECT_EQ(State(), "scared");
  // The 2 at the top is taken out by hand, so OnUnlink has to be called for the rules to act on
  // its loss.
  board()._grid.Get(3, 4)->RemoveForDespawn(false);
  board().rules->OnUnlink();
  ASSERT_TRUE(robot::RunUntil([] { return State() == "dead"; }, 10));
  EXPECT_TRUE(robot::RunUntil([] { return Find("Ball53_move(Clone)") != nullptr; }, 10));
  EXPECT_EQ(audio().TimesPlayed("big_monster_dead"), 1);
  EXPECT_EQ(Count(), 1);
}

TEST_F(MonstersTest, TheBigMonsterDiesOnlyWhenTheCountMeetsTheGoalExactly) {
  for (const auto& [count, dies] : {std::pair{2, false}, {1, true}}) {
    SCOPED_TRACE(count);
    NewGame();
    Open({.rows = {"-", "-", "-", "- - - - 2", "- - - - - 53", "- - - - 1 1"},
          .type = kTurningMonster,
          .goal = 1});
    // The count is set directly. At 2 it has passed the goal of 1 and the monster lives, so the
    // test is for equality and not for reaching the goal.
    board().referee.Target_current_number = count;
    robot::RunFrames(2);
    EXPECT_EQ(State() == "dead", dies);
    EXPECT_EQ(audio().TimesPlayed("big_monster_dead"), dies ? 1 : 0);
  }
}

}  // namespace
}  // namespace tavrinel
