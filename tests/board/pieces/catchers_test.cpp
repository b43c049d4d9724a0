/*
 * Drops bubbles and monsters onto the pots below the board and checks the score, the sounds and
 * that what was caught is gone. The pots take nothing until a shot has been fired, so most tests
 * first open a small level and fire one. Bubbles are then made by the factory outside the grid and
 * watched through a Ref, which turns empty once its bubble is destroyed. The last test lets a real
 * level do the dropping, by shooting away what a monster rests on.
 */
#include "board/pieces/fall_effect.h"
#include "board/pieces/piece_fixture.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/physics.h"

namespace tavrinel {
namespace {

class CatchersTest : public PieceTest {
 protected:
  /// Opens a level and fires a shot that scores nothing, so that the pots are awake.
  void OpenAndFire() {
    // The lone 5 cannot match the shot of type 1 fired below.
    Open({RowsWith({{1, 0, 5}})});
    Commondata::max_Fraction =
        1e9f;  // no star, which would arrive with the same sound as a monster
    Fire(90, 1);
  }

  /// Lets a bubble fall straight down.
  static Ref<Bubble> DropAt(Vec2 position, int type) {
    Bubble& bubble = board().factory.GetOneBubbleAtPosition(position, TypeOf(type));
    bubble.object().Add<FallEffect>();
    robot::RunFrames(1);
    // This has to follow the frame above, in which the effect starts; with the velocity cleared
    // then, the bubble drops straight down from the given x.
    bubble.object().Get<RigidBody>()->SetVelocity({0, 0});
    return bubble;
  }
};

TEST_F(CatchersTest, EachCatchScoresOnceByWhatFellAndWhere) {
  // The x picks the pot: 0 is worth 500, 158 is worth 200, and 317 on either side 100. At 79.2,
  // one of the rims used further down, the lion gets 50. Two of the types score nothing even in
  // the middle.
  const struct {
    int type;
    float x;
    float points;
  } cases[] = {{1, -317, 100},       {2, 158, 200},          {3, 0, 500},
               {kVortex, 0, 500},    {91, 0, 500},           {kLeftBounce, 0, 0},
               {kSmallAnimal, 0, 0}, {kBear, 0, 500},        {kLion, 79.2f, 50},
               {kDragon, 317, 100},  {kPivotMonster, 0, 500}};
  OpenAndFire();
  for (const auto& c : cases) {
    const float before = Commondata::current_Fraction;
    const Ref<Bubble> bubble = DropAt({c.x, -300}, c.type);
    robot::Run(4);
    EXPECT_FALSE(bubble) << c.type;
    EXPECT_EQ(Commondata::current_Fraction - before, c.points) << c.type;
  }
  // The four are the bear, the lion, the dragon and the pivot monster; the small animal makes no
  // such sound.
  EXPECT_EQ(audio().TimesPlayed("moveToPoint"), 4) << "each monster flies to the goal icon";
}

TEST_F(CatchersTest, PotShowsItsScoreWithoutLeadingZeros) {
  OpenAndFire();
  DropAt({158, -400}, 1);
  ASSERT_TRUE(robot::RunUntil([] { return Find("ScorePopPerfab(Clone)"); }, 2));
  std::string shown;
  for (const auto& digit : Find("ScorePopPerfab(Clone)")->Child("number")->children()) {
    // The last character of a sprite's path is its digit, so the shown children spell the number
    // from left to right.
    if (digit->shown()) shown += digit->Get<Sprite>()->path().back();
  }
  EXPECT_EQ(shown, "200");
  robot::Run(0.6f);
  EXPECT_FALSE(Find("ScorePopPerfab(Clone)"));
}

TEST_F(CatchersTest, PotsTakeNothingBeforeTheFirstShot) {
  Open({RowsWith({{1, 0, 5}})});
  const Ref<Bubble> early = DropAt({0, -400}, 1);
  robot::Run(3);
  EXPECT_TRUE(early);
  EXPECT_EQ(Commondata::current_Fraction, 0);

  // The first shot wakes the pots, and they must then also take what already lies in them.
  Fire(90, 1);
  robot::Run(1);
  EXPECT_FALSE(early) << "it must not lie there for the rest of the level";
}

TEST_F(CatchersTest, NothingThatFallsEverSticks) {
  OpenAndFire();
  std::vector<Ref<Bubble>> bubbles;
  for (const float rim : {-366.0f, -237.6f, -79.2f, 79.2f, 237.6f})
    bubbles.push_back(DropAt({rim, -470}, 1));
  for (int i = 0; i < 600; ++i) {
    // The x runs over eleven places from -360 to 360 and the y climbs by 10 from -400. The first
    // 40 bubbles start below 0 and go through ShooterBall; the other 560 fall, from as high as
    // 5590.
    const Vec2 place{static_cast<float>(i % 11 - 5) * 72, static_cast<float>(i) * 10 - 400};
    Bubble& bubble = board().factory.GetOneBubbleAtPosition(place, Color2);
    if (place.y < 0) {
      bubble.StartRoutine(bubble.ShooterBall(0));
    } else {
      bubble.object().Add<FallEffect>();
    }
    bubbles.emplace_back(bubble);
  }
  robot::Run(12);
  EXPECT_EQ(std::ranges::count(bubbles, nullptr, &Ref<Bubble>::get), std::ssize(bubbles));
  // Five rim bubbles and 600 others make 605, so at least 60500 points must have come in.
  EXPECT_GE(Commondata::current_Fraction, 100 * bubbles.size());
}

TEST_F(CatchersTest, MonsterRidesInItsCradleUntilThatGoesAndIsCaughtOnce) {
  const std::pair<int, int> games[] = {{kBears, 160}, {kLions, 159}, {kDragons, 154}};
  for (const auto& [type, code] : games) {
    SCOPED_TRACE(type);
    NewGame();
    // Two posts carry the cradle, and a tail of 3s hangs under it.
    std::vector<Placed> pieces{{10, 5, code}, {11, 4, 102}, {11, 5, 102}, {11, 3, 5},
                               {12, 5, 3},    {13, 4, 3},   {14, 5, 3}};
    // A column of 5s down to row 11 holds the cradle, so it hangs on after the tail of 3s has
    // gone.
    for (int row = 1; row <= 10; ++row) pieces.push_back({row, 3, 5});
    Load({RowsWith(pieces), type});
    const Ref<Bubble> monster = board().ball_monster_list.at(0);
    const Vec2 seat = monster->object().local_position();
    const auto seated = [&] {
      // The distance is taken in the parent's space, so a scroll of the whole board does not count
      // as leaving the seat. The height below is in world space, to see that very scroll.
      return glm::distance(monster->object().local_position(), seat) < 12;
    };

    WaitUntilReady();
    robot::Run(2);
    EXPECT_TRUE(seated());
    const float height = monster->position().y;
    // The 3 takes the three 3s of the tail. The board scrolls down as its lowest row gets higher,
    // and the monster must ride along uncounted.
    Fire(90, 3);
    robot::Run(3);
    EXPECT_TRUE(seated());
    EXPECT_LT(monster->position().y, height - 150) << "the board has scrolled";
    EXPECT_EQ(board().referee.Target_current_number, 0);

    Fire(90, 2);
    robot::Run(4);
    EXPECT_FALSE(monster);
    EXPECT_EQ(board().referee.Target_current_number, 1);
    EXPECT_EQ(audio().TimesPlayed("moveToPoint"), 1);
  }
}

}  // namespace
}  // namespace tavrinel
