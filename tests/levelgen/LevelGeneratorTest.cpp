/*
 * Runs the level generator on small six-shelf plans and checks what comes back against the plan.
 * Each test starts from one base plan, changes a few fields and calls Generate, which hands back a
 * level or, when it refuses, leaves the reason in the error string. Accepted levels are judged by
 * their layout and by the analysis stored with them: casual losses, the planner's win and how much
 * of the clock it uses. One test measures the finished layout again by itself, so the stored
 * numbers are not taken on trust.
 */
#include "tools/levelgen/LevelGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "board/ContainerKinds.h"
#include "solver/BoardGeometry.h"
#include "tools/levelcheck/ContentChecker.h"

namespace game {
namespace {

// Two rows of three, filled row by row, so index 1 is the middle of the row at posY 0 and index 4
// the middle of the row at posY 4. Eight triples make 24 goods, enough for five kinds to get a
// merge each. Tests rely on these indices and numbers, so a change here shifts their expectations.
GeneratorParams SixShelves() {
  GeneratorParams params;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 3; ++column) params.shelves.push_back({6 * column, 4 * row});
  }
  params.shelves[1].kind = ContainerType::Single;
  params.shelves[4].move = ContainerMoveType::Drop;
  params.goodsKinds = 5;
  params.triples = 8;
  params.shuffles = 8;
  params.locks = 1;
  params.seed = 42;
  return params;
}

TEST(LevelGeneratorTest, BuildsAWinnableLayoutToThePlan) {
  const GeneratorParams params = SixShelves();
  std::string error;
  const auto level = LevelGenerator::Generate(params, error);
  ASSERT_TRUE(level) << error;
  const LevelConfig& config = level->config;
  ASSERT_EQ(config.containers.size(), params.shelves.size());
  EXPECT_EQ(config.lockContainerCount, 1);
  EXPECT_EQ(config.containers[1].containerType, static_cast<int>(ContainerType::Single));
  EXPECT_EQ(config.containers[4].moveType, static_cast<int>(ContainerMoveType::Drop));
  std::map<int, int> counts;
  for (const ContainerInfo& info : config.containers) {
    for (const ItemsInLayer& layer : info.itemsInLayer) {
      for (int id : layer.items) counts[id] += id > 0 ? 1 : 0;
    }
  }
  // Empty slots have id 0 and add nothing, but indexing the map still creates their key. Left in,
  // it would make six entries instead of five.
  counts.erase(0);
  ASSERT_EQ(counts.size(), 5u);
  int items = 0;
  for (const auto& [id, count] : counts) {
    EXPECT_EQ(count % 3, 0) << "goods " << id;
    items += count;
  }
  EXPECT_EQ(items, 3 * params.triples);
  // Measured again as the checker measures it, for every lock placement: the same numbers.
  MeasureSettings settings;
  // The casual and planner results are compared for exact equality below, so seed, view size and
  // pace must be the ones the generator measured with. The measuring seed is the plan's name, not
  // its layout seed 42.
  settings.seed = params.name;
  settings.orthographicSize = level->orthographicSize;
  settings.pace = params.trackPace;
  LevelAnalysis analysis = LevelAnalysis::Run(config, settings);
  analysis.SetTime(config.time);
  EXPECT_TRUE(analysis.solvable);
  EXPECT_EQ(analysis.lockPicks, 5);
  EXPECT_EQ(analysis.casualShares.Losses(), level->analysis.casualShares.Losses());
  EXPECT_EQ(analysis.casualShares.spaceLosses, level->analysis.casualShares.spaceLosses);
  EXPECT_EQ(analysis.planner.seconds, level->analysis.planner.seconds);
  EXPECT_TRUE(analysis.planner.won);
  EXPECT_LE(analysis.plannerClockUse, ContentChecker::kPlannerClockUse);
  EXPECT_LE(analysis.neededSeconds + LevelGenerator::kTimeMargin, config.time);
  EXPECT_GE(config.time, params.minTime);
  EXPECT_TRUE(BoardGeometry::Faults(config, level->orthographicSize).empty());
}

TEST(LevelGeneratorTest, TheClockIsSetForTheCasualLossBand) {
  // The same layouts under two plans: one wants casual players to lose often, one hardly ever.
  GeneratorParams tense = SixShelves();
  tense.minLoss = 0.4, tense.maxLoss = 0.7;
  GeneratorParams gentle = SixShelves();
  gentle.minLoss = 0, gentle.maxLoss = 0.05, gentle.minClockUse = 0.3;
  std::string error;
  const auto a = LevelGenerator::Generate(tense, error);
  const auto b = LevelGenerator::Generate(gentle, error);
  ASSERT_TRUE(a && b) << error;
  // The two loss bands do not overlap: the tense plan starts at 0.4 and the gentle one ends at
  // 0.05, so a strict comparison holds whenever both clocks land in their bands.
  EXPECT_GT(a->analysis.casualShares.Losses(), b->analysis.casualShares.Losses());
  for (const auto* level : {&*a, &*b}) {
    EXPECT_TRUE(level->analysis.planner.won);
    EXPECT_LE(level->analysis.plannerClockUse, ContentChecker::kPlannerClockUse) << "the clock stays fair";
  }
}

// Free front slots of shelves that take goods, and layers behind the fronts that are not full.
std::pair<int, int> FreeSlotsAndPartLayers(const LevelConfig& config) {
  // For a three-slot shelf with the layers {1, 2, 0} and {3, 0, 0}, this adds one to free for the
  // gap in front and one to part for the layer behind.
  int free = 0, part = 0;
  for (const ContainerInfo& info : config.containers) {
    const ContainerType kind = KindOf(info.containerType);
    // Goods can leave a one-slot shelf but never enter it, so its gaps are not room to play with.
    if (kind == ContainerType::OneSlot) continue;
    auto filled = [](const ItemsInLayer& layer) { return static_cast<int>(std::count_if(layer.items.begin(), layer.items.end(), [](int id) { return id > 0; })); };
    // A shelf without layers has no front to read; all its slots count as free.
    free += SlotCount(kind) - (info.itemsInLayer.empty() ? 0 : filled(info.itemsInLayer.front()));
    for (size_t l = 1; l < info.itemsInLayer.size(); ++l) part += filled(info.itemsInLayer[l]) < SlotCount(kind) ? 1 : 0;
  }
  return {free, part};
}

TEST(LevelGeneratorTest, TightPlansStartWithThreeFreeSlotsOverFullLayers) {
  GeneratorParams params = SixShelves();
  params.locks = 0;
  params.hideChance = 0;
  std::string error;
  const auto loose = LevelGenerator::Generate(params, error);
  // Same seed as the loose plan, so these two settings are the whole difference between the
  // boards.
  params.freeSlots = 3;
  params.fullLayers = true;
  const auto tight = LevelGenerator::Generate(params, error);
  ASSERT_TRUE(loose && tight) << error;
  const auto [looseFree, loosePart] = FreeSlotsAndPartLayers(loose->config);
  const auto [tightFree, tightPart] = FreeSlotsAndPartLayers(tight->config);
  EXPECT_NE(looseFree, 3) << "this seed's first board is not already the tight one";
  EXPECT_EQ(tightFree, 3);
  // Compared with the loose board rather than with zero, so some part-filled layers may remain in
  // the tight one.
  EXPECT_LE(tightPart, loosePart);
  EXPECT_TRUE(tight->analysis.planner.won);
  EXPECT_LE(tight->leastTime, tight->config.time);
  EXPECT_LE(tight->config.time, tight->mostTime);
}

TEST(LevelGeneratorTest, SameSeedSameLevelOtherSeedOtherLevel) {
  GeneratorParams params = SixShelves();
  params.locks = 0;
  std::string error;
  const auto a = LevelGenerator::Generate(params, error);
  const auto b = LevelGenerator::Generate(params, error);
  params.seed = 43;
  const auto c = LevelGenerator::Generate(params, error);
  ASSERT_TRUE(a && b && c) << error;
  // Compares the whole configuration, so anything random that does not come from the seed would
  // show here.
  EXPECT_EQ(a->config, b->config);
  EXPECT_NE(a->config, c->config);
}

TEST(LevelGeneratorTest, ImpossiblePlansAreRefusedWithAReason) {
  GeneratorParams params = SixShelves();
  // 180 goods in all; the low attempt count lets the refusal come quickly.
  params.triples = 60;  // far more goods than six shelves can hold
  params.goodsKinds = 5;
  params.attempts = 5;
  std::string error;
  EXPECT_FALSE(LevelGenerator::Generate(params, error));
  EXPECT_NE(error.find("could place all goods"), std::string::npos) << error;

  params.triples = 8;  // a line of movers too short for the screen
  for (ShelfSpec& shelf : params.shelves) {
    // The comma keeps both assignments under the if, so shelves in the other row keep their move
    // and speed.
    if (shelf.posY == 0) shelf.move = ContainerMoveType::Horizontal_Left, shelf.speed = 0.5f;
  }
  EXPECT_FALSE(LevelGenerator::Generate(params, error));
  EXPECT_NE(error.find("do not fit the screen"), std::string::npos) << error;

  // Three triples cannot give five kinds a merge each. The movers from the case before are still
  // in the plan, yet the reason expected is the one about merges.
  params.triples = 3;  // fewer merges than kinds
  EXPECT_FALSE(LevelGenerator::Generate(params, error));
  EXPECT_NE(error.find("at least one merge per kind"), std::string::npos) << error;
}

}  // namespace
}  // namespace game
