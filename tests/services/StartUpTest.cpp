// The service layer's start-up: the order of its steps, an event channel that is not available,
// and the set-up faults that leave a channel off with their fixed messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "services/AnalyticsService.h"
#include "services/QuorilAds.h"
#include "services/QuorilAnalytics.h"
#include "services/QuorilBehaviour.h"
#include "services/QuorilDataManager.h"
#include "support/TestEngine.h"

using namespace game;

namespace {

// The index of the first log line holding the fragment, or -1.
int LineOf(const engine::Engine& e, const std::string& fragment) {
  const std::vector<std::string> lines = e.log.Lines();
  const auto it = std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
  return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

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
  const std::vector<const char*> steps{"Initializing QuorilSauce v1.0.0",
                                       "Facebook：初始化完成",
                                       "检查GameAnalytics Android配置",
                                       "FireBase SDK is initialized, task.Result : Available",
                                       "InitFireBase Finish",
                                       "启动游戏",
                                       "Firebase: 检测上报队列事件队列",
                                       "CmpManager: ConsentInformation Update Start"};
  for (size_t i = 0; i < steps.size(); ++i) {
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
  engine::EngineOptions options;
  options.assetsDir = testing_support::ShippedAssets();
  options.echoLog = false;
  engine::Engine e(options);
  QuorilBehaviour* behaviour = QuorilBehaviour::Instance();
  for (int i = 0; i < 3; ++i) e.Step(1.0 / 60);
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
  std::ofstream(folder / (name + ".json")) << json;
}

TEST(StartUpTest, SetUpFaultsAreLoggedWithTheirMessagesAndLeaveTheirChannelOff) {
  const struct {
    const char* name;
    const char* settings;  // QuorilSettings, or nullptr for none
    const char* appId;     // FacebookSettings' AppId, or nullptr for no record
    const char* error;
    bool facebook, gameAnalytics;
  } cases[] = {
      {"no settings", nullptr, "x", QuorilBehaviour::MISSING_SETTINGS, false, false},
      {"no app id", "{}", nullptr, QuorilBehaviour::APP_ID_EMPTY, false, false},
      {"app id never changed", "{}", "0", QuorilBehaviour::APP_ID_UNCHANGED, false, false},
      {"half a key pair", R"({"GameAnalyticsAndroidGameKey": "k"})", "x", QuorilBehaviour::HALF_GAME_ANALYTICS_KEYS,
       true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir assets;
    if (c.settings != nullptr) WriteRecord(assets.Path(), "QuorilSettings", c.settings);
    if (c.appId != nullptr)
      WriteRecord(assets.Path(), "FacebookSettings", std::string(R"({"AppId": ")") + c.appId + "\"}");
    testing_support::TestEngine t(7, assets.Path());
    QuorilBehaviour* behaviour = QuorilBehaviour::Instance();
    t.Frames(2);
    EXPECT_TRUE(t->log.Contains(c.error));
    EXPECT_EQ(behaviour->IsFacebookInitialized(), c.facebook);
    EXPECT_EQ(behaviour->IsGameAnalyticsOn(), c.gameAnalytics);
    if (c.settings == nullptr) continue;
    // A channel that is off records nothing; the event channel still does.
    AnalyticsService& analytics = AnalyticsService::Instance();
    analytics.SetConsent(AnalyticsService::Consent::Granted);
    const int64_t before = analytics.WrittenCount();
    QuorilAnalytics::GANewDesignEvent("GameCount", 2.0f);
    QuorilAnalytics::TrackFacebookCustomEvent("Game Played 2");
    QuorilAnalytics::TrackFireEvent("level_complete_5");
    EXPECT_EQ(analytics.WrittenCount() - before, 1 + (c.facebook ? 1 : 0) + (c.gameAnalytics ? 1 : 0));
  }
}

}  // namespace
