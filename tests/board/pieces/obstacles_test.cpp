/*
 * Fires shots at the pieces that turn, burn, pop or carry them and checks where each shot ends up.
 * Levels are built from lists of row, column and code, and a shot is either fired and waited for,
 * or released and watched in flight for a sound or until it parks. The sounds tell which piece a
 * shot has met. A shot that parks must end in the grid, in a free cell; one that is destroyed must
 * leave the board as it was. Many tests sweep over angles, columns or seeds and start a new game
 * for each case.
 */
#include "board/pieces/obstacles.h"

#include "board/pieces/fall_effect.h"
#include "board/pieces/layers.h"
#include "board/pieces/piece_fixture.h"
#include "board/pieces/turning_board.h"
#include "board/state/object_names.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"

namespace tavrinel {
namespace {

using ObstaclesTest = PieceTest;

// A board takes two cells, and the right one mirrors the left. Even rows have 11 columns and odd
// rows 10, so column 6 of row 8 becomes 10 - 6 = 4 and column 5 of row 7 becomes 9 - 5 = 4.
const std::vector<Placed> kLeftBoard{{8, 6, 69}, {7, 5, 70}};
const std::vector<Placed> kRightBoard{{8, 4, 71}, {7, 4, 72}};
const std::vector<Placed> kPlank{{8, 5, 47}};
const std::vector<Placed> kLevelLaser{{8, 3, 91}, {8, 7, 92}};

// The code goes into the hub at (6, 5), and 49 into the six cells around it, which keeps them from
// being free for a shot to park in.
std::vector<Placed> Windmill(int code) {
  return {{6, 5, code}, {6, 4, 49}, {6, 6, 49}, {5, 4, 49}, {5, 5, 49}, {7, 4, 49}, {7, 5, 49}};
}

TEST_F(ObstaclesTest, ReflectorsTurnTheShotAsTheirFacesSuggestOrLetSpecialShotsLand) {
  // Stands for no bounce at all. It lies outside the range of real headings, so it cannot be
  // mistaken for one.
  constexpr float kLands = 999;
  const struct {
    std::vector<Placed> piece;
    const char* sound;
    int shot;
    // The heading in degrees after the bounce, from a shot going straight up at 90. A face at 120
    // degrees gives 2 * 120 - 90 = 150, one at 60 gives 30, and a level plank gives -90, straight
    // back down.
    float heading;
  } cases[] = {
      {kLeftBoard, "bounce_board", 1, 150},
      {kRightBoard, "bounce_board", 1, 30},
      {kLeftBoard, "bounce_board", kRainbowShot, 150},
      {kLeftBoard, "bounce_board", kCleanShot, kLands},
      {kLeftBoard, "bounce_board", kRangeShot, kLands},
      {kRightBoard, "bounce_board", kRowShot, kLands},
      {kPlank, "scheme_wall", 1, -90},
      {kPlank, "scheme_wall", kRangeShot, -90},
      {{{8, 5, 206}}, "scheme_wall", kCleanShot, -90},
      {{{9, 5, 207}}, "scheme_wall", 1, 150},
      {{{9, 4, 208}}, "scheme_wall", 1, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "piece " << c.piece[0].code << ", shot " << c.shot);
    NewGame();
    Open({RowsWith(c.piece)});
    LoadShot(c.shot);
    Release(90);
    // A shot that lands makes no bounce sound, so the two outcomes are told apart before the
    // heading is read.
    ASSERT_EQ(FlyUntilSound(c.sound), c.heading != kLands);
    if (c.heading == kLands) continue;
    robot::RunFrames(4);
    EXPECT_NEAR(Heading(), c.heading, 5);
    // One bounce must sound once, even if the shot touches the piece for several frames.
    EXPECT_EQ(audio().TimesPlayed(c.sound), 1);
  }
}

TEST_F(ObstaclesTest, NoShotAtItsHubGetsThroughAWindmillButTheRangeShotBreaksIt) {
  for (const int code : {48, 201, 202, 203, 204, 205}) {
    for (int seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(testing::Message() << "windmill " << code << ", seed " << seed);
      NewGame(seed);
      Open({RowsWith(Windmill(code))});
      // The wait lets the arms turn to a different position for each seed, and the release is up
      // to 2 degrees off straight up.
      robot::Run(rng().Between(0, 4));
      const Vec2 hub = At(6, 5)->position();
      const Ref<Bubble> shot = board().queue._shooter;
      Release(90 + rng().Between(-2, 2));
      ASSERT_TRUE(board().flight._fired);
      robot::RunUntil([&] {
        // Checked as the shot flies and not just at its end, since a shot that passed through the
        // hub could still land in a proper cell.
        EXPECT_GT(glm::distance(shot->position(), hub), 50);
        return !board().flight._fired || shot->position().y < -450;
      });
      EXPECT_GT(audio().TimesPlayed("windmill"), 0);
    }
  }

  NewGame();
  Open({RowsWith(Windmill(48))});
  Fire(90, kRangeShot);
  // With no row left in use, the hub and its six cells have all gone.
  EXPECT_EQ(board()._grid.MaxRow(), 0);
}

TEST_F(ObstaclesTest, AShotThatStopsOverAWindmillsCellParksInTheNearestFreeCellBesideIt) {
  // A chain hangs down column 6 to (5, 6), over the windmill's cell (6, 6). A shot up past the
  // hub, while the one arm points away, touches (5, 6) over that cell, which it flies through.
  std::vector<Placed> pieces = Windmill(203);
  for (int row = 1; row <= 5; ++row) pieces.push_back({row, 6, 2});
  Open({RowsWith(pieces)});
  const Object& arm = *At(6, 5)->object().Child(std::string(names::kPart) + "/arm");
  // The hub is in column 5 and the shot passes on its right. Below -0.9 the arm is within about 26
  // degrees of pointing straight left, well out of the way.
  ASSERT_TRUE(robot::RunUntil([&] { return Direction(arm.rotation()).x < -0.9f; }, 5));
  const Ref<Bubble> shot = board().queue._shooter;
  const int shots = Commondata::current_bull_number;
  const int bubbles = board()._grid.Count();

  LoadShot(1);
  // The aim is at a cell that already holds one of the windmill's 49s. These do not stop a shot,
  // but it may not park in them either.
  Release(AngleTo(board().CellPosition({6, 6})));
  ASSERT_TRUE(robot::RunUntil([&] { return !board().flight._fired; }, 3));
  // The shot must have missed the arm, or it would have parked after a bounce and the case meant
  // here would not have been tested.
  EXPECT_EQ(audio().TimesPlayed("windmill"), 0);
  EXPECT_EQ(Commondata::current_bull_number, shots - 1);
  EXPECT_EQ(board()._grid.Count(), bubbles + 1);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->store(), &board()._grid);
  // Cell (6, 6) is taken by the windmill, so the shot goes one column further to the right.
  EXPECT_EQ(shot->cell(), (Index{6, 7}));
}

TEST_F(ObstaclesTest, NoShotGetsInsideAReflectorFromAnyAngleNotEvenAfterATube) {
  std::vector<Placed> pieces = Windmill(202);
  pieces.insert(pieces.end(), {{8, 1, 69},
                               {7, 0, 70},
                               {8, 9, 71},
                               {7, 9, 72},
                               {9, 3, 47},
                               {9, 4, 47},
                               {4, 1, 207},
                               {3, 8, 208},
                               {8, 7, 76},
                               {9, 7, 77},
                               {10, 7, 78}});
  // A point counts as inside if a circle of radius 1 around it touches a collider on the reflector
  // layer. Only the first count entries are looked at, as the rest of the array stays null.
  const auto inside_reflector = [](Vec2 point) {
    std::array<Collider*, 8> found{};
    const int count = physics().OverlapCircle(point, 1, found);
    return std::ranges::any_of(std::span(found).first(count), [](const Collider* collider) {
      return collider->object().layer() == kReflectorLayer;
    });
  };
  int reflections = 0;
  for (int angle = 20; angle <= 160; ++angle) {
    NewGame();
    Open({RowsWith(pieces)});
    // Each angle meets the windmill at a different moment, yet the same one on each run: angle 20
    // waits 140 % 80 = 60 frames.
    robot::RunFrames(angle * 7 % 80);
    const Ref<Bubble> shot = board().queue._shooter;
    LoadShot(1);
    Release(static_cast<float>(angle));
    EXPECT_TRUE(robot::RunUntil(
        [&] { return !board().flight._fired || inside_reflector(shot->position()); }, 5))
        << angle;
    // The wait above also ends when the shot gets inside a reflector. It is then still in flight,
    // and this line reports it.
    EXPECT_FALSE(board().flight._fired) << angle;
    for (const char* sound : {"windmill", "scheme_wall", "bounce_board"})
      reflections += audio().TimesPlayed(sound);
  }
  // Over 141 angles this guards the sweep itself: if the shots missed the pieces, the checks above
  // would pass without proving a thing.
  EXPECT_GT(reflections, 100);
}

TEST_F(ObstaclesTest, BounceTurnsATurningBoard) {
  Open({{"-", "-", "-", "-", "- - - - - 53", "- - - - - 70", "- - - - - - 69"}, kTurningMonster});
  Release(90);
  ASSERT_TRUE(FlyUntilSound("bounce_board"));
  robot::RunFrames(3);
  EXPECT_TRUE(board().flight._fired);
  // The bounce must hand a turn to the board while the shot flies on.
  EXPECT_GT(board().links._Meshes->rotation(), 0.5f);
}

TEST_F(ObstaclesTest, ThornsPopOnlyAShotThatParksAlongThePlank) {
  // The shot sticks under the 5, in row 7 and column 4 or 5 by the aim.
  const struct {
    // The shot parks at (7, 5). A plank at (6, 6) lies in the row above and touches it from over
    // the right side; one at (7, 6) lies in the same row, so the shot only meets its end.
    Placed plank;
    bool pops;
  } cases[] = {{{6, 6, 47}, true}, {{7, 6, 47}, false}};
  for (const auto& c : cases) {
    NewGame();
    std::vector<Placed> pieces{c.plank, {6, 5, 5}, {6, 7, 5}};
    for (int row = 1; row < 6; ++row) pieces.insert(pieces.end(), {{row, 5, 5}, {row, 6, 5}});
    Open({RowsWith(pieces)});
    const int bubbles = board()._grid.Count();
    const Ref<Bubble> shot = board().queue._shooter;
    Fire(88, 1);
    ASSERT_EQ(shot->cell(), Index(7, 5));
    robot::Run(2);
    EXPECT_EQ(shot == nullptr, c.pops);
    // This holds in both cases: a popped shot leaves an empty cell and an empty Ref, which compare
    // equal.
    EXPECT_EQ(At(7, 5), shot);
    EXPECT_EQ(board()._grid.Count(), bubbles + (c.pops ? 0 : 1));
    EXPECT_EQ(Commondata::current_Fraction, 0);
  }
}

TEST_F(ObstaclesTest, ThornsLeaveAMatchingShotToItsMatch) {
  std::vector<Placed> pieces{{6, 6, 47}, {6, 5, 1}, {5, 4, 1}};
  for (int row = 1; row < 6; ++row) pieces.push_back({row, 5, 5});
  Open({RowsWith(pieces)});
  const int bubbles = board()._grid.Count();
  Fire(88, 1);
  robot::Run(1);
  // The two 1s go and the shot does not stay, so the grid is two short. The three sounds below are
  // those two and the shot, which was popped by its match and not by the thorns.
  EXPECT_EQ(board()._grid.Count(), bubbles - 2);
  EXPECT_EQ(audio().TimesPlayed("boom0"), 3);
}

TEST_F(ObstaclesTest, LaserDestroysEveryShotAndBreaksTheStreak) {
  // One level pair of emitters and two slanting ones, each pair placed so that its beam crosses
  // the path of a shot fired straight up.
  const std::vector<Placed> lasers[] = {
      kLevelLaser, {{8, 4, 93}, {4, 6, 94}}, {{8, 6, 95}, {4, 4, 96}}};
  for (const auto& laser : lasers) {
    for (const int type : {1, 11, 12, 13, 14}) {
      SCOPED_TRACE(testing::Message() << "laser " << laser[0].code << ", shot " << type);
      NewGame();
      Open({RowsWith(laser)});
      const auto before = Rows();
      const Ref<Bubble> shot = board().queue._shooter;
      Commondata::Combo_number = 3;
      Fire(90, type);
      WaitUntilReady();
      EXPECT_FALSE(shot);
      // The grid is unchanged even after the special shots, so none of them took effect before it
      // burned.
      EXPECT_EQ(Rows(), before);
      EXPECT_EQ(Commondata::Combo_number, 0);
    }
  }
}

TEST_F(ObstaclesTest, LaserBurnsWhatFallsButNeitherMonstersNorBubblesInTheirCells) {
  std::vector<Placed> pieces = kLevelLaser;
  pieces.push_back({6, 5, 80});
  // The wheel's two lower bubbles have colliders, and lie in the beam.
  Open({.rows = RowsWith(pieces),
        .add_type = kRotatingSubBoards,
        .layout = {"-", "-", "-", "-", "- - - - - 15", "- - - - 1 1", "- - - - 101 102"}});
  const CellStore& wheel = *board().sub_boards.moveList[0].control->boxGrid;
  // Only a body that moves raises contacts.
  wheel.Get(6, 4)->object().SetLayer(G::FallLayer).Add<RigidBody>().SetGravityScale(0);
  for (const BubbleType type : {Color1, kVortex, kBear}) {
    const Ref<Bubble> falling = board().factory.GetOneBubbleAtPosition({0, 56}, type);
    falling->object().Add<FallEffect>();
    // From a height of 56 this is time enough to fall past the beam. The bear has to be well below
    // it by then, and the other two have to be gone.
    robot::Run(0.8f);
    EXPECT_EQ(falling && falling->position().y < -50, type == kBear) << type;
    EXPECT_EQ(falling == nullptr, type != kBear) << type;
  }
  // All five bubbles of the layout are still there, although two of them lay in the beam.
  EXPECT_EQ(wheel.Count(), 5);
}

TEST_F(ObstaclesTest, LaserBurnsWhatFallsThroughItSeenOrNot) {
  // In view, just above the screen, and far above it.
  for (const float beam : {300.0f, 1000.0f, 1400.0f}) {
    SCOPED_TRACE(beam);
    NewGame();
    Open({RowsWith(kLevelLaser)});
    Object& emitter = At(8, 3)->object();
    // The beam follows its emitter, so moving the one piece at (8, 3) is enough to raise it to the
    // height under test.
    emitter.SetPosition({emitter.position().x, beam});
    board().costCoin = true;  // the pots take what falls in
    const Ref<Bubble> falling = board().factory.GetOneBubbleAtPosition({0, beam + 40}, Color1);
    falling->object().Add<FallEffect>();
    float lowest = beam + 40;
    robot::RunUntil(
        [&] {
          // The lowest height is noted while the bubble lives. It shows that the bubble went at
          // the beam and not further down, as does the score of 0, since a pot would have paid for
          // it.
          if (falling) lowest = std::min(lowest, falling->position().y);
          return !falling;
        },
        6);
    EXPECT_FALSE(falling);
    EXPECT_GT(lowest, beam - 100);
    EXPECT_EQ(Commondata::current_Fraction, 0);
  }
}

TEST_F(ObstaclesTest, TubeTakesEveryShotAtItsMouthAndSendsItOnUpward) {
  for (const bool left : {true, false}) {
    for (int col = 1; col <= 9; col += 2) {
      SCOPED_TRACE(testing::Message() << "left " << left << ", column " << col);
      const int top = left ? 73 : 76;
      NewGame();
      // A tube has three parts, its top end in row 6 and its mouth in row 8. The middle one is in
      // an odd row, which is shifted by half a cell, so the same column bends it one way and the
      // column before it the other.
      Open({RowsWith({{6, col, top}, {7, left ? col - 1 : col, top + 1}, {8, col, top + 2}})});
      // The shot comes out a little above the top end and towards the side the tube sends it to:
      // right from a left tube, left from a right one.
      const Vec2 way_out = At(6, col)->position() + Vec2{left ? 20 : -20, 30};
      const Ref<Bubble> shot = board().queue._shooter;
      LoadShot(1);
      Release(AngleTo(At(8, col)->position()));
      ASSERT_TRUE(FlyUntilSound("energy_tube"));
      // The flag is set while the tube carries the shot, which may take a quarter of a second at
      // most.
      ASSERT_TRUE(robot::RunUntil([&] { return !shot->isEnergyCollision; }, 0.25f));
      EXPECT_LT(glm::distance(shot->position(), way_out), 1);
      robot::RunFrames(2);
      // Further out than this the heading is not compared; there the side of the board is near and
      // may already have changed it.
      if (std::abs(way_out.x) < 280) {
        EXPECT_EQ(Vec2(board().flight._dx, board().flight._dy), Vec2(left ? 0.4f : -0.4f, 0.9f));
      }
      WaitUntilReady();
      // Row 1 is the top row of these levels, so the shot flew on until there was nothing above
      // it.
      EXPECT_EQ(shot->row, 1);
      EXPECT_EQ(audio().TimesPlayed("energy_tube"), 1);
    }
  }
}

TEST_F(ObstaclesTest, ShotOutOfATubeWhoseTopIsCoveredParksBesideWhatCoversIt) {
  // A hanger down to (4, 3) and a tube below it, whose way out runs into a bubble at (5, 2): one of
  // the level's, or the first shot's, which the tube sends there. Walled in, the tube's top end and
  // that bubble have no free cell beside them, and the shot takes the nearest one beyond. Each is
  // mirrored for a right tube.
  const struct {
    const char* what;
    std::vector<Placed> covers;
    Index beside;
  } cases[] = {
      {"the level", {{5, 2, 3}}, {6, 3}},
      {"the first shot", {}, {6, 3}},
      {"walled in",
       {{5, 2, 3}, {5, 1, 3}, {6, 1, 3}, {6, 3, 3}, {7, 2, 3}, {7, 3, 3}, {4, 2, 3}, {5, 3, 3}},
       {6, 4}},
  };
  for (const auto& c : cases) {
    for (const bool left : {true, false}) {
      SCOPED_TRACE(testing::Message() << "covered by " << c.what << ", left " << left);
      const auto at = [left](Index cell) {
        // Mirrors a cell from left to right. Even rows have columns 0 to 10 and odd rows 0 to 9,
        // so (6, 3) becomes (6, 7) and (5, 2) becomes (5, 7).
        return left ? cell : Index{cell.row, (cell.odd() ? 9 : 10) - cell.col};
      };
      const auto piece = [&](Index cell, int code) {
        const Index placed = at(cell);
        return Placed{placed.row, placed.col, code};
      };
      const int tube = left ? 73 : 76;
      std::vector<Placed> pieces{
          piece({1, 1}, 3),    piece({2, 2}, 3),        piece({3, 2}, 3),       piece({4, 3}, 3),
          piece({6, 2}, tube), piece({7, 1}, tube + 1), piece({8, 2}, tube + 2)};
      for (const Placed& cover : c.covers) pieces.push_back(piece({cover.row, cover.col}, 3));
      NewGame();
      Open({RowsWith(pieces)});
      const Index mouth = at({8, 2});
      const float into_tube = AngleTo(At(mouth.row, mouth.col)->position());
      // With no cover in the level, a first shot through the tube has to provide it. The assertion
      // makes sure that it parked in the very cell the other cases fill.
      if (c.covers.empty()) {
        Fire(into_tube, 1);
        const Index cover = at({5, 2});
        ASSERT_NE(At(cover.row, cover.col), nullptr);
      }
      // Counted after that first shot, so the differences below belong to the second one alone.
      // Where both shots are 1s they make a pair, too few to pop, and the grid gains one.
      const int bubbles = board()._grid.Count();
      const int shots = Commondata::current_bull_number;

      Fire(into_tube, 1);
      EXPECT_EQ(audio().TimesPlayed("energy_tube"), c.covers.empty() ? 2 : 1);
      EXPECT_EQ(Commondata::current_bull_number, shots - 1);
      EXPECT_EQ(board()._grid.Count(), bubbles + 1);
      const Index beside = at(c.beside);
      const Bubble* parked = At(beside.row, beside.col);
      ASSERT_NE(parked, nullptr);
      EXPECT_EQ(parked->type, 1);
      robot::Run(1);  // the board shakes after a shot that sticks
      EXPECT_LT(glm::distance(parked->position(), board().CellPosition(beside)), 0.01f);
    }
  }
}

TEST_F(ObstaclesTest, ShotOutOfATubeAboveTheThirteenDeepestRowsParksBesideWhatItReaches) {
  // The lowest bubble lies twelve rows below the tube's top end, so the tube lets the shot out
  // above the thirteen deepest rows; the top row is what it reaches.
  for (const bool left : {true, false}) {
    SCOPED_TRACE(testing::Message() << "left " << left);
    const int col = left ? 1 : 9;
    const int tube = left ? 73 : 76;
    NewGame();
    // With the lowest bubble in row 20 the thirteen deepest rows are 8 to 20, and the tube's top
    // end is in row 8, the highest of them.
    Open(
        {RowsWith({{8, col, tube}, {9, left ? 0 : 9, tube + 1}, {10, col, tube + 2}, {20, 5, 1}})});
    const Ref<Bubble> shot = board().queue._shooter;
    const int shots = Commondata::current_bull_number;
    LoadShot(1);
    Release(AngleTo(At(10, col)->position()));
    ASSERT_TRUE(FlyUntilSound("energy_tube"));
    ASSERT_TRUE(robot::RunUntil([&] { return !board().flight._fired; }, 3));
    EXPECT_EQ(Commondata::current_bull_number, shots - 1);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->store(), &board()._grid);
    // Nothing hangs between the tube and the top, so the shot must fly all the way and still find
    // a cell there.
    EXPECT_EQ(shot->row, 1);
  }
}

TEST_F(ObstaclesTest, ShotRidesOnWhenItsTubeGoes) {
  Open({RowsWith({{6, 5, 73}, {7, 4, 74}, {8, 5, 75}})});
  const Ref<Bubble> shot = board().queue._shooter;
  LoadShot(1);
  Release(90);
  ASSERT_TRUE(FlyUntilSound("energy_tube"));
  // The middle part is destroyed while the shot is inside the tube. The shot must not be lost with
  // it or hang in the air, but end up in the grid.
  At(7, 4)->object().Destroy();
  robot::Run(1);
  EXPECT_EQ(shot->store(), &board()._grid);
}

}  // namespace
}  // namespace tavrinel
