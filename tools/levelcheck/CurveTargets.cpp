/*
 * Scores the checked levels against fixed targets for the shape of the campaign and its two
 * challenge tracks. Measure first files the analysed rows into one map per track, keyed by level
 * number; the targets then read those maps and append a verdict with its figures. The maps hold
 * pointers into the caller's rows, so they serve only while Measure runs. Elements turns a layout
 * into labels, which the news targets follow through the campaign in level order. Print writes the
 * results in the order they were added.
 */
#include "tools/levelcheck/CurveTargets.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "board/ContainerKinds.h"

namespace game {
namespace {

constexpr double kBossRise = CurveTargets::kBossRise;
constexpr double kClockJump = CurveTargets::kClockJump;
constexpr int kTrackDepthStep = CurveTargets::kTrackDepthStep;

constexpr int kCampaignLevels = 300;
constexpr int kTrackLevels = 60;
constexpr int kSpaceFrom = 20;             // from this level on a third of the casual losses are for space
constexpr int kFullFrontsFrom = 31;        // mid- and late-game levels start with full fronts
constexpr double kFullFronts = 0.75;
constexpr int kLongestWithoutNews = 15;    // levels between two new elements or variants at most

// Both level bounds are inclusive, and min and max are shares from 0 to 1, not percentages.
struct Range {
  int first, last;
  double min, max;
};
// The casual loss share by stretches of the campaign.
constexpr Range kTension[] = {{1, 10, 0, 0.10}, {11, 30, 0.10, 0.25}, {31, 100, 0.20, 0.40}, {101, 300, 0.30, 0.55}};

using Track = std::map<int, const LevelReportRow*>;

// The row must carry an analysis; Measure ensures this by keeping rows without one out of the
// tracks.
double Loss(const LevelReportRow& row) { return row.analysis->casualShares.Losses(); }

// Averages over the levels present from first to last inclusive, so a gap in the track does not
// pull the mean down. An empty stretch returns 0, the same as levels nobody loses; callers that
// must tell the two apart pass count.
double MeanLoss(const Track& track, int first, int last, int* count = nullptr) {
  double sum = 0;
  int n = 0;
  for (auto it = track.lower_bound(first); it != track.end() && it->first <= last; ++it, ++n) sum += Loss(*it->second);
  if (count) *count = n;
  return n > 0 ? sum / n : 0;
}

// Rounds to a whole percent, so a share of 0.254 prints as 25% although it lies above a bound of
// 0.25.
std::string Percent(double share) { return fmt::format("{:.0f}%", 100 * share); }

}  // namespace

// Counts containers per row or column first and picks labels afterwards, since a variant depends
// on how many stand together. The set makes the labels unique and sorted, which Measure relies on
// when it joins them into a combination key.
std::vector<std::string> CurveTargets::Elements(const LevelConfig& config) {
  std::set<std::string> found;
  if (config.lockContainerCount == 1) found.insert("lock");
  // Four is the last lock variant: a board with six locks is also "locks4", so it is no news after
  // one with four.
  if (config.lockContainerCount >= 2) found.insert("locks" + std::to_string(std::min(config.lockContainerCount, 4)));
  std::map<int, int> singlesByRow, oneSlotsByRow, dropsByColumn;
  std::map<int, std::set<int>> moverDirections;  // per row
  int deepest = 0;
  for (const ContainerInfo& info : config.containers) {
    const ContainerType kind = KindOf(info.containerType);
    deepest = std::max(deepest, static_cast<int>(info.itemsInLayer.size()));
    if (kind == ContainerType::Single) ++singlesByRow[info.posY];
    if (kind == ContainerType::OneSlot) ++oneSlotsByRow[info.posY];
    const auto move = static_cast<ContainerMoveType>(info.moveType);
    if (move == ContainerMoveType::Drop) ++dropsByColumn[info.posX];
    if (move == ContainerMoveType::Horizontal_Left || move == ContainerMoveType::Horizontal_Right) {
      moverDirections[info.posY].insert(info.moveType);
      if (info.speed > 0.9f) found.insert("fast");
    }
  }
  // An empty map gives 0, so a kind the board lacks meets none of the thresholds below.
  auto most = [](const std::map<int, int>& counts) {
    int n = 0;
    for (const auto& [key, count] : counts) n = std::max(n, count);
    return n;
  };
  // The fullest row decides: two singles on different rows still read as "single", two on the same
  // row as "singles".
  if (most(singlesByRow) == 1) found.insert("single");
  if (most(singlesByRow) >= 2) found.insert("singles");
  if (most(oneSlotsByRow) == 1) found.insert("oneslot");
  if (most(oneSlotsByRow) >= 3) found.insert("oneslots");
  // Three drops sharing one posX make a "dropstack"; three in separate columns are still "drop".
  if (!dropsByColumn.empty()) found.insert(most(dropsByColumn) >= 3 ? "dropstack" : "drop");
  std::set<int> directions;
  for (const auto& [row, moves] : moverDirections) directions.insert(moves.begin(), moves.end());
  if (moverDirections.size() == 1 && !found.contains("fast")) found.insert("movers");  // fast movers are their own variant
  // The directions are pooled over the rows, so two rows moving the same way do not qualify. Speed
  // is not looked at here, so "fast" and "movers2" can appear together.
  if (moverDirections.size() >= 2 && directions.size() >= 2) found.insert("movers2");
  if (deepest >= 7) found.insert("deep");
  return {found.begin(), found.end()};
}

// The layouts map must hold the layout of each campaign row, as at() throws on a missing name.
std::vector<TargetResult> CurveTargets::Measure(const std::vector<LevelReportRow>& rows,
                                                const std::map<std::string, LevelConfig>& layouts) {
  std::map<std::string, Track> tracks;
  for (const LevelReportRow& row : rows) {
    // If two rows share a track and level, the later one replaces the earlier, so a track's size
    // counts distinct levels.
    if (row.analysis) tracks[row.track][row.level] = &row;
  }
  // Indexing creates an empty track when there are no such rows. The reference stays valid while
  // other tracks are inserted, because std::map does not move its elements.
  const Track& campaign = tracks["campaign"];
  std::vector<TargetResult> results;
  auto add = [&](std::string name, bool met, std::string figures) {
    results.push_back({std::move(name), met, std::move(figures)});
  };

  add("levels", campaign.size() == kCampaignLevels && tracks["hard"].size() == kTrackLevels &&
                    tracks["superhard"].size() == kTrackLevels,
      fmt::format("campaign {}, hard {}, super-hard {}", campaign.size(), tracks["hard"].size(),
                  tracks["superhard"].size()));

  // SetTime leaves the clock use at 0 for a level the planner loses, so such a level counts as
  // lost and not as over-use too.
  int lost = 0, overUse = 0, levels = 0;
  double mostUse = 0;
  for (const auto& [name, track] : tracks) {
    for (const auto& [level, row] : track) {
      ++levels;
      const LevelAnalysis& a = *row->analysis;
      if (!a.planner.won) ++lost;
      if (a.plannerClockUse > ContentChecker::kPlannerClockUse) ++overUse;
      mostUse = std::max(mostUse, a.plannerClockUse);
    }
  }
  add("fair: the planner wins every level within 85% of its clock", lost == 0 && overUse == 0,
      fmt::format("{} levels: planner lost {}, over 85% on {}, most used {}", levels, lost, overUse, Percent(mostUse)));

  // The verdict rests on the mean of the whole stretch. The tens (11-20 and 21-30 for the second
  // range) are only figures, and one outside the bounds adds a note without missing the target.
  for (const Range& range : kTension) {
    int n = 0;
    const double mean = MeanLoss(campaign, range.first, range.last, &n);
    std::string tens;
    bool everyTen = true;
    for (int first = range.first; first <= range.last; first += 10) {
      int inTen = 0;
      const double ten = MeanLoss(campaign, first, first + 9, &inTen);
      if (inTen == 0) continue;
      // The small tolerance keeps a mean that sits on a bound from failing through floating-point
      // rounding.
      everyTen = everyTen && ten >= range.min - 1e-9 && ten <= range.max + 1e-9;
      tens += (tens.empty() ? "" : " ") + Percent(ten);
    }
    add(fmt::format("tense: levels {}-{} lose {}-{} of casual plays", range.first, range.last, Percent(range.min),
                    Percent(range.max)),
        n > 0 && mean >= range.min - 1e-9 && mean <= range.max + 1e-9,
        fmt::format("mean {}; by tens {}{}", Percent(mean), tens, everyTen ? "" : " (some ten outside)"));
  }
  std::string thirties;
  bool rising = true;
  // Starts below any share, so the first block cannot fail. An empty block leaves it unchanged,
  // and the next block is compared with the last one measured.
  double previous = -1;
  for (int first = 1; first <= kCampaignLevels; first += 30) {
    int n = 0;
    const double mean = MeanLoss(campaign, first, first + 29, &n);
    if (n == 0) continue;
    rising = rising && mean >= previous;
    previous = mean;
    thirties += (thirties.empty() ? "" : " ") + Percent(mean);
  }
  add("tense: no block of 30 levels below the one before", rising, "means " + thirties);

  // The share is a ratio of sums, so levels that lose more weigh more: space losses of 0.1 out of
  // 0.2 and 0.1 out of 0.4 give 0.2 / 0.6, or 33%, not the 37.5% mean of the two ratios.
  double space = 0, losses = 0;
  int sparse = 0, late = 0;
  std::string spaceByTens;
  for (int first = kSpaceFrom; first <= kCampaignLevels; first += 10) {
    double tenSpace = 0, tenLosses = 0;
    for (auto it = campaign.lower_bound(first); it != campaign.end() && it->first < first + 10; ++it) {
      tenSpace += it->second->analysis->casualShares.spaceLosses;
      tenLosses += Loss(*it->second);
    }
    space += tenSpace, losses += tenLosses;
    // A ten without losses has no ratio and is left out of the list.
    if (tenLosses > 0) spaceByTens += (spaceByTens.empty() ? "" : " ") + Percent(tenSpace / tenLosses);
  }
  for (auto it = campaign.lower_bound(kFullFrontsFrom); it != campaign.end(); ++it, ++late) {
    if (it->second->analysis->frontFill < kFullFronts) ++sparse;
  }
  add("space: from level 20 a third of the casual losses are for space", losses > 0 && space / losses >= 1.0 / 3,
      fmt::format("{} of losses; by tens from 20: {}", Percent(losses > 0 ? space / losses : 0), spaceByTens));
  add("space: levels from 31 start with fronts 75-100% full", late > 0 && sparse == 0,
      fmt::format("{} of {} below 75%", sparse, late));

  int teeth = 0, bosses = 0;
  std::string shortTeeth;
  std::set<std::tuple<size_t, int, int>> bossShapes;
  int repeats = 0;
  for (const auto& [level, row] : campaign) {
    if (row->bossDifficulty <= 0) continue;
    ++bosses;
    // The rise is in points, not a ratio: a loss of 0.45 after nine levels averaging 0.28 is +17
    // and passes. With no level before the boss the mean is 0 and its whole loss counts as the
    // rise.
    const double rise = Loss(*row) - MeanLoss(campaign, level - 9, level - 1);
    if (rise >= kBossRise - 1e-9) {
      ++teeth;
    } else {
      shortTeeth += fmt::format(" {} (+{:.0f})", level, 100 * rise);
    }
    const LevelConfig& layout = layouts.at(row->layout);
    // The insertion fails when the shape was already seen, so three bosses alike count as two
    // repeats.
    if (!bossShapes.emplace(layout.containers.size(), row->analysis->items, row->analysis->goodsKinds).second) ++repeats;
  }
  add("sawtooth: each boss 15 points above the nine before it", bosses > 0 && teeth == bosses,
      fmt::format("{} of {} bosses{}", teeth, bosses, shortTeeth.empty() ? "" : "; short:" + shortTeeth));
  add("sawtooth: no two bosses with the same shelves, goods and kinds", repeats == 0,
      fmt::format("{} repeats", repeats));

  int jumps = 0;
  std::string jumped;
  for (const auto& [name, track] : tracks) {
    for (const auto& [level, row] : track) {
      if (row->bossDifficulty > 0) continue;
      // Neighbours are looked up by number, so the first and last levels are held against one
      // only.
      const auto before = track.find(level - 1), after = track.find(level + 1);
      double sum = 0;
      int n = 0;
      for (const auto& it : {before, after}) {
        if (it != track.end()) sum += it->second->time, ++n;
      }
      // A mover level's clock holds the planner's measured wait for the movers on top of the work.
      const double work = row->time - (row->analysis ? row->analysis->PlannerWait() : 0.0);
      // With neighbours at 100 and 120 s the limit is 1.6 * 220 / 2 = 176 s; a 190 s clock with 20
      // s of measured wait leaves 170 and passes. Testing n first avoids dividing by zero.
      if (n == 0 || work <= kClockJump * sum / n) continue;
      ++jumps;
      // The list stops at eight names while the count goes on.
      if (jumps <= 8) jumped += fmt::format(" {} {}", name, level);
    }
  }
  add("clocks: none over 1.6 times its neighbours' but a boss's (a mover level's less its measured wait)", jumps == 0,
      fmt::format("{} jumps{}", jumps, jumped.empty() ? "" : ":" + jumped));

  // News: the first level of each element, and of each combination of variants (a lock beside
  // them adds nothing new). An element is introduced alone: its first board shows no other.
  std::map<std::string, int> firsts;
  // Level 1 counts as news, so the first stretch is measured from there.
  std::set<int> news{1};
  std::string mixedIntroductions;
  for (const auto& [level, row] : campaign) {
    std::vector<std::string> shown = Elements(layouts.at(row->layout));
    for (const std::string& element : shown) {
      // The campaign map runs in ascending level order, so the first insertion records the level
      // where the element first appears.
      if (!firsts.try_emplace(element, level).second) continue;
      news.insert(level);
      if (shown.size() > 1) mixedIntroductions += fmt::format(" {} {}", element, level);
    }
    // Removed only after the loop above, so a lock is still news on its first board and still
    // makes another element's introduction mixed.
    std::erase(shown, "lock");
    if (shown.size() < 2) continue;
    std::string combination;
    for (const std::string& element : shown) combination += (combination.empty() ? "" : "+") + element;
    // Combinations share the map with single elements; the "+" in their keys keeps the two apart.
    if (firsts.try_emplace(combination, level).second) news.insert(level);
  }
  int longest = 0, from = 1;
  std::string listed;
  for (int level : news) {
    if (level - from > longest) longest = level - from;
    from = level;
  }
  // The levels after the last news count as a stretch too: news at 1, 9 and 24 in a campaign
  // ending at 42 gives 8, 15 and 18, so the tail decides.
  if (!campaign.empty() && campaign.rbegin()->first - from > longest) longest = campaign.rbegin()->first - from;
  std::vector<std::pair<int, std::string>> byLevel;
  // The map is ordered by name, so the pairs are turned round to list the news by level.
  for (const auto& [element, level] : firsts) byLevel.emplace_back(level, element);
  std::sort(byLevel.begin(), byLevel.end());
  for (const auto& [level, element] : byLevel) listed += fmt::format(" {} {}", element, level);
  add("news: a new element or variant every 8-15 levels", longest <= kLongestWithoutNews,
      fmt::format("longest stretch without one {} levels;{}", longest, listed));
  add("news: each element introduced alone before it is mixed", mixedIntroductions.empty(),
      mixedIntroductions.empty() ? std::string("every first board shows its element alone")
                                 : "first shown among others:" + mixedIntroductions);

  for (const auto& [harder, easier] : {std::pair{"hard", "campaign"}, std::pair{"superhard", "hard"}}) {
    int above = 0, pairs = 0;
    for (const auto& [k, row] : tracks[harder]) {
      const Track& base = tracks[easier];
      // Hard level 7 is held against campaign level 35, but super-hard 7 against hard 7. The
      // std::string makes this compare text rather than pointers.
      const int depth = std::string(easier) == "campaign" ? kTrackDepthStep * k : k;
      const auto other = base.find(depth);
      if (other == base.end()) continue;
      ++pairs;
      // A tie does not count as above, so one equal pair misses the target.
      if (Loss(*row) > Loss(*other->second)) ++above;
    }
    add(fmt::format("challenge: {} loses more casual plays than {} at each index", harder, easier),
        pairs > 0 && above == pairs, fmt::format("{} of {}", above, pairs));
  }
  // Averages the goods from level 291 on; the challenge tracks are measured below from level 51
  // on.
  double lateCampaign = 0;
  int lateCount = 0;
  for (auto it = campaign.lower_bound(kCampaignLevels - 9); it != campaign.end(); ++it, ++lateCount) {
    lateCampaign += it->second->analysis->items;
  }
  lateCampaign = lateCount > 0 ? lateCampaign / lateCount : 0;
  for (const char* name : {"hard", "superhard"}) {
    double sum = 0;
    int n = 0;
    for (auto it = tracks[name].lower_bound(kTrackLevels - 9); it != tracks[name].end(); ++it, ++n) {
      sum += it->second->analysis->items;
    }
    add(fmt::format("challenge: {}'s last ten as big as the campaign's", name), n > 0 && sum / n >= lateCampaign,
        fmt::format("{:.0f} goods against {:.0f}", n > 0 ? sum / n : 0, lateCampaign));
  }
  return results;
}

void CurveTargets::Print(std::ostream& out, const std::vector<TargetResult>& results) {
  out << "targets:\n";
  for (const TargetResult& result : results) {
    out << fmt::format("  [{}] {}: {}\n", result.met ? "met" : "MISSED", result.name, result.figures);
  }
}

}  // namespace game
