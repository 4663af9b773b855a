// The unlockable looks: environments and container styles share one set of rules (open, unlock,
// video progress, selection, random picks); the module loader and the dispatch by module type.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AssetFolder.h"
#include "content/ContainerManager.h"
#include "content/EnvironmentDataHelper.h"
#include "content/EnvironmentManager.h"
#include "content/FunctionManagementModuleManager.h"
#include "content/ManagementModuleHelper.h"
#include "support/TestEngine.h"

using namespace game;

namespace {

// Rows in the tests follow this column order. "4,4,Four,,1,100,1,10" has an empty Description,
// costs 100 coins (unlock type 1) and opens at level 10 (open type 1).
const char* kEnvironmentHeader = "ID,SortId,Name,Description,UnlockType,UnlockCondition,OpenType,OpenCondition\n";

// Runs environments on an engine that can be restarted in mid-test. The asset and data folders
// belong to the fixture and outlive each engine, so saves made before a Start are there after it.
// The subscription is declared after the engine and is therefore destroyed before it.
class StyleManagerTest : public ::testing::Test {
 protected:
  // 1 free, 2 for 500 coins, 3 for 2 videos, 4 for 100 coins from level 10, 5 and 6 with open
  // types that styles do not know (hard levels, 9): never open.
  void Boot(const std::string& extraPrefs = "") {
    _assets.Write("Tables/EnvironmentDesign.csv", std::string(kEnvironmentHeader) +
                                                      "1,1,One,,0,0,0,0\n"
                                                      "2,2,Two,,1,500,0,0\n"
                                                      "3,3,Three,,2,2,0,0\n"
                                                      "4,4,Four,,1,100,1,10\n"
                                                      "5,5,Five,,1,100,2,0\n"
                                                      "6,6,Six,,1,100,9,0\n");
    Start(extraPrefs);
  }
  // Replaces the engine but keeps both folders, which is how the tests imitate a restart of the
  // game. Recorded unlock events start empty again, so a test sees just those since its last
  // Start.
  void Start(const std::string& selection = "") {
    engine::EngineOptions options;
    options.assetsDir = _assets.Path();
    options.dataDir = _data.Path();
    options.echoLog = false;
    _unlockEvents = {};  // before the hub it listens to goes with the old engine
    // Assigning the new engine alone would construct it while the old one was still alive, with
    // both on the same data folder. The reset ends the old one first.
    _e.reset();
    _e = std::make_unique<engine::Engine>(options);
    // The selection must be in the preferences before the manager is fetched below, or the manager
    // could not start from it. The text has to be a number, because std::stoi throws otherwise.
    if (!selection.empty()) _e->prefs.SetInt(EnvironmentConstants::CURRENT_ENVIRONMENT_ID_KEY, std::stoi(selection));
    _unlocks.clear();
    _unlockEvents = EnvironmentEvents::Instance().Unlock.Subscribe([this](int id) { _unlocks.push_back(id); });
    // The pointer is fetched again after each restart, since the manager from the previous engine
    // must not be used any more.
    _env = EnvironmentManager::Instance();
  }

  content_testing::AssetFolder _assets;
  testing_support::TempDir _data;
  std::unique_ptr<engine::Engine> _e;
  EnvironmentManager* _env = nullptr;
  std::vector<int> _unlocks;
  engine::Subscription _unlockEvents;
};

TEST_F(StyleManagerTest, AFreshInstallHasTheFreeItemUnlockedSelectedAndWritesNothing) {
  Boot();
  EXPECT_EQ(_env->GetListByUnlock(true), (std::vector<int>{1}));
  EXPECT_EQ(_env->GetListByUnlock(false), (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_EQ(_env->GetCurrentId(), 1);
  // Item 1 counts as unlocked because it is free, not because a record says so. Reading the lists
  // and the selection must not create one.
  EXPECT_TRUE(EnvironmentDataHelper::IsEmptyData());
  EXPECT_EQ(ManagementModuleHelper::GetSelectedItemId(ManagementModuleType::Environment), 1);
}

TEST_F(StyleManagerTest, OpenRulesByLevelAndUnknownOpenTypesNeverOpen) {
  Boot();
  struct Case {
    int level;
    int id;
    bool open;
  };
  // Levels 9 and 10 stand on either side of item 4's condition. Level 500 shows that no level
  // opens items 5 and 6, and 99 is an id the table does not have.
  for (const Case& c : {Case{1, 1, true}, Case{9, 4, false}, Case{10, 4, true}, Case{500, 5, false},
                        Case{500, 6, false}, Case{500, 99, false}}) {
    _e->prefs.SetInt("Level", c.level);
    EXPECT_EQ(_env->IsOpen(c.id), c.open) << "level " << c.level << " id " << c.id;
  }
  // The shop's mark: an open coin-priced item the coins pay for.
  _e->prefs.SetInt("Level", 1);
  // At level 1 item 2 is the one that counts, at 500 coins. Item 3 is paid in videos, and item 4
  // costs just 100 but is still closed, so 499 coins buy nothing.
  EXPECT_TRUE(_env->IsExistCanBuyItem(500));
  EXPECT_FALSE(_env->IsExistCanBuyItem(499));
  _env->Unlock(2);
  EXPECT_FALSE(_env->IsExistCanBuyItem(499));
  // Only the preference changes, with no restart, so whether an item is open must be worked out
  // from the level at the time of the question.
  _e->prefs.SetInt("Level", 10);
  EXPECT_TRUE(_env->IsExistCanBuyItem(100)) << "item 4 opened at level 10";
}

TEST_F(StyleManagerTest, UnlockingMovesTheItemSavesItAndNotifiesOnce) {
  Boot();
  _env->Unlock(1);  // free from the start: nothing happens
  _env->Unlock(99);
  EXPECT_TRUE(_unlocks.empty());
  EXPECT_TRUE(EnvironmentDataHelper::IsEmptyData());
  // The second call finds the item unlocked and must not notify again; the list of events below
  // would then hold 2 twice.
  _env->Unlock(2);
  _env->Unlock(2);
  EXPECT_EQ(_unlocks, (std::vector<int>{2}));
  EXPECT_EQ(_env->GetListByUnlock(true), (std::vector<int>{1, 2}));
  EXPECT_EQ(_env->GetListByUnlock(false), (std::vector<int>{3, 4, 5, 6}));
  // The manager works with int ids, but the saved records are keyed by the id as text.
  EXPECT_TRUE(EnvironmentDataHelper::GetEnvironmentRecordDataInfosByEnvironment().at("2").isUnlocked);
  Start();  // a restart reads the records back
  EXPECT_TRUE(_env->IsUnlocked(2));
  EXPECT_FALSE(_env->IsUnlocked(3));
}

// Every watched video counts once; the item unlocks with the last one it needs.
TEST_F(StyleManagerTest, VideoProgressCountsEachVideoUntilTheUnlock) {
  Boot();
  _env->IncreaseUnlockProgress(3);
  EXPECT_EQ(_env->GetUnlockProgress(3), 1);
  EXPECT_FALSE(_env->IsUnlocked(3));
  EXPECT_FALSE(EnvironmentDataHelper::IsEmptyData()) << "the progress is saved";
  Start();
  EXPECT_EQ(_env->GetUnlockProgress(3), 1);
  // Item 3 needs two videos: one was counted before the restart and this is the second, so the
  // saved progress must be added to and not started over.
  _env->IncreaseUnlockProgress(3);
  EXPECT_TRUE(_env->IsUnlocked(3));
  EXPECT_EQ(_unlocks, (std::vector<int>{3}));
  _env->IncreaseUnlockProgress(3);  // unlocked: no more counting
  EXPECT_EQ(_env->GetUnlockProgress(3), 2);
  // A free item is unlocked from the start, so it gathers no progress either.
  _env->IncreaseUnlockProgress(1);
  EXPECT_EQ(_env->GetUnlockProgress(1), 0);
}

TEST_F(StyleManagerTest, TheSelectionIsSavedAndAnUnknownOneFallsBackToTheFirst) {
  // Stores 7 as the selected id before the manager is made; the table ends at 6.
  Boot("7");
  EXPECT_EQ(_env->GetCurrentId(), 1) << "7 names no environment";
  std::vector<int> changes;
  engine::Subscription listen = EnvironmentEvents::Instance().Change.Subscribe([&](int id) { changes.push_back(id); });
  // The second argument decides whether listeners hear of the change. The quiet change to 3 leaves
  // no trace in the list, while the one to 2 does.
  _env->Change(3, false);
  _env->Change(2, true);
  EXPECT_EQ(changes, (std::vector<int>{2}));
  // Start destroys the engine this subscription listens to, so it has to be given up first, as the
  // fixture does with its own.
  listen = {};
  Start();
  EXPECT_EQ(_env->GetCurrentId(), 2);
  EXPECT_TRUE(_env->IsCurrent(2));
}

TEST_F(StyleManagerTest, RandomPicksTakeLockedItemsFirst) {
  Boot();
  // Unlock does not ask whether an item is open: 5 and 6 never open, yet they can be unlocked
  // here. That leaves 1, 2, 5 and 6 unlocked.
  _env->Unlock(2);
  _env->Unlock(5);
  _env->Unlock(6);  // locked [3, 4]
  // The picks are random, so a single round could pass by luck.
  for (int round = 0; round < 20; ++round) {
    const std::vector<int> two = _env->GetRandomListByNotUnlockPriority(2);
    EXPECT_EQ(std::set<int>(two.begin(), two.end()), (std::set<int>{3, 4}));
    const std::vector<int> four = _env->GetRandomListByNotUnlockPriority(4);
    ASSERT_EQ(four.size(), 4u);
    // Four are asked for and two are locked, so both locked items lead in list order. The other
    // two places go to different items out of 1, 2, 5 and 6.
    EXPECT_EQ(std::vector<int>(four.begin(), four.begin() + 2), (std::vector<int>{3, 4}));
    EXPECT_EQ(std::set<int>(four.begin(), four.end()).size(), 4u);
    for (size_t i = 2; i < 4; ++i) EXPECT_TRUE(_env->IsUnlocked(four[i]));
  }
  EXPECT_EQ(_env->GetRandomListByNotUnlockPriority(99).size(), 6u) << "no more than there are";
}

// A negative price would pay the player for the item, a negative video count unlock it for
// nothing: such rows are left out, logged; a free item ignores its condition.
TEST_F(StyleManagerTest, RowsWithANegativeCostAreLeftOut) {
  // Row 1 stays despite -5 because it is free, rows 2 and 3 go, and row 4 stays because a price of
  // 0 is not negative. That leaves two items, of which 4 is still locked.
  _assets.Write("Tables/EnvironmentDesign.csv", std::string(kEnvironmentHeader) +
                                                    "1,1,One,,0,-5,0,0\n"
                                                    "2,2,Two,,1,-300,0,0\n"
                                                    "3,3,Three,,2,-1,0,0\n"
                                                    "4,4,Four,,1,0,0,0\n");
  // Start and not Boot, which would write its own table over this one.
  Start();
  EXPECT_NE(_env->GetEnvironmentInfo(1), nullptr);
  EXPECT_EQ(_env->GetEnvironmentInfo(2), nullptr);
  EXPECT_EQ(_env->GetEnvironmentInfo(3), nullptr);
  EXPECT_EQ(_env->EnvironmentInfoList().size(), 2u);
  EXPECT_EQ(_env->GetEnvironmentListByUnlock(false), (std::vector<int>{4}));
  EXPECT_TRUE(_e->log.Contains("EnvironmentDesign: style 2 has the unlock condition -300; it is left out"));
  // A row that was left out behaves like an unknown id: unlocking it changes nothing and notifies
  // nobody.
  _env->UnlockEnvironment(2);
  EXPECT_FALSE(_env->IsEnvironmentUnlocked(2));
  EXPECT_TRUE(_unlocks.empty());
}

TEST_F(StyleManagerTest, TheDispatchServesListedModulesOnlyAndTheLoaderMakesEachOnce) {
  _assets.Write("Tables/EnvironmentDesign.csv", std::string(kEnvironmentHeader) + "1,1,One,,0,0,0,0\n");
  // The fixture's own engine is never started in this test, so the manager count below sees just
  // what this one holds.
  testing_support::TestEngine t(7, _assets.Path());
  EXPECT_FALSE(ManagementModuleHelper::IsUnlocked(ManagementModuleType::Environment, 1)) << "not listed, not there";
  // With nothing loaded, cars still answer with 1 as the selection, and asking about a car or a
  // backboard is harmless.
  EXPECT_EQ(ManagementModuleHelper::GetSelectedItemId(ManagementModuleType::Car), 1);
  EXPECT_FALSE(ManagementModuleHelper::IsUnlocked(ManagementModuleType::Car, 3));
  EXPECT_TRUE(ManagementModuleHelper::GetAllItemList(ManagementModuleType::Backboard).empty());
  FunctionManagementModuleManager* loader = FunctionManagementModuleManager::Instance();
  // Environment is listed twice but gets one manager, and Car adds none. With the loader itself
  // that makes the two behaviours counted below.
  loader->Load({ManagementModuleType::Environment, ManagementModuleType::Environment, ManagementModuleType::Car});
  EXPECT_TRUE(loader->IsLoaded());
  EXPECT_TRUE(ManagementModuleHelper::IsUnlocked(ManagementModuleType::Environment, 1));
  EXPECT_EQ(t->world.BehaviourCount(), 2u) << "the loader and one environment manager";
  // Containers were not in the list, so loading must not have made their manager.
  EXPECT_EQ(ContainerManager::TryInstance(), nullptr);
}

}  // namespace
