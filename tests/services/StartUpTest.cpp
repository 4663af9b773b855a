// The service layer's start-up: the order of its steps, an event channel that is not available,
// the set-up faults that leave a channel off with their fixed messages, a second start-up object,
// the tagged log, and what the layer does when the app loses the focus, pauses and resumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "services/AnalyticsService.h"
#include "services/QuorilAds.h"
#include "services/QuorilAnalytics.h"
#include "services/QuorilBehaviour.h"
#include "services/QuorilDataManager.h"
#include "services/QuorilLogger.h"
#include "support/TestEngine.h"

using namespace game;

namespace {

// The index of the first log line holding the fragment, or -1.
int LineOf(const engine::Engine& e, const std::string& fragment) {
  // Held in a local so that both iterators and the subtraction below work on one and the same
  // vector.
  const std::vector<std::string> lines = e.log.Lines();
  const auto it = std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
  return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

// Follows one whole start-up from creating the object to the second frame. The test never sets the
// consent itself, so the queue emptying is the start-up's own doing, and a written count of 1
// leaves room for no event besides "before_start".
TEST(StartUpTest, TheChannelsStartInOrderAndTheQueuedEventsGoOutAfterTheLaunchBookkeeping) {
  testing_support::TestEngine t;
  AnalyticsService::Instance().Record("before_start");
  QuorilBehaviour* behaviour = QuorilBehaviour::Instance();
  EXPECT_FALSE(behaviour->IsFireBaseInited()) << "the event channel starts with the first frame";
  t.Frames(2);
  ASSERT_TRUE(behaviour->IsInitialized());
  EXPECT_TRUE(behaviour->IsFacebookInitialized());
  EXPECT_TRUE(behaviour->IsGameAnalyticsOn());
  EXPECT_TRUE(behaviour->IsFireBaseAvailable());
  // Fragments are matched byte for byte, so the Chinese text and the full-width colon must stay
  // exactly as the log has them. The list order is the required order of first appearance.
  const std::vector<const char*> steps{"Initializing QuorilSauce v1.0.0",
                                       "Facebook：初始化完成",
                                       "检查GameAnalytics Android配置",
                                       "FireBase SDK is initialized, task.Result : Available",
                                       "InitFireBase Finish",
                                       "启动游戏",
                                       "Firebase: 检测上报队列事件队列",
                                       "CmpManager: ConsentInformation Update Start"};
  for (size_t i = 0; i < steps.size(); ++i) {
    // Presence is checked before order because LineOf gives -1 for a missing line, and -1 would
    // pass as "earlier" than any real index.
    EXPECT_GE(LineOf(*t, steps[i]), 0) << steps[i];
    if (i > 0) {
      EXPECT_LT(LineOf(*t, steps[i - 1]), LineOf(*t, steps[i])) << steps[i];
    }
  }
  EXPECT_TRUE(QuorilAds::Instance()->IsInitialized());
  EXPECT_EQ(QuorilDataManager::GetTotalLaunchGameCount(), 1);
  EXPECT_EQ(AnalyticsService::Instance().QueuedCount(), 0u);
  EXPECT_EQ(AnalyticsService::Instance().WrittenCount(), 1);
}

TEST(StartUpTest, WithoutADataFolderTheEventsStayQueuedAndTheLaunchIsStillCounted) {
  // Built by hand because TestEngine fills in a data folder; leaving dataDir unset is what makes
  // the event channel unavailable here.
  engine::EngineOptions options;
  options.assetsDir = testing_support::ShippedAssets();
  options.echoLog = false;
  engine::Engine e(options);
  QuorilBehaviour* behaviour = QuorilBehaviour::Instance();
  for (int i = 0; i < 3; ++i) e.Step(1.0 / 60);
  // Inited and available are separate answers: the channel has finished its attempt, and the
  // attempt failed. The launch bookkeeping still runs after that, while events wait in the queue
  // of a service that was not started.
  EXPECT_TRUE(behaviour->IsFireBaseInited());
  EXPECT_FALSE(behaviour->IsFireBaseAvailable());
  EXPECT_TRUE(e.log.Contains("Could not resolve all Firebase dependencies: UnavailableOther"));
  EXPECT_EQ(QuorilDataManager::GetTotalLaunchGameCount(), 1);
  QuorilAnalytics::OnGameStarted(7);
  EXPECT_FALSE(AnalyticsService::Instance().IsStarted());
  EXPECT_EQ(AnalyticsService::Instance().QueuedCount(), 1u);
}

// A folder of assets holding only the given records.
void WriteRecord(const std::filesystem::path& folder, const std::string& name, const std::string& json) {
  // The stream is a temporary that closes at the end of the statement, so the record is complete
  // on disk before an engine is built over the folder.
  std::ofstream(folder / (name + ".json")) << json;
}

TEST(StartUpTest, SetUpFaultsAreLoggedWithTheirMessagesAndLeaveTheirChannelOff) {
  // Each row breaks one thing. A missing settings record turns both channels off even with a good
  // app id, while a fault in the design-event keys or object leaves Facebook running.
  const struct {
    const char* name;
    const char* settings;  // QuorilSettings, or nullptr for none
    const char* appId;     // FacebookSettings' AppId, or nullptr for no record
    const char* error;
    bool facebook, gameAnalytics;
    bool gameAnalyticsAddedByHand = false;
  } cases[] = {
      {"no settings", nullptr, "x", QuorilBehaviour::MISSING_SETTINGS, false, false},
      {"no app id", "{}", nullptr, QuorilBehaviour::APP_ID_EMPTY, false, false},
      {"app id never changed", "{}", "0", QuorilBehaviour::APP_ID_UNCHANGED, false, false},
      {"half a key pair", R"({"GameAnalyticsAndroidGameKey": "k"})", "x", QuorilBehaviour::HALF_GAME_ANALYTICS_KEYS,
       true, false},
      {"a design-event object placed by hand",
       R"({"GameAnalyticsAndroidGameKey": "k", "GameAnalyticsAndroidSecretKey": "s"})", "x",
       QuorilBehaviour::GAME_ANALYTICS_ADDED_MANUALLY, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the engine so that the folder outlives it, and filled before the engine is
    // built on it.
    testing_support::TempDir assets;
    if (c.settings != nullptr) WriteRecord(assets.Path(), "QuorilSettings", c.settings);
    if (c.appId != nullptr)
      WriteRecord(assets.Path(), "FacebookSettings", std::string(R"({"AppId": ")") + c.appId + "\"}");
    testing_support::TestEngine t(7, assets.Path());
    // The object has to be in the world before the start-up object is made, otherwise the start-up
    // would not find it there.
    if (c.gameAnalyticsAddedByHand) t->world.CreateNode("GameAnalytics")->AddComponent<GameAnalytics>();
    QuorilBehaviour* behaviour = QuorilBehaviour::Instance();
    t.Frames(2);
    EXPECT_TRUE(t->log.Contains(c.error));
    EXPECT_EQ(behaviour->IsFacebookInitialized(), c.facebook);
    EXPECT_EQ(behaviour->IsGameAnalyticsOn(), c.gameAnalytics);
    if (c.settings == nullptr) continue;
    // A channel that is off records nothing; the event channel still does.
    AnalyticsService& analytics = AnalyticsService::Instance();
    // Granted by hand so that a recorded event is written at once and the count below can see it.
    analytics.SetConsent(AnalyticsService::Consent::Granted);
    // Only the growth is compared, so events written during the start-up do not matter.
    const int64_t before = analytics.WrittenCount();
    QuorilAnalytics::GANewDesignEvent("GameCount", 2.0f);
    QuorilAnalytics::TrackFacebookCustomEvent("Game Played 2");
    QuorilAnalytics::TrackFireEvent("level_complete_5");
    // The 1 is the event channel, which stays on in these rows. An app id fault gives 1; half a
    // key pair or a hand-placed object gives 2, as Facebook is still on.
    EXPECT_EQ(analytics.WrittenCount() - before, 1 + (c.facebook ? 1 : 0) + (c.gameAnalytics ? 1 : 0));
  }
}

// The first object must survive the scene change, since its pointer is used again after it. The
// duplicate from the new scene logs one message, takes its node with it and must not repeat a
// start-up step, or the launch would be counted twice.
TEST(StartUpTest, ASecondStartUpObjectInALaterSceneSaysSoAndLeavesTheFirstAsItWas) {
  testing_support::TestEngine t;
  QuorilBehaviour* first = QuorilBehaviour::Instance();
  t->scenes.Register("Later",
                     [](engine::Engine& e) { e.world.CreateNode("QuorilBehaviour")->AddComponent<QuorilBehaviour>(); });
  t.Frames(2);
  ASSERT_TRUE(first->IsInitialized());
  // Taken before the scene change, so the later check asks that no further line appears, whatever
  // the first start-up logged.
  const size_t initializingLines = t->log.Count("Initializing QuorilSauce");
  t->scenes.LoadScene("Later");
  t.Frames(3);
  EXPECT_EQ(t->log.Count(QuorilBehaviour::ALREADY_INITIALIZED), 1u);
  EXPECT_EQ(t->log.Count("Initializing QuorilSauce"), initializingLines) << "the second one starts nothing";
  EXPECT_EQ(QuorilBehaviour::TryInstance(), first);
  EXPECT_EQ(t->world.FindByName("QuorilBehaviour"), &first->GetNode()) << "the second node is gone";
  EXPECT_TRUE(first->IsInitialized());
  EXPECT_EQ(QuorilDataManager::GetTotalLaunchGameCount(), 1) << "one launch, counted once";
  EXPECT_EQ(t->log.Count("CmpManager: ConsentInformation Update Start"), 1u);
}

TEST(StartUpTest, TheStartLineIsTaggedAndTheFrameRateTargetIsSet) {
  testing_support::TestEngine t;
  const char* oldZone = std::getenv("TZ");
  // The text is copied before setenv can change it; afterwards oldZone is used just to tell an
  // unset TZ from a set one.
  const std::string restore = oldZone != nullptr ? oldZone : "";
  setenv("TZ", "UTC", 1);
  tzset();
  // Zone and clock must be in place before Instance is called, because the start line is logged
  // while the object is created: no frame runs in this test.
  t->SetWallClock(std::make_unique<engine::ManualWallClock>(int64_t{1750000000} * 1000));  // 2025-06-15 15:06:40
  // Starts from a rate of the test's own, so the match below has to come from creating the object.
  t->app.SetTargetFrameRate(25);
  QuorilBehaviour::Instance();
  EXPECT_EQ(t->app.TargetFrameRate(), QuorilBehaviour::TARGET_FRAME_RATE);
  // EXPECT rather than ASSERT: a failed check carries on to the lines that put TZ back for the
  // tests after this one.
  EXPECT_TRUE(
      t->log.Contains("2025-06-15 15:06:40 - Quoril/QuorilSauceBehaviour: Initializing QuorilSauce v1.0.0 on "
                      "QuorilBehaviour"));
  if (oldZone != nullptr)
    setenv("TZ", restore.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST(StartUpTest, TheLoggerKeepsItsLevelsAndItsWriterCanBeReplaced) {
  testing_support::TestEngine t;
  std::vector<std::pair<QuorilLogger::Level, std::string>> written;
  // The writer captures a local vector by reference, so it has to be replaced before the test
  // ends. The line arrives as a view and is copied, as the view need not stay valid after the
  // call.
  QuorilLogger::Instance().SetWriter(
      [&](QuorilLogger::Level level, std::string_view line) { written.emplace_back(level, std::string(line)); });
  QuorilLogger::Warn("Ads", "slow fill");
  QuorilLogger::Error("Ads", "no fill");
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0].first, QuorilLogger::Level::Warn);
  // regex_match covers the whole line, so anything before the date or after the message fails; the
  // digits are free because this test leaves the clock alone.
  EXPECT_TRUE(
      std::regex_match(written[0].second, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d - Quoril/Ads: slow fill)")))
      << written[0].second;
  EXPECT_EQ(written[1].first, QuorilLogger::Level::Error);
  EXPECT_FALSE(t->log.Contains("no fill")) << "a replaced writer takes the lines";

  // The default writer: warnings and errors as such, Log lines in debug builds only.
  QuorilLogger::Instance().SetWriter({});
  QuorilLogger::Error("Ads", "no fill");
  QuorilLogger::Log("Ads", "a detail");
  const std::vector<std::string> lines = t->log.Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("Quoril/Ads: no fill") != std::string::npos; }));
#ifdef NDEBUG
  EXPECT_FALSE(t->log.Contains("Quoril/Ads: a detail"));
#else
  EXPECT_TRUE(t->log.Contains("Quoril/Ads: a detail"));
#endif
}

TEST(StartUpTest, FocusAndPauseChangesAreLogged) {
  testing_support::TestEngine t;
  QuorilBehaviour::Instance();
  t.Frames(1);
  // Drops what the start-up logged, so the counts of 1 below cover just the changes made from here
  // on.
  t->log.ClearLines();
  t->app.SetFocused(false);
  t->app.SetPaused(true);
  t.Frames(1);
  t->app.SetPaused(false);
  t->app.SetFocused(true);
  t.Frames(1);
  const std::vector<const char*> expected{"OnApplicationFocus ：False", "OnApplicationPause ：True",
                                          "OnApplicationPause ：False", "OnApplicationFocus ：True"};
  for (size_t i = 0; i < expected.size(); ++i) {
    // Exactly one line per change: a second report of the same state would fail here.
    EXPECT_EQ(t->log.Count(expected[i]), 1u) << expected[i];
    if (i > 0) {
      EXPECT_LT(LineOf(*t, expected[i - 1]), LineOf(*t, expected[i])) << expected[i];
    }
  }
}

TEST(StartUpTest, TheDesignResolutionKeepsTheShortSideAndFollowsTheScreensShape) {
  // The base is 720 x 1280. On a taller screen the width stays 720: 1080 x 2340 gives 720 * 2340 /
  // 1080 = 1560. On a wider one the height stays 1280: 2048 x 1536 gives 1280 * 2048 / 1536 =
  // 1706.67, cut to 1706 and not rounded.
  const struct {
    int width, height;
    QuorilBehaviour::Size design;
  } cases[] = {
      {1080, 1920, {720, 1280}},  // 9:16 exactly
      {1080, 2340, {720, 1560}},  // taller: the height follows
      {1536, 2048, {960, 1280}},  // wider: the width follows
      {720, 1280, {720, 1280}},  {1440, 3200, {720, 1600}}, {2048, 1536, {1706, 1280}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(QuorilBehaviour::DesignResolutionFor(c.width, c.height), c.design) << c.width << " x " << c.height;
}

// Successive resumes switch between the design width and one pixel more, so the size set differs
// from the current one each time: 721, 720, 721 for a design of 720 x 1560. A screen no wider than
// the design keeps its own size.
TEST(StartUpTest, EachResumeSetsTheDesignResolutionOneWidthApart) {
  const struct {
    int width, height;
    std::vector<std::pair<int, int>> afterResumes;  // the screen after each resume
  } cases[] = {
      {1080, 2340, {{721, 1560}, {720, 1560}, {721, 1560}}},
      {1536, 2048, {{961, 1280}, {960, 1280}}},
      {720, 1280, {{720, 1280}, {720, 1280}}},  // no more pixels than the design: nothing is stored
      {600, 1600, {{600, 1600}}},               // narrower than the design: the same
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    testing_support::TestEngine t;
    t->screen.width = c.width;
    t->screen.height = c.height;
    QuorilBehaviour* behaviour = QuorilBehaviour::Instance();
    t.Frames(1);
    EXPECT_EQ(behaviour->ScaleWidth(), 0) << "nothing is worked out before a resume";
    for (const auto& [width, height] : c.afterResumes) {
      // Pause and resume each get a frame of their own, so that the app goes through both states.
      t->app.SetPaused(true);
      t.Frames(1);
      t->app.SetPaused(false);
      t.Frames(1);
      EXPECT_EQ(t->screen.width, width);
      EXPECT_EQ(t->screen.height, height);
    }
    // A width changed by the first resume is the sign that a size was worked out: 721 against 1080
    // is stored, 720 against 720 is not.
    const bool stored = c.afterResumes.front().first != c.width;
    EXPECT_EQ(behaviour->ScaleHeight() > 0, stored);
  }
}

}  // namespace
