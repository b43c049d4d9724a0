/*
 * Runs the game repeatedly on one data folder and checks how lists of promoted apps are fetched,
 * cached and shown. A test publishes a descriptor and icons on a loopback server; Launch() then
 * ends the previous run, copies the addresses into the settings, moves the calendar and waits for
 * the downloads. The checks read the cached files, the requests of that run, the log and the
 * widgets. Two derived fixtures each set one list's address: that of the window showing one app at
 * a time, or of the page listing them all.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <thread>

#include "app/game.h"
#include "board/state/game_data_manager.h"
#include "board/state/reset.h"
#include "engine/backend/platform.h"
#include "engine/core/calendar.h"
#include "engine/graphics/image.h"
#include "engine/robot/robot.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "services/promotion/cross_promo_controller.h"
#include "services/promotion/more_apps_handler.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"
#include "support/paths.h"

namespace tavrinel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Fault = LoopbackServer::Fault;

constexpr int kHour = 3600;

/// A descriptor whose apps are each named, and have a package id, after their icon.
std::string Descriptor(int version, const std::vector<std::string>& icons) {
  std::string games;
  for (const std::string& icon : icons) {
    // Argument 1 is the comma, empty before the first app. Descriptor(1, {"one"}) gives
    // {"Version": 1, "games": [{"name": "one", "pkg": "app.one", "icon": "one"}]}, and tests
    // compare the cached files with this text exactly.
    games += fmt::format(R"({1}{{"name": "{0}", "pkg": "app.{0}", "icon": "{0}"}})", icon,
                         games.empty() ? "" : ",");
  }
  return fmt::format(R"({{"Version": {}, "games": [{}]}})", version, games);
}

/// Runs of the real game, one after another on one data folder, against a real server.
class Promotion : public testing::Test {
 protected:
  Promotion() {
    SavePng(Image(8, 8), dir_.path() / "picture.png");
    png_ = *ReadFile(dir_.path() / "picture.png");
  }

  void Publish(int version, const std::vector<std::string>& icons) {
    server_.Serve("/list", Descriptor(version, icons));
    for (const std::string& icon : icons) server_.Serve("/image/" + icon, png_);
  }

  /// Starts the game some hours after the last start, and lets its downloads end. `before` runs
  /// once the stored preferences are open.
  void Launch(int hours_later = 0, const std::function<void()>& before = {}) {
    // The old engine has to go first, since the new one opens the same data folder.
    engine_.reset();
    ResetGameState();
    settings().ads.enabled = false;
    settings().promotion = promotion_;
    engine_.emplace(EngineOptions{.data_dir = dir_.path() / "data"});
    calendar().Set(today_);
    // The hours count from the start of the last run. What a test advances within a run is
    // forgotten here, because today_ does not follow it. A negative number sets the clock back.
    calendar().Advance(std::int64_t{hours_later} * kHour);
    today_ = calendar().Now();
    log_.Clear();
    requests_before_ = server_.requests().size();
    if (before) before();
    StartGame({});
    Settle();
  }

  /// A download keeps a timed step waiting, and the title has no other that lasts.
  static void Settle() {
    robot::RunFrames(1);
    // The server answers in real time, so the limit is a minute of the steady clock, and the short
    // sleep leaves the download time to proceed.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (scene().CountRoutines() > 0) {
      ASSERT_LT(std::chrono::steady_clock::now(), give_up);
      robot::RunFrames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  /// Serves the next of `BadAnswers`, or takes the descriptor's server down for the case of none.
  void ServeBadly(const std::pair<std::string, Fault>& answer, std::string& descriptor_url) {
    const auto& [body, fault] = answer;
    // The temporary server is gone at the end of this statement, so its address no longer answers.
    // The change must come before Launch(), which copies promotion_ into the settings.
    descriptor_url = body.empty() && fault == Fault::kNone ? LoopbackServer().Url("/list")
                                                           : server_.Url("/list");
    server_.Serve("/list", body, fault);
  }

  /// Everything a server can get wrong about a descriptor of version 2.
  std::vector<std::pair<std::string, Fault>> BadAnswers() const {
    // Version 2 is newer than the cached version 1, so a rejection cannot be due to its age. The
    // redirect leads to a valid local file, which must not be read. The last three answers are
    // well-formed JSON with a wrong type: a string as version, an object as games, a number as
    // package.
    const std::string newer = Descriptor(2, {"two"});
    return {
        {"", Fault::kNone},  // the server is down
        {newer, Fault::kServerError},
        {newer, Fault::kCutOff},
        {"", Fault::kEndless},
        {"file://" + dir_.Write("newer", newer).string(), Fault::kRedirect},
        {newer.substr(0, 30), Fault::kNone},
        {R"({"Version": "2", "games": []})", Fault::kNone},
        {R"({"Version": 2, "games": {}})", Fault::kNone},
        {R"({"Version": 2, "games": [{"name": "two", "pkg": 2, "icon": "two"}]})", Fault::kNone}};
  }

  std::vector<std::string> RequestsOfThisRun() const {
    std::vector<std::string> requests = server_.requests();
    requests.erase(requests.begin(), requests.begin() + static_cast<int>(requests_before_));
    return requests;
  }

  TempDir dir_;
  LogCapture log_;
  LoopbackServer server_;
  Settings::Promotion promotion_{.icon_server_url = server_.Url()};
  std::string png_;
  DateTime today_ = Calendar::kHeadlessStart;
  std::size_t requests_before_ = 0;
  // Declared last so that it is destroyed first, while the data folder, the log and the server
  // still exist.
  std::optional<Engine> engine_;
};

TEST_F(Promotion, ACachedListIsFetchedAgainUnlessItWasWrittenToday) {
  // The day on which the cached list was written, counted from today; none when it is missing.
  const std::pair<std::string_view, std::optional<int>> written[] = {
      {"missing", std::nullopt},
      {"today", 0},
      {"yesterday", -1},
      {"a later day of last year", 200}};
  // Only one of the two addresses is set at a time, so a request for /list belongs to the cache
  // under test.
  for (const PromotionCache* cache : {&kMoreAppsCache, &kCrossPromoCache}) {
    const bool window = cache == &kCrossPromoCache;
    promotion_.more_apps_url = window ? "" : server_.Url("/list");
    promotion_.cross_promo_url = window ? server_.Url("/list") : "";
    for (const auto& [what, day] : written) {
      engine_.reset();
      std::filesystem::remove_all(dir_.path() / "data");
      dir_.Write(fmt::format("data/{}", cache->descriptor_file), Descriptor(1, {"one"}));
      dir_.Write(fmt::format("data/one{}", cache->icon_suffix), png_);
      Publish(2, {"two"});
      Launch(0, [&, day = day] {
        // A day 200 ahead of today stands for a date in the previous year. Its number is greater
        // than today's, yet the list must be fetched: what counts is that the day differs, not
        // that it is smaller.
        if (day) prefs().SetInt(cache->day_key, calendar().Now().DayOfYear() + *day);
      });
      const bool fetched = std::ranges::count(RequestsOfThisRun(), "/list") > 0;
      EXPECT_EQ(fetched, what != "today") << cache->descriptor_file << ", " << what;
      EXPECT_EQ(data_files().Read(cache->descriptor_file),
                Descriptor(fetched ? 2 : 1, {fetched ? "two" : "one"}))
          << cache->descriptor_file << ", " << what;
    }
  }
}

class CrossPromotion : public Promotion {
 protected:
  CrossPromotion() { promotion_.cross_promo_url = server_.Url("/list"); }

  static std::string Promoted() {
    return robot::Shown("PromoWindow") ? robot::TextOf("PromoWindow/title") : "";
  }

  // Loads the title scene anew, which gives the window another chance to open when its picture was
  // not yet cached at the launch.
  static void ReturnToTheTitle() {
    robot::Run(0.2f);
    scene().Load("MainStartScene");
    robot::RunFrames(2);
  }
};

TEST_F(CrossPromotion, ShowsOnceThePictureIsCachedAndLeadsToTheStore) {
  Publish(1, {"a b&c"});
  Launch();
  EXPECT_EQ(Promoted(), "");
  EXPECT_THAT(RequestsOfThisRun(), ElementsAre("/list", "/image/a%20b%26c"));
  // A PNG was served, but the cached file does not begin like one, so the picture is encoded anew.
  // The file keeps the plain name, while the request escapes the space and the ampersand.
  EXPECT_THAT(data_files().Read("a b&c").value_or(""), testing::StartsWith("\xFF\xD8\xFF"));

  ReturnToTheTitle();
  robot::TapWhenReady("PromoWindow/ok");
  robot::Tap("PromoWindow/play");
  // Both the ok and the play button open the store, hence the same address twice.
  EXPECT_EQ(platform().opened_urls(),
            std::vector<std::string>(2, "market://details?id=app.a%20b%26c"));
  robot::Tap("PromoWindow/close");
  ReturnToTheTitle();
  EXPECT_EQ(Promoted(), "");
  EXPECT_TRUE(robot::CanTap("start"));
}

TEST_F(CrossPromotion, TakesTheAppsInTurnTwelveHoursApart) {
  Publish(1, {"one", "two", "three"});
  // Thirteen hours exceed the wait of twelve, and the fourth launch wraps round to the first app.
  for (const char* app : {"one", "two", "three", "one"}) {
    Launch(13);
    if (Promoted().empty()) ReturnToTheTitle();
    EXPECT_EQ(Promoted(), app);
  }
  CrossPromoController& promo = *CrossPromoController::Instance;
  // 43,140 seconds are too few and 43,200 are enough, so a wait of exactly twelve hours passes.
  calendar().Advance(12 * kHour - 60);
  EXPECT_FALSE(promo.CanShowAds(12));
  calendar().Advance(60);
  EXPECT_TRUE(promo.CanShowAds(12));

  // Two days back from the last launch, the clock stands before the last showing, which must give
  // neither a window nor a request.
  Launch(-48);
  EXPECT_EQ(Promoted(), "");
  EXPECT_THAT(RequestsOfThisRun(), IsEmpty());
}

TEST_F(CrossPromotion, ClosingTheWindowMakesTheNextAppReady) {
  Publish(1, {"one", "two"});
  Launch();
  ReturnToTheTitle();
  robot::TapWhenReady("PromoWindow/close");
  // Lets the picture of the next app arrive after the window has closed, so that the next launch
  // shows it without a return to the title.
  Settle();
  Launch(13);
  EXPECT_EQ(Promoted(), "two");
}

TEST_F(CrossPromotion, AGameLeftOpenShowsTheNextAppOnlyTwelveHoursAfterTheLast) {
  Publish(1, {"one", "two"});
  Launch();
  ReturnToTheTitle();
  ASSERT_EQ(Promoted(), "one");
  robot::TapWhenReady("PromoWindow/close");
  Settle();
  // The steps add up within one run: 11 hours are too few, and one more makes 12.
  for (const auto& [hours, app] : {std::pair{11, ""}, {1, "two"}}) {
    calendar().Advance(hours * kHour);
    ReturnToTheTitle();
    EXPECT_EQ(Promoted(), app) << hours;
  }
}

TEST_F(CrossPromotion, TheListIsAskedForOnceARunHoweverOftenTheWindowCloses) {
  Publish(1, {"one", "two", "three"});
  Launch();
  Launch(24);  // another day, and the same version: the day of the list stays behind
  for (const char* app : {"one", "two"}) {
    if (Promoted().empty()) ReturnToTheTitle();
    EXPECT_EQ(Promoted(), app);
    robot::TapWhenReady("PromoWindow/close");
    Settle();
    calendar().Advance(13 * kHour);
  }
  EXPECT_EQ(std::ranges::count(RequestsOfThisRun(), "/list"), 1);
}

TEST_F(CrossPromotion, TheSameVersionAgainChangesNothing) {
  Publish(1, {"one"});
  Launch();
  Publish(1, {"other"});
  Launch(24);
  if (Promoted().empty()) ReturnToTheTitle();
  EXPECT_EQ(Promoted(), "one");
  // No picture is requested, because the version decides whether a list is new, whatever apps it
  // names.
  EXPECT_THAT(RequestsOfThisRun(), ElementsAre("/list"));
  EXPECT_EQ(data_files().Read("adsFull.json"), Descriptor(1, {"one"}));
  EXPECT_TRUE(data_files().Exists("one"));
}

TEST_F(CrossPromotion, ANewerListIsFetchedAlsoAfterTheTurnOfTheYear) {
  // From noon on 31 December, 24 hours lead to 1 January, where the day of the year falls from 365
  // to 1.
  today_ = {2026, 12, 31, 12};
  Publish(1, {"old"});
  Launch();
  Publish(2, {"new"});
  Launch(24);
  // The old app is still shown in the run that replaces its list and deletes its picture. The new
  // one follows at the next launch.
  EXPECT_EQ(Promoted(), "old");
  EXPECT_FALSE(data_files().Exists("old"));
  Launch(13);
  EXPECT_EQ(Promoted(), "new");
}

TEST_F(CrossPromotion, NeitherABadCacheNorAnEmptyListBlocksLaterOnes) {
  dir_.Write("data/adsFull.json", "{broken");
  Publish(1, {});
  Launch();
  ReturnToTheTitle();
  EXPECT_EQ(Promoted(), "");
  EXPECT_EQ(data_files().Read("adsFull.json"), Descriptor(1, {}));

  Publish(2, {"one"});
  // Index 5 lies outside the new list of one app and must not keep that app from showing.
  prefs().SetInt("AdsFullIndex", 5);
  Launch(24);
  ReturnToTheTitle();
  EXPECT_EQ(Promoted(), "one");
}

TEST_F(CrossPromotion, ABadAnswerLeavesTheCacheAndTheWindowAsTheyWere) {
  Publish(1, {"one"});
  Launch();
  for (const auto& answer : BadAnswers()) {
    ServeBadly(answer, promotion_.cross_promo_url);
    Launch(24);
    EXPECT_TRUE(log_.Has("CrossPromo: Web request failed") ||
                log_.Has("CrossPromo: Json parse error"))
        << answer.first;
    EXPECT_EQ(data_files().Read("adsFull.json"), Descriptor(1, {"one"})) << answer.first;
    EXPECT_EQ(Promoted(), "one") << answer.first;
    robot::Tap("PromoWindow/close");
  }
}

TEST_F(CrossPromotion, AnIconCanNeitherOverwriteNorDeleteAnotherFile) {
  dir_.Write("outside", "mine");
  Publish(0, {});
  Launch();
  GameDataManager::Instance()->setCoinCountNumber(77);
  data_files().Write("adsMore.json", Descriptor(9, {}));

  int version = 0;
  for (const char* icon :
       {"progress.db", "progress.db-wal", "adsFull.json", "adsMore.json", "../outside", "..", ""}) {
    Publish(++version, {icon});
    Launch(24);
    EXPECT_TRUE(log_.Has("CrossPromo: Failded to load image")) << icon;
    EXPECT_TRUE(log_.Has(fmt::format("CrossPromo: The icon name \"{}\" is refused", icon))) << icon;
    // The name is refused before a picture is requested, but the descriptor that holds it is still
    // cached.
    EXPECT_THAT(RequestsOfThisRun(), ElementsAre("/list")) << icon;
    EXPECT_EQ(data_files().Read("adsFull.json"), Descriptor(version, {icon}));
  }
  EXPECT_EQ(GameDataManager::Instance()->getCoinCountNumber(), 77);
  EXPECT_EQ(data_files().Read("adsMore.json"), Descriptor(9, {}));
  EXPECT_EQ(ReadFile(dir_.path() / "outside"), "mine");
}

class MoreApps : public Promotion {
 protected:
  MoreApps() { promotion_.more_apps_url = server_.Url("/list"); }

  static std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (const auto& row : MoreAppsHandler::Instance->list->_fitter->children()) {
      names.push_back(row->Get<ItemView>()->appName->text());
    }
    return names;
  }
};

TEST_F(MoreApps, WithoutAddressesThereIsNoRequestAndNoButton) {
  promotion_.more_apps_url.clear();
  Launch();
  EXPECT_THAT(RequestsOfThisRun(), IsEmpty());
  EXPECT_FALSE(log_.Has("failed"));
  EXPECT_FALSE(robot::Shown("more_apps"));

  Publish(1, {"one"});
  // Both lists are asked for, but without an icon server no picture is, and the button stays away.
  promotion_.more_apps_url = promotion_.cross_promo_url = server_.Url("/list");
  promotion_.icon_server_url.clear();
  Launch();
  EXPECT_THAT(RequestsOfThisRun(), ElementsAre("/list", "/list"));
  EXPECT_FALSE(robot::Shown("more_apps"));
}

TEST_F(MoreApps, TheSettingsListGivesWayToTheServersAndThatToANewerOne) {
  // Nothing is served yet, so the fetch fails and the app from the settings fills the page,
  // without a cache file being written.
  promotion_.apps = {{"Kites", "app.kites"}};
  Launch();
  EXPECT_THAT(Listed(), ElementsAre("Kites"));
  EXPECT_FALSE(data_files().Exists("adsMore.json"));

  Publish(1, {"one", "two", "three"});
  Launch();
  EXPECT_THAT(Listed(), ElementsAre("one", "two", "three"));
  robot::TapWhenReady("more_apps");
  robot::TapWhenReady("MoreAppsPage/get");
  EXPECT_THAT(platform().opened_urls(), ElementsAre("market://details?id=app.one"));

  Launch(1);
  EXPECT_THAT(RequestsOfThisRun(), IsEmpty());
  Publish(1, {"same version"});
  Launch(24);
  EXPECT_THAT(Listed(), ElementsAre("one", "two", "three"));

  Publish(2, {"one", "four"});
  // No hours pass, yet the list is asked for: the launch before found the same version and left
  // the stored day as it was. The icon of "one" is fetched again, and that of "three", no longer
  // listed, is deleted.
  Launch();
  EXPECT_THAT(Listed(), ElementsAre("one", "four"));
  EXPECT_THAT(RequestsOfThisRun(), ElementsAre("/list", "/image/one", "/image/four"));
  EXPECT_FALSE(data_files().Exists("three.png"));
}

TEST_F(MoreApps, ANewerListIsFetchedAlsoAfterTheTurnOfTheYear) {
  today_ = {2026, 12, 31, 12};
  Publish(1, {"old"});
  Launch();
  Publish(2, {"new"});
  Launch(24);
  // Unlike the window, the page shows the new list in the very run that fetched it. The stored day
  // is then 1, for 1 January.
  EXPECT_THAT(Listed(), ElementsAre("new"));
  EXPECT_EQ(prefs().GetInt("UpdateAdsMoreTime"), 1);
}

TEST_F(MoreApps, ABadAnswerLeavesTheCacheAndThePageAsTheyWere) {
  dir_.Write("data/adsMore.json", "{broken");
  Publish(1, {"one"});
  Launch();
  for (const auto& answer : BadAnswers()) {
    ServeBadly(answer, promotion_.more_apps_url);
    Launch(24);
    EXPECT_TRUE(log_.Has("MoreAppsPage: Web request failed") ||
                log_.Has("MoreAppsPage: Json parse error"))
        << answer.first;
    EXPECT_EQ(data_files().Read("adsMore.json"), Descriptor(1, {"one"})) << answer.first;
    EXPECT_THAT(Listed(), ElementsAre("one")) << answer.first;
  }
}

TEST_F(MoreApps, AnAppWhoseIconIsBadIsLeftOut) {
  Publish(1, {"text", "torn", "huge", "good", "adsFull.json"});
  // These lines must follow Publish(), which serves a good picture under each name. Plain text, a
  // PNG cut after 40 bytes and one 5000 pixels wide fail as pictures, and adsFull.json is refused
  // for its name: four failures, one of them a refusal.
  server_.Serve("/image/text", "<html>");
  server_.Serve("/image/torn", png_.substr(0, 40));
  SavePng(Image(5000, 1), dir_.path() / "huge.png");
  server_.Serve("/image/huge", *ReadFile(dir_.path() / "huge.png"));
  Launch();
  EXPECT_THAT(Listed(), ElementsAre("good"));
  EXPECT_EQ(log_.Count("MoreAppsPage: Failded to load image"), 4);
  EXPECT_EQ(log_.Count("is refused"), 1);
  EXPECT_TRUE(log_.Has(R"(MoreAppsPage: The icon name "adsFull.json" is refused)"));
}

TEST_F(MoreApps, ALargeIconIsCachedSmall) {
  Publish(1, {"large"});
  SavePng(Image(2000, 1000), dir_.path() / "large.png");
  server_.Serve("/image/large", *ReadFile(dir_.path() / "large.png"));
  Launch();
  EXPECT_THAT(Listed(), ElementsAre("large"));
  // Both sides are divided by 8, which keeps the ratio of 2 to 1.
  EXPECT_EQ(DeclaredSize(data_files().Read("large.png").value_or("")), (ImageSize{250, 125}));
}

TEST_F(MoreApps, TheGameGoesOnWhileAServerDawdles) {
  Publish(1, {});
  Launch();
  // Launch() would wait for the stalled download, so the next start is made by hand: the state is
  // reset, the addresses are set again and a day passes, which puts the cached list out of date.
  // The loop below waits for the second request, the first being that of the launch above.
  server_.Serve("/list", "", Fault::kStall);
  ResetGameState();
  settings().promotion = promotion_;
  calendar().Advance(24 * kHour);
  scene().Load("MainStartScene");
  while (server_.requests().size() < 2) robot::RunFrames(1);
  robot::TapWhenReady("start");
  EXPECT_TRUE(robot::RunUntil([] { return scene().name() == "MainMenuScene"; }));
}

}  // namespace
}  // namespace tavrinel
