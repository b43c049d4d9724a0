/*
 * Plays short levels and works the panels around the board by tapping objects by name: the pause
 * drawer, the exit prompt, the offers of shots, time and boosters, and the panels of a win and a
 * loss. The fixture holds the common paths, such as running out of shots, and the tests then read
 * what is shown, the stored hearts, coins and stock, and the flags in Commondata. Tests about ads
 * call StartServices before they open a level. Loops that need a new player in each round call
 * NewGame at its start.
 */
#include <gmock/gmock.h>

#include "board/state/audio_manager.h"
#include "board/state/game_data_manager.h"
#include "board/state/object_names.h"
#include "engine/backend/platform.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "scenes/services/services.h"
#include "services/settings.h"
#include "support/play_level.h"

namespace tavrinel {
namespace {

using robot::Shown;
using robot::Tap;
using robot::TapWhenReady;
using robot::TextOf;

// Neighbours in a row differ and the two rows share no colour. Colours 5 and 6 are left out, so a
// shot of either matches nothing here.
const std::vector<std::string> kRows{"1 2 1 2 1 2 1 2 1 2 1", "3 4 3 4 3 4 3 4 3 4"};

class Panels : public PlayLevelTest {
 protected:
  static GameDataManager& data() { return *GameDataManager::Instance(); }
  static bool Appears(const char* name) {
    return robot::RunUntil([name] { return Shown(name) != nullptr; }, 60);
  }

  /// Fires every shot without a match, until the offer or the loss.
  static void RunOutOfShots() {
    robot::Run(0.5f);
    // Both places in the queue are empty once no shot is left. The number of shots fired so far
    // sets angle and colour: after 7 shots the next goes at 60 + 15 * 2 = 90 with colour 5 + 1 =
    // 6. Successive shots thus differ in colour and spread from 60 to 120, so that they make no
    // match among themselves. The assertion stops a queue that never empties.
    for (int i = 0; board().queue._shooter || board().queue._next; ++i) {
      const int shot = data().getShootNumber();
      Fire(60 + 15 * static_cast<float>(shot % 5), 5 + shot % 2);
      robot::Run(1);
      ASSERT_LT(i, 6);
    }
    robot::Run(1);
  }

  /// The mean brightness of a band across the screen beneath the panels, 0 to 255.
  static float BrightnessBelowThePanels() {
    const Image frame = CaptureFrame();
    double sum = 0;
    int count = 0;
    // For a frame 1000 high the band is the rows 800 to 899.
    for (int y = frame.height * 8 / 10; y < frame.height * 9 / 10; ++y) {
      for (int x = 0; x < frame.width; ++x, ++count) {
        const Pixel& pixel = frame.at(x, y);
        sum += (pixel.r + pixel.g + pixel.b) / 3.0;
      }
    }
    return static_cast<float>(sum / count);
  }

  // Leaves the loss panel as the outcome: one shot cannot reach the default goal of 99, and
  // refusing the offer of more gives the level up.
  void Lose() {
    Open({.rows = kRows, .shots = 1});
    RunOutOfShots();
    Tap("plan_bubble/refuse");
  }

  // A level that one shot wins, as its only bubbles are three 1s and the shot is a 1. A failed
  // ASSERT returns from this method alone, so the calling test still goes on.
  void Win(int number = 7) {
    Open({.rows = {"- - - - 1 1 1"}, .type = kTopRow, .goal = 11, .number = number});
    Fire(90, 1);
    ASSERT_TRUE(Appears("planwin"));
  }
};

TEST_F(Panels, ThePauseButtonOpensAndClosesItsDrawer) {
  // Load rather than Open, so that the first press comes while the opening has yet to play.
  Load({.rows = kRows, .type = kTimed, .goal = 60});
  Tap("ButtonPause");
  EXPECT_FALSE(Commondata::game_is_pause) << "not before the first shooter";
  Fire(90, 5);
  Tap("ButtonPause");
  // Longer than several ticks of the level's clock, so a clock that ran on behind the drawer would
  // no longer read 0 below.
  robot::Run(5);
  EXPECT_TRUE(robot::CanTap("drawer/continue"));
  EXPECT_FALSE(robot::CanTap("Exchange"));
  EXPECT_FALSE(Shown("Lumbra_recom")) << "there is nothing to recommend";
  EXPECT_EQ(Commondata::current_game_time, 0);
  EXPECT_TRUE(AudioManager::Instance()->activeMusic()->paused());

  Tap("ButtonPause");
  EXPECT_FALSE(Commondata::game_is_pause);
  EXPECT_FALSE(AudioManager::Instance()->activeMusic()->paused());
  robot::Run(0.5f);
  EXPECT_FALSE(Shown("drawer") || Shown("planBG"));

  settings().recommended_app.url = "https://example.com/app";
  Tap("ButtonPause");
  TapWhenReady("Lumbra_recom");
  EXPECT_THAT(platform().opened_urls(), testing::ElementsAre("https://example.com/app"));
  Tap("drawer/continue");
  // The pause outlasts the tap on this button: it must still hold after 0.2 and be over by 0.35.
  // The pause button, tried above, ends it at once.
  robot::Run(0.2f);
  EXPECT_TRUE(Commondata::game_is_pause);
  robot::Run(0.15f);
  EXPECT_FALSE(Commondata::game_is_pause);
}

TEST_F(Panels, ThePauseButtonEndsNoOtherPause) {
  Open({.rows = kRows});
  // The swap pauses the game by itself. A press during it must neither end that pause nor open the
  // drawer, and the swap then ends its own pause.
  Tap("Exchange");
  Tap("ButtonPause");
  EXPECT_TRUE(Commondata::game_is_pause) << "the swap's";
  robot::Run(1);
  EXPECT_FALSE(Commondata::game_is_pause || Shown("drawer"));
}

TEST_F(Panels, TheSwitchesAreStoredAndCloseTheDrawer) {
  Open({.rows = kRows, .type = kLions});  // a game type without music of its own
  // Both switches start on, so the first round turns them off and the second on again. Each tap
  // closes the drawer, which is why it is opened anew for each switch.
  for (const int state : {0, 1}) {
    for (const std::string name : {"music", "sound"}) {
      Tap("ButtonPause");
      TapWhenReady("drawer/" + name);
      EXPECT_EQ(Shown(name + "/icon")->Get<Sprite>()->path().ends_with("off"), state == 0);
      robot::Run(0.5f);
      EXPECT_TRUE(board().Running());
    }
    // The default of -1 equals neither state, so a switch that was never stored cannot pass.
    EXPECT_EQ(prefs().GetInt("Viskel_music", -1), state);
    EXPECT_EQ(prefs().GetInt("Viskel_Sound", -1), state);
    EXPECT_EQ(AudioManager::Instance()->activeMusic() != nullptr, state == 1);
  }
}

TEST_F(Panels, TheExitPromptTellsWhetherAHeartIsAtStakeAndDimsOnlyFromTheDrawer) {
  Open({.rows = kRows});
  // Taken before any panel is up, as the measure for both checks. If it is 100, the back key must
  // leave more than 90 and the way through the drawer less than 70.
  const float bare = BrightnessBelowThePanels();
  robot::PressEscape();
  robot::Run(0.5f);
  // Before the first shot leaving costs nothing, which is what quit_prompt2 stands for; after it,
  // quit_prompt is expected instead.
  EXPECT_TRUE(Shown("quit_prompt2") && !Shown("quit_prompt") && !Shown("planBG"));
  EXPECT_GT(BrightnessBelowThePanels(), bare * 0.9f) << "the back key dims nothing";
  Tap("planquit/stay");
  Fire(90, 5);
  Tap("ButtonPause");
  robot::PressEscape();
  EXPECT_FALSE(Shown("planquit"));
  TapWhenReady("drawer/exit");
  robot::Run(0.5f);
  EXPECT_TRUE(Shown("quit_prompt") && !Shown("quit_prompt2"));
  EXPECT_LT(BrightnessBelowThePanels(), bare * 0.7f) << "the drawer's way there dims the board";
  TapWhenReady("planquit/leave");
  robot::RunFrames(1);
  EXPECT_EQ(scene().name(), "MainMenuScene");
}

TEST_F(Panels, AtNoHeartsTheExitPromptPutsNoHeartAtStakeAfterTheFirstShot) {
  // With none left, the first shot has no heart to take, so leaving afterwards has nothing to lose
  // and the count must stay at 0.
  data().setHeartNumber(0);
  Open({.rows = kRows});
  Fire(90, 5);
  Tap("ButtonPause");
  TapWhenReady("drawer/exit");
  robot::Run(0.5f);
  EXPECT_TRUE(Shown("quit_prompt2") && !Shown("quit_prompt")) << "the first shot took no heart";
  EXPECT_EQ(data().getHeartNumber(), 0);
}

TEST_F(Panels, ThreeContinuesAreSoldAndNoMore) {
  // Exactly three continues at 12 coins each, leaving 24, 12 and 0. An empty purse alone does not
  // hold back the offer, as the case of "buy" with 0 coins in
  // AGoalMetWhileTheOfferStandsWinsAndCostsNothing shows, so its absence at the end is due to the
  // limit.
  data().setCoinCountNumber(36);
  Open({.rows = kRows, .shots = 1, .goal = 4});
  for (int left = 3; left > 0; --left) {
    RunOutOfShots();
    EXPECT_EQ(TextOf("plan_bubble/BuyTime"), std::to_string(left));
    EXPECT_EQ(TextOf(names::kStillMissing), "4");
    Tap("plan_bubble/buy");
    EXPECT_EQ(data().getCoinCountNumber(), 12 * (left - 1));
  }
  RunOutOfShots();
  // Counts the shots fired. With one at the start, 16 in all means five for each continue: 1 + 3 *
  // 5.
  EXPECT_EQ(data().getShootNumber(), 16);
  EXPECT_TRUE(Shown("planlose") && !Shown("plan_bubble"));
}

TEST_F(Panels, TooFewCoinsLoseTheLevelAfterANotice) {
  // One coin short of the price of 12.
  data().setCoinCountNumber(11);
  Open({.rows = kRows, .shots = 1});
  RunOutOfShots();
  Tap("plan_bubble/buy");
  // The notice must still stand at 1.9 and have given way by 2.3. The back key pressed then must
  // not open the exit prompt over the loss panel.
  robot::Run(1.9f);
  EXPECT_TRUE(Shown("plan_no_coin") && !Shown("planlose"));
  robot::Run(0.4f);
  robot::PressEscape();
  EXPECT_FALSE(Shown("plan_no_coin") || Shown("planquit"));
  EXPECT_EQ(data().getCoinCountNumber(), 11);
  Tap("planlose/retry");
  Fire(90, 5);
  // The first shot of each attempt takes a heart, so two attempts bring a new player's 5 down to
  // 3.
  EXPECT_EQ(data().getHeartNumber(), 3);
}

TEST_F(Panels, AGoalMetWhileTheOfferStandsWinsAndCostsNothing) {
  // The last case could not pay, so without the met goal its answer would lead to the notice and
  // the loss.
  const std::pair<const char*, int> answers[] = {{"refuse", 50}, {"buy", 50}, {"buy", 0}};
  for (const auto& [answer, coins] : answers) {
    NewGame();
    data().setCoinCountNumber(coins);
    Open({.rows = kRows, .shots = 1, .goal = 1});
    RunOutOfShots();
    // Set by hand while the offer is already up, so that the answer is given on a goal that has
    // just been met.
    board().referee.setTargetCurNum(1);
    Tap(answer);
    EXPECT_EQ(data().getCoinCountNumber(), coins);
    EXPECT_TRUE(Appears("planwin/next")) << answer;
    EXPECT_FALSE(Shown("planlose"));
  }
}

TEST_F(Panels, BoughtTimeRestartsTheGauge) {
  data().setCoinCountNumber(12);
  Open({.rows = kRows, .type = kTimed, .goal = 30});
  EXPECT_EQ(TextOf("text_num"), "30");
  Fire(90, 5);
  ASSERT_TRUE(Appears("plan_time"));
  robot::Run(0.5f);
  EXPECT_EQ(TextOf("text_num"), "0");
  Tap("plan_time/buy");
  // A bought stretch starts with a whole tick of 1.2 s. At 0.9 the full 20 still stands, and at
  // 1.9 one tick has passed but not the second, due at 2.4.
  robot::Run(0.9f);
  EXPECT_EQ(TextOf("text_num"), "20");
  robot::Run(1);
  EXPECT_EQ(TextOf("text_num"), "19");
}

TEST_F(Panels, ATimedGoalIsToldInTheClocksOwnCountWithNoUnitOfTime) {
  data().setCoinCountNumber(12);
  Load({.rows = kRows, .type = kTimed, .goal = 30});
  ASSERT_TRUE(Appears("target1/words"));
  const std::string goal = TextOf("target1/words");
  WaitUntilReady();
  Fire(90, 5);
  ASSERT_TRUE(Appears("plan_time"));
  const std::string gain = TextOf("plan_time/gain");
  Tap("plan_time/buy");
  // Still within the first tick, so the clock shows the whole gain, which the words of the offer
  // must name.
  robot::Run(0.9f);

  // The clock's count is no count of seconds: it ticks every 1.2 s.
  EXPECT_THAT(goal, testing::HasSubstr("30"));
  EXPECT_THAT(gain, testing::HasSubstr(TextOf("text_num")));
  for (const std::string& words : {goal, gain}) {
    EXPECT_THAT(words, testing::Not(testing::ContainsRegex("[Ss]econd|[Mm]inute")));
  }
}

TEST_F(Panels, ARetryWithoutAHeartStaysPaused) {
  for (const bool from_drawer : {false, true}) {
    NewGame();
    // Four of five hearts go here and the first shot takes the last, so neither way of retrying
    // finds one.
    data().AddHeartNumber(-4);
    if (from_drawer) {
      Open({.rows = kRows});
      Fire(90, 5);
      Tap("ButtonPause");
    } else {
      Lose();
    }
    TapWhenReady(from_drawer ? "drawer/restart" : "planlose/retry");
    // A long run, to show that the pause does not end by itself and that no offer turns up behind
    // the notice.
    robot::Run(5);
    EXPECT_TRUE(Commondata::game_is_pause);
    EXPECT_FALSE(Shown("plan_bubble"));
    Tap("plan_nolife/ok");
    robot::RunFrames(1);
    EXPECT_EQ(scene().name(), "MainMenuScene");
  }
}

TEST_F(Panels, ARetryTakesTheHeartThatTheClockOwes) {
  data().AddHeartNumber(-4);
  Lose();
  // Time passes on the loss panel until a heart has fallen due; the retry must count it, although
  // there was none at the loss.
  robot::Run(601);
  Tap("planlose/retry");
  WaitUntilReady();
  // The shot that lost the level stuck to the board, so the rows are equal only if the level was
  // laid out anew.
  EXPECT_EQ(Rows(), kRows);
}

TEST_F(Panels, ABoosterOutOfStockIsOfferedForTenCoins) {
  const struct {
    std::string button, panel;
    int type;
  } boosters[] = {{"clean", "plan_clean", 11}, {"rainbow", "plan_clour", 12}};
  for (const auto& [button, panel, type] : boosters) {
    Open({.rows = kRows});
    // One coin short, so the panel opens with its greyed button in place of the one that buys.
    data().setCoinCountNumber(9);
    TapWhenReady(button);
    robot::Run(1);
    EXPECT_FALSE(board().Running() || Shown(panel + "/buy"));
    Tap(panel + "/greyed");
    WaitUntilReady();

    data().setCoinCountNumber(10);
    Tap(button);
    Tap(panel + "/buy");
    WaitUntilReady();
    EXPECT_EQ(data().getCoinCountNumber(), 0);
    EXPECT_EQ(TextOf(button + "/stock"), "1");
    // Now that one is in stock, the same button puts it into the launcher instead of opening the
    // offer.
    Tap(button);
    WaitUntilReady();
    EXPECT_EQ(board().queue._shooter->type, type);
  }
}

TEST_F(Panels, AFiredBoosterIsTakenFromItsStock) {
  // Pointers to members let one loop put both boosters through the same steps.
  const struct {
    std::string button;
    void (GameDataManager::*set)(int);
    int (GameDataManager::*get)();
    int (GameDataManager::*fired)();  // for the task of firing twenty
  } boosters[] = {{"clean", &GameDataManager::setNativeNumCleanBull,
                   &GameDataManager::getNumCleanBull, &GameDataManager::getCleanNumber},
                  {"rainbow", &GameDataManager::setNativeNumClourBull,
                   &GameDataManager::getNumClourBull, &GameDataManager::getRainbowNumber}};
  for (const auto& [button, set, get, fired] : boosters) {
    SCOPED_TRACE(button);
    NewGame();
    (data().*set)(2);
    Open({.rows = kRows});
    TapWhenReady(button);
    EXPECT_EQ(TextOf(button + "/stock"), "2") << "not before it is fired";
    // No type is given, which leaves the booster in the launcher; a colour here would replace it.
    Fire(90);
    WaitUntilReady();
    EXPECT_EQ((data().*get)(), 1);
    EXPECT_EQ(TextOf(button + "/stock"), "1");
    EXPECT_EQ((data().*fired)(), 1);
  }
}

TEST_F(Panels, AReplayStartsCleanWithItsButtonsBack) {
  Win();
  EXPECT_FALSE(Shown("ButtonPause") || Shown("Exchange") || Shown("Panel_Props"));
  EXPECT_FALSE(Shown("planwin/next")) << "the buttons wait for the stars";
  TapWhenReady("planwin/replay");
  WaitUntilReady();
  for (const char* button : {"ButtonPause", "Exchange", "rainbow"}) {
    EXPECT_TRUE(robot::CanTap(button)) << button;
  }
  EXPECT_EQ(TextOf("levelScore"), "0");
  EXPECT_FALSE(Shown("StarImageLeft"));

  Fire(90, 1);
  ASSERT_TRUE(Appears("planwin"));
  // Read as soon as the panel is back, so that nothing may be left on it from the first win.
  EXPECT_FALSE(Shown("planwin/star2") || Shown("planwin/next"));
  TapWhenReady("planwin/next");
  EXPECT_TRUE(Commondata::isNext);
}

TEST_F(Panels, TheScoreIsSharedThroughTheClipboard) {
  Win();
  robot::Run(10);
  // A score with a fraction shows that the message cuts it off and does not round: 1234.9 is
  // shared as 1234.
  Commondata::current_Fraction = 1234.9f;
  Tap("planwin/share");
  EXPECT_EQ(TextOf("share sheet/heading"), "Share via...");
  EXPECT_EQ(TextOf("share sheet/subject"), "Tavrinel");
  Tap("copy");
  EXPECT_EQ(platform().clipboard(), "I got 1234 points in level 7,can you beat it.");
  Tap("share sheet/close");
  TapWhenReady("planwin/back");
  EXPECT_FALSE(Commondata::isNext);
}

TEST_F(Panels, OnlyTheFirstPauseOfAVisitShowsAnInterstitial) {
  StartServices();
  Open({.rows = kRows});
  Tap("ButtonPause");
  EXPECT_FALSE(Shown("drawer"));
  TapWhenReady("Interstitial/close");
  // A restart stays within the same visit, so the next pause goes straight to the drawer. The Open
  // further down loads the scene afresh and begins another visit.
  TapWhenReady("drawer/restart");
  WaitUntilReady();
  Tap("ButtonPause");
  EXPECT_TRUE(Shown("drawer") && !Shown("Interstitial"));

  Open({.rows = kRows});
  Tap("ButtonPause");
  EXPECT_TRUE(Shown("Interstitial")) << "the next visit shows one again";
}

TEST_F(Panels, AWinAfterAnInterstitialAtThePauseShowsNoOther) {
  StartServices();
  // Level 6 is even, so its win would show an interstitial, were it not for the one at the pause.
  Open({.rows = {"- - - - 1 1 1"}, .type = kTopRow, .goal = 11, .number = 6});
  Tap("ButtonPause");
  TapWhenReady("Interstitial/close");
  TapWhenReady("drawer/continue");
  Fire(90, 1);
  ASSERT_TRUE(Appears("planwin"));
  robot::Run(3);
  EXPECT_FALSE(Shown("Interstitial"));
  EXPECT_TRUE(robot::CanTap("planwin/next"));
}

TEST_F(Panels, TimeDoesNotRunOutBetweenTheInterstitialAndTheDrawer) {
  int drawers = 0;
  for (int frames = 0; frames < 12; ++frames) {
    NewGame();
    StartServices();
    Open({.rows = kRows, .type = kTimed, .goal = 3});
    Fire(90, 5);
    robot::RunUntil([] { return Commondata::current_game_time == 2; });
    // The presses come 64 to 75 frames after the clock reaches 2 of 3, one frame later in each
    // round, so that some fall before the last tick and some after it.
    robot::RunFrames(64 + frames);
    robot::TapAt(screen().PlaceOf(*Shown("ButtonPause")));
    // With no interstitial the time had run out before the press, and this round has nothing to
    // check.
    if (!Shown("Interstitial")) continue;
    Tap("Interstitial/close");
    robot::RunFrames(2);
    EXPECT_FALSE(Shown("plan_time")) << frames;
    if (Shown("drawer")) ++drawers;
  }
  // A count of 0 or 12 would mean that all presses fell on one side of the last tick, and the
  // moment in question was never tried.
  EXPECT_TRUE(drawers > 0 && drawers < 12) << "the presses must straddle the end of the time";
}

TEST_F(Panels, AWinShowsAnInterstitialOnEvenLevelsOnly) {
  // Levels without a tutorial that tell even numbers from multiples of three or four.
  for (const int level : {6, 7, 14, 15}) {
    SCOPED_TRACE(level);
    NewGame();
    StartServices();
    Win(level);
    robot::Run(3);
    const bool even = level % 2 == 0;
    EXPECT_EQ(Shown("Interstitial") != nullptr, even);
    if (even) Tap("Interstitial/close");
    TapWhenReady("planwin/next", 1);
    EXPECT_FALSE(Commondata::isAdsShowed);
  }
}

TEST_F(Panels, AVideoPaysWithARestartAndABoosterUnlessSkipped) {
  Lose();
  EXPECT_FALSE(Shown("planlose/video")) << "there is no ad service";

  for (const bool fails : {false, true}) {
    NewGame();
    StartServices();
    // The first shot takes the one heart that this leaves, so the restart below cannot be paid for
    // with a heart.
    data().AddHeartNumber(-4);
    Lose();
    TapWhenReady("Interstitial/close");
    TapWhenReady("planlose/video");
    TapWhenReady("Video/skip");
    robot::Run(2);
    EXPECT_TRUE(Shown("planlose"));

    // The first video was skipped and paid nothing. This one must pay in both rounds, even when
    // every ad fails.
    settings().ads.failure_percent = fails ? 100 : 0;
    Tap("planlose/video");
    ASSERT_TRUE(Appears("GameTargetPanel"));
    WaitUntilReady();
    // The booster may be of either kind, so the two stocks are added up.
    EXPECT_EQ(data().getNumCleanBull() + data().getNumClourBull(), 1);
  }
}

}  // namespace
}  // namespace tavrinel
