/*
 * Checks how a campaign is measured against its difficulty plan: which board elements a layout
 * shows, and whether bosses, loss bands, new elements and clocks meet their targets. The fixture
 * makes up analyses with chosen loss shares instead of playing levels, so the figures can be
 * worked out by hand. Levels are put in with Add, then Measure connects rows to analyses and
 * returns results that Named picks out by the start of their name.
 */
#include "tools/levelcheck/CurveTargets.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// A shelf at (column, row) holding one goods item.
ContainerInfo StockedAt(int column, int row, ContainerType kind = ContainerType::Normal,
                        ContainerMoveType move = ContainerMoveType::None, float speed = 0) {
  ContainerInfo info;
  info.posX = column;
  info.posY = row;
  info.containerType = static_cast<int>(kind);
  info.moveType = static_cast<int>(move);
  info.speed = speed;
  info.itemsInLayer = {{{1, 0, 0}}};
  return info;
}

TEST(CurveTargetsTest, ElementsNameEachVariantTheBoardShows) {
  LevelConfig plain;
  plain.containers = {StockedAt(0, 0), StockedAt(6, 0)};
  EXPECT_TRUE(CurveTargets::Elements(plain).empty());

  // Each group is large enough for its own name: three one-slot shelves, three drop shelves in one
  // column, two mover rows, and seven layers on one shelf. The expected list is alphabetical, and
  // the comparison depends on that order.
  LevelConfig mixed;
  mixed.lockContainerCount = 3;
  for (int column : {0, 6, 12}) mixed.containers.push_back(StockedAt(column, 12, ContainerType::OneSlot));
  for (int row : {0, 4, 8})
    mixed.containers.push_back(StockedAt(18, row, ContainerType::Normal, ContainerMoveType::Drop));
  mixed.containers.push_back(StockedAt(0, -4, ContainerType::Move, ContainerMoveType::Horizontal_Left, 1.2f));
  mixed.containers.push_back(StockedAt(0, -8, ContainerType::Move, ContainerMoveType::Horizontal_Right, 0.5f));
  mixed.containers.back().itemsInLayer.assign(7, {{2, 0, 0}});
  EXPECT_EQ(CurveTargets::Elements(mixed),
            (std::vector<std::string>{"deep", "dropstack", "fast", "locks3", "movers2", "oneslots"}));

  LevelConfig single;
  single.lockContainerCount = 1;
  single.containers = {StockedAt(0, 0, ContainerType::Single), StockedAt(6, 0),
                       StockedAt(0, 4, ContainerType::Normal, ContainerMoveType::Drop),
                       StockedAt(6, -4, ContainerType::Move, ContainerMoveType::Horizontal_Left, 0.5f)};
  EXPECT_EQ(CurveTargets::Elements(single), (std::vector<std::string>{"drop", "lock", "movers", "single"}));
  // Raising the speed from 0.5 to 1.2 replaces movers with fast for a single line; the two lines
  // above give movers2 and fast together.
  single.containers.back().speed = 1.2f;
  EXPECT_EQ(CurveTargets::Elements(single), (std::vector<std::string>{"drop", "fast", "lock", "single"}));
}

// Rows for a track: each level's analysis is owned by the test.
struct Fixture {
  std::vector<LevelAnalysis> analyses;
  std::vector<LevelReportRow> rows;
  std::map<std::string, LevelConfig> layouts;

  void Add(int level, double loss, int boss = 0, std::vector<ContainerInfo> shelves = {StockedAt(0, 0), StockedAt(6, 0)}) {
    LevelAnalysis a;
    a.items = 30;
    a.planner.won = true;
    a.casualShares.plays = 40;
    // The loss is split evenly between space and time, so a level with loss 0.2 has 0.1 of each
    // and 0.8 wins.
    a.casualShares.spaceLosses = loss / 2;
    a.casualShares.timeLosses = loss / 2;
    a.casualShares.wins = 1 - loss;
    analyses.push_back(a);
    const std::string name = std::to_string(level);
    layouts[name].containers = std::move(shelves);
    rows.push_back({"campaign", level, name, 100, 10, boss, 0, nullptr});
  }
  std::vector<TargetResult> Measure() {
    // The pointers are set here and not in Add, because a later push_back can move the analyses
    // and leave earlier pointers dangling. Index i must mean the same level in both vectors.
    for (size_t i = 0; i < rows.size(); ++i) rows[i].analysis = &analyses[i];
    return CurveTargets::Measure(rows, layouts);
  }
};

const TargetResult& Named(const std::vector<TargetResult>& results, const std::string& start) {
  for (const TargetResult& r : results) {
    if (r.name.rfind(start, 0) == 0) return r;
  }
  // Static so that the returned reference stays valid when no name matches. For a match, the
  // reference points into the caller's vector, which must outlive it.
  static const TargetResult none{"none", false, ""};
  return none;
}

TEST(CurveTargetsTest, BossesNeedTheirToothAndBlocksTheirBand) {
  Fixture f;
  // Level 10 loses 0.25 against 0.05 before it, a lead of 20 points; level 20 loses 0.2 against
  // 0.15, only 5. That is why one boss of two passes and the text reports 20 (+5).
  for (int level = 1; level <= 20; ++level) f.Add(level, level == 10 ? 0.25 : level == 20 ? 0.2 : level <= 10 ? 0.05 : 0.15,
                                                   level % 10 == 0 ? 1 : 0);
  const auto results = f.Measure();
  const TargetResult& teeth = Named(results, "sawtooth: each boss");
  EXPECT_FALSE(teeth.met);
  EXPECT_NE(teeth.figures.find("1 of 2 bosses; short: 20 (+5)"), std::string::npos) << teeth.figures;
  EXPECT_TRUE(Named(results, "tense: levels 1-10").met) << Named(results, "tense: levels 1-10").figures;
  EXPECT_TRUE(Named(results, "tense: levels 11-30").met);
  EXPECT_TRUE(Named(results, "space: from level 20").met) << "half of every loss is for space";
  EXPECT_FALSE(Named(results, "levels").met) << "twenty levels are not the campaign";
  EXPECT_EQ(Named(results, "sawtooth: no two bosses").figures, "1 repeats") << "both bosses have the same board";
}

TEST(CurveTargetsTest, NewsCountCombinationsAndWantEachElementAloneFirst) {
  const ContainerInfo single = StockedAt(0, 4, ContainerType::Single), oneSlot = StockedAt(6, 4, ContainerType::OneSlot);
  Fixture f;
  for (int level = 1; level <= 40; ++level) {
    std::vector<ContainerInfo> shelves{StockedAt(0, 0), StockedAt(6, 0)};
    if (level >= 10) shelves.push_back(single);
    if (level >= 22) shelves.push_back(oneSlot);  // one-slot first beside the single shelf
    // Takes the one-slot shelf off again, leaving the single shelf alone, a combination seen since
    // level 10. It is therefore no news, and the stretch from 23 to 40 stays 18 levels long.
    if (level == 30) shelves.pop_back();
    f.Add(level, 0.3, 0, shelves);
  }
  const auto results = f.Measure();
  const TargetResult& news = Named(results, "news: a new element");
  EXPECT_FALSE(news.met) << "no news from 23 to the end, 18 levels";
  EXPECT_NE(news.figures.find("longest stretch without one 18 levels"), std::string::npos) << news.figures;
  EXPECT_NE(news.figures.find("oneslot+single 22"), std::string::npos) << news.figures;
  const TargetResult& alone = Named(results, "news: each element introduced alone");
  EXPECT_FALSE(alone.met);
  EXPECT_EQ(alone.figures, "first shown among others: oneslot 22");
}

TEST(CurveTargetsTest, AMoverLevelsClockIsWeighedWithoutItsMeasuredWait) {
  for (const auto& [wait, jumps] : {std::pair{0.0, "1 jumps"}, std::pair{150.0, "0 jumps"}}) {
    Fixture f;
    for (int level = 1; level <= 3; ++level) f.Add(level, 0.2);
    f.rows[1].time = 300;
    f.analyses[1].planner.moves = 10;
    // Ten moves account for 30 seconds in both runs. With 150 seconds of waiting on top, the 300
    // second clock of the middle level no longer counts as a jump.
    f.analyses[1].planner.seconds = 30 + wait;
    const std::vector<TargetResult> results = f.Measure();
    const TargetResult& clocks = Named(results, "clocks");
    EXPECT_EQ(clocks.met, wait > 0) << clocks.figures;
    EXPECT_EQ(clocks.figures.rfind(jumps, 0), 0u) << clocks.figures;
  }
}

}  // namespace
}  // namespace game
