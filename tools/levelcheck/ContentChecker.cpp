/*
 * Loads the level tables and the layouts, checks them against one another, and has the layouts
 * that pass measured by the solver and the simulated players on worker threads. Run drives it in
 * one pass: tables, layouts, a pace per layout, the analyses, and last the track checks, which
 * build the report rows. The order matters, because later steps look up by layout name or number
 * what earlier ones stored. Problems are gathered as text in _faults and _warnings instead of
 * stopping the run; workers fill lists of their own, merged once they have joined.
 */
#include "tools/levelcheck/ContentChecker.h"

#include <fmt/format.h>

#include <sched.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <set>
#include <thread>

#include "board/ContainerKinds.h"
#include "engine/ParseNumber.h"
#include "solver/BoardGeometry.h"
#include "tools/levelcheck/HintFollow.h"

namespace game {
namespace {

constexpr int kMinimumNormalLevels = 11;  // levels past the catalogue replay the normal levels from the 11th on
constexpr int kLastRewardType = 24;
constexpr int kLastUnlockType = 2;  // free, coins, videos
constexpr int kLastOpenType = 2;    // always, campaign level, hard levels completed

// "type:count,type:count" with known reward types and positive counts; empty is allowed.
std::optional<std::string> RewardsError(const std::string& text) {
  if (text.empty()) return std::nullopt;
  size_t start = 0;
  while (start <= text.size()) {
    // With no further comma, find gives npos and min turns it into the text's end, so start
    // becomes size + 1 and the loop ends. A trailing comma is a fault: in "1:5," start reaches 4,
    // equal to the size, and the empty pair found there is refused.
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string pair = text.substr(start, comma - start);
    const size_t colon = pair.find(':');
    const auto type = colon == std::string::npos ? std::nullopt : engine::ParseNumber<int>(pair.substr(0, colon));
    const auto count = colon == std::string::npos ? std::nullopt : engine::ParseNumber<int>(pair.substr(colon + 1));
    if (!type || !count) return "\"" + pair + "\" is not type:count";
    if (*type < 1 || *type > kLastRewardType) return "unknown reward type " + std::to_string(*type);
    if (*count <= 0) return "count " + std::to_string(*count) + " is not positive";
    start = comma + 1;
  }
  return std::nullopt;
}

// The cores this process may run on (a CI job pinned to two of them gets two workers).
unsigned UsableCores() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

// Meant for one call per checker: the config rows stay in _configRows, so a second call would
// report their IDs as repeated.
void ContentChecker::Run() {
  const std::filesystem::path assets(_options.assetsDir);
  _tables = TableFiles::Load((assets / "Tables").string(), _faults);
  if (_tables.goodsIds) {
    _goodsPool = _tables.goodsIds->size();
  } else if (_options.assumedGoodsPool) {
    _goodsPool = static_cast<size_t>(*_options.assumedGoodsPool);
    _warnings.push_back("Tables/ItemConfigDesign.csv: missing; layouts are checked against an assumed pool of " +
                        std::to_string(*_goodsPool) + " goods");
  } else {
    _faults.push_back("Tables/ItemConfigDesign.csv: missing, so the goods pool is empty and no level can be built");
  }
  for (const LevelConfigDesign& row : _tables.levelConfigDesigns) {
    const std::string where = "Tables/LevelConfigDesign.csv ID " + std::to_string(row.ID) + ": ";
    if (!_configRows.emplace(row.ID, row).second) _faults.push_back(where + "repeated ID");
    if (!(std::isfinite(row.OrthographicSize) && row.OrthographicSize > 0))  // the table reader takes nan and inf
      _faults.push_back(where + "OrthographicSize must be a positive number");
    if (row.Difficulty < 0) _faults.push_back(where + "Difficulty must not be negative");
  }
  LoadLayouts();
  AssignPaces();
  std::vector<std::string> playable;
  const std::set<std::string> sampled = SampledLayouts();
  for (const auto& [name, config] : _layouts) {
    // CheckLayout stands first so that it runs for layouts outside the sample too; swapped, the
    // short-circuit would skip their table checks.
    if (CheckLayout(name, config) && (_options.sample == 0 || sampled.count(name) > 0)) playable.push_back(name);
  }
  AnalyseLayouts(playable);
  CheckCampaign();
  CheckChallengeTrack("hard", "HardLevelDesign", _tables.hardLevelDesigns);
  CheckChallengeTrack("superhard", "SuperHardLevelDesign", _tables.superHardLevelDesigns);
}

void ContentChecker::AssignPaces() {
  auto assign = [&](const std::string& layout, double pace) {
    // A layout can serve several tracks. try_emplace leaves a pace already held alone, and max
    // then raises it if this track allows more seconds per move, so the order of the three loops
    // does not matter.
    double& held = _paces.try_emplace(layout, pace).first->second;
    held = std::max(held, pace);
  };
  for (const LevelDesign& row : _tables.levelDesigns) assign(row.LevelName, PlayerPace::kCampaign);
  for (const ChallengeLevelDesign& row : _tables.hardLevelDesigns) assign(row.LevelName, PlayerPace::kHard);
  for (const ChallengeLevelDesign& row : _tables.superHardLevelDesigns) assign(row.LevelName, PlayerPace::kSuperHard);
}

std::set<std::string> ContentChecker::SampledLayouts() const {
  std::set<std::string> names;
  if (_options.sample == 0) return names;
  auto pick = [&](const auto& rows) {
    // A step of 3 takes rows 0, 3, 6 and so on in table order, whatever their IDs. A step of 0
    // would never advance, which the early return above prevents.
    for (size_t i = 0; i < rows.size(); i += _options.sample) names.insert(rows[i].LevelName);
  };
  pick(_tables.levelDesigns);
  pick(_tables.hardLevelDesigns);
  pick(_tables.superHardLevelDesigns);
  return names;
}

void ContentChecker::AnalyseLayouts(const std::vector<std::string>& names) {
  struct Work {
    LevelAnalysis analysis;
    std::vector<std::string> faults, warnings;
  };
  // Sized up front and not resized while the workers run: the atomic counter hands out each index
  // once, so a worker writes to its own element without a lock. The layouts, config rows and paces
  // are only read meanwhile.
  std::vector<Work> results(names.size());
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < names.size(); i = next++) {
      results[i].analysis = AnalyseLayout(names[i], _layouts.at(names[i]), results[i].faults, results[i].warnings);
    }
  };
  const unsigned cores = _options.threads > 0 ? _options.threads : UsableCores();
  std::vector<std::thread> threads;
  // Counting from 1 leaves a share to the calling thread, which works too: with 4 cores and 10
  // layouts three threads start, with 2 layouts one.
  for (unsigned t = 1; t < std::min<size_t>(cores, names.size()); ++t) threads.emplace_back(worker);
  worker();
  for (std::thread& thread : threads) thread.join();
  // Merging in the order of names keeps the order of the report independent of how the threads
  // were scheduled.
  for (size_t i = 0; i < names.size(); ++i) {
    _faults.insert(_faults.end(), results[i].faults.begin(), results[i].faults.end());
    _warnings.insert(_warnings.end(), results[i].warnings.begin(), results[i].warnings.end());
    _analyses.emplace(names[i], std::move(results[i].analysis));
  }
}

LevelAnalysis ContentChecker::AnalyseLayout(const std::string& name, const LevelConfig& config,
                                            std::vector<std::string>& faults,
                                            std::vector<std::string>& warnings) const {
  const std::string where = "Levels/" + name + ".json: ";
  MeasureSettings settings;
  // Seeding from the layout's number gives a layout the same seed on each run. The parse and the
  // at() below rely on earlier steps: LoadLayouts admits integer names alone, and CheckLayout
  // passes no layout without a config row.
  settings.seed = static_cast<uint64_t>(*engine::ParseNumber<int>(name));
  settings.orthographicSize = _configRows.at(*engine::ParseNumber<int>(name)).OrthographicSize;
  const auto pace = _paces.find(name);
  settings.pace = pace != _paces.end() ? pace->second : PlayerPace::kCampaign;
  settings.limits = _options.limits;
  for (const std::string& fault : BoardGeometry::Faults(config, settings.orthographicSize)) {
    faults.push_back(where + fault);
  }

  LevelAnalysis analysis = LevelAnalysis::Run(config, settings);
  // The first matching case is reported, and the order counts: a search cut short proves nothing
  // about winning, and the needed time has meaning only once a win exists. A negative
  // neededSeconds marks a solution that cannot be carried out on the screen, and a time of 0 skips
  // the clock test.
  if (!analysis.finished) {
    faults.push_back(where + "the search gave up after " + std::to_string(analysis.positions) +
                     " positions; simplify the level");
  } else if (!analysis.solvable) {
    std::string line;
    for (int c : analysis.failingLockLine) line += (line.empty() ? "" : ", ") + std::to_string(c);
    faults.push_back(where + "cannot be won" +
                     (analysis.failingLockLine.empty() ? std::string() : " when containers " + line + " are locked"));
  } else if (analysis.neededSeconds < 0) {
    faults.push_back(where + "a move of its solution needs two shelves that are never on the screen together");
  } else if (config.time > 0 && analysis.neededSeconds > config.time) {
    faults.push_back(
        fmt::format("{}cannot be won within its time of {} s by a player who needs {} s per move: its "
                    "slowest lock placement takes {:.1f} s",
                    where, config.time, settings.pace, analysis.neededSeconds));
  }
  // This stands apart from the chain above, so a level already faulted for its clock still gets
  // the verdicts on the planning player and the hint.
  if (analysis.solvable && config.time > 0) {
    if (!analysis.planner.won) {
      faults.push_back(fmt::format("{}the planning player loses it for {} at {} s a move", where,
                                   analysis.planner.end == PlayEnd::OutOfSpace ? "space" : "time",
                                   SimulatedPlayers::kPlannerPace));
    } else if (analysis.plannerClockUse > kPlannerClockUse) {
      // With 60 s on the clock, a planner that takes 54 s uses 90% and is faulted, while 48 s, or
      // 80%, passes.
      faults.push_back(fmt::format("{}the planning player needs {:.0f}% of its clock ({:.1f} s of {} s), at most {:.0f}% "
                                   "is fair",
                                   where, 100 * analysis.plannerClockUse, analysis.planner.seconds, config.time,
                                   100 * kPlannerClockUse));
    }
    // A player who follows the hint takes their time on every track.
    for (const std::string& fault : HintFollow::Faults(config, settings.orthographicSize, PlayerPace::kHint))
      faults.push_back(where + fault);
  }
  if (const auto band = _options.plannedBands.find(name); band != _options.plannedBands.end()) {
    // Shares are fractions, and both ends of the band are allowed: with 0.1 to 0.2 planned, losses
    // of 0.25 warn as 25.0% against 10.0% to 20.0%.
    const double lost = analysis.casualShares.Losses();
    if (lost < band->second.min || lost > band->second.max) {
      warnings.push_back(fmt::format("{}{:.1f}% of casual plays are lost, the plan asks {:.1f}% to {:.1f}%", where,
                                   100 * lost, 100 * band->second.min, 100 * band->second.max));
    }
  }
  return analysis;
}

void ContentChecker::LoadLayouts() {
  const std::filesystem::path dir = std::filesystem::path(_options.assetsDir) / "Levels";
  if (!std::filesystem::is_directory(dir)) {
    _faults.push_back("Levels/: missing");
    return;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    const std::string name = file.stem().string();
    const std::string where = "Levels/" + file.filename().string() + ": ";
    // Writing the number back must give the same text, which turns away spellings such as 007. A
    // layout's name and its number then stand for each other, as the config row lookup needs.
    if (!engine::ParseNumber<int>(name) || std::to_string(*engine::ParseNumber<int>(name)) != name) {
      _faults.push_back(where + "layout name is not a decimal integer");
      continue;
    }
    LevelConfigParse parsed = LoadLevelConfigFile(file.string());
    if (!parsed.config) {
      _faults.push_back(where + parsed.error);
      continue;
    }
    _layouts.emplace(name, std::move(*parsed.config));
  }
}

bool ContentChecker::CheckLayout(const std::string& name, const LevelConfig& config) {
  const std::string where = "Levels/" + name + ".json: ";
  const size_t faultsBefore = _faults.size();
  std::map<int, int> goodsCounts;
  int normalContainers = 0;
  for (size_t c = 0; c < config.containers.size(); ++c) {
    const ContainerInfo& info = config.containers[c];
    const std::string field = where + "containers[" + std::to_string(c) + "].";
    if (info.containerType < 0 || info.containerType > 3) {
      _faults.push_back(field + "containerType: unknown type " + std::to_string(info.containerType));
    }
    if (info.moveType < 0 || info.moveType > 5) {
      _faults.push_back(field + "moveType: unknown type " + std::to_string(info.moveType));
    }
    if (info.containerType == static_cast<int>(ContainerType::Normal)) ++normalContainers;
    const int slots = SlotCount(KindOf(info.containerType));
    for (size_t l = 0; l < info.itemsInLayer.size(); ++l) {
      const std::vector<int>& items = info.itemsInLayer[l].items;
      const std::string layerField = field + "itemsInLayer[" + std::to_string(l) + "].items";
      if (static_cast<int>(items.size()) > slots) {
        _faults.push_back(layerField + ": " + std::to_string(items.size()) + " entries, the container has " +
                          std::to_string(slots) + " slots");
      }
      for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] < 0) _faults.push_back(layerField + "[" + std::to_string(i) + "]: negative goods id");
        // Id 0 is an empty slot, neither counted nor a fault. The counts run over all containers
        // and layers, since goods of one kind may be spread across shelves.
        if (items[i] > 0) ++goodsCounts[items[i]];
      }
    }
  }
  if (config.time < 0) _faults.push_back(where + "time: negative");
  if (config.lockContainerCount > normalContainers) {
    _faults.push_back(where + "lockContainerCount: " + std::to_string(config.lockContainerCount) + " locks but only " +
                      std::to_string(normalContainers) + " Normal containers");
  }
  if (goodsCounts.empty()) _faults.push_back(where + "containers: no goods, the level can never be won");
  for (const auto& [id, count] : goodsCounts) {
    // Goods merge in threes, so a kind with 4 items would leave one behind.
    if (count % 3 != 0) {
      _faults.push_back(where + "goods " + std::to_string(id) + ": " + std::to_string(count) +
                        " items, not a multiple of 3");
    }
  }
  // The number of distinct kinds is compared, not their ids: 12 kinds need a pool of at least 12.
  // With no pool known the check is skipped, as Run has already reported that.
  if (_goodsPool && goodsCounts.size() > *_goodsPool) {
    _faults.push_back(where + std::to_string(goodsCounts.size()) + " kinds of goods, the goods pool holds " +
                      std::to_string(*_goodsPool));
  }
  const auto configRow = _configRows.find(*engine::ParseNumber<int>(name));
  if (configRow == _configRows.end()) _faults.push_back(where + "no row in Tables/LevelConfigDesign.csv");
  // The order of the two tests guards the iterator: a missing row has just added a fault, so the
  // first test fails and end() is not dereferenced. The size is tested here because Run reports a
  // bad one before this layout's faults are counted.
  return _faults.size() == faultsBefore && configRow->second.OrthographicSize > 0;  // a broken layout is not played
}

const LevelConfig* ContentChecker::LayoutForRow(const std::string& where, const std::string& levelName) {
  if (!engine::ParseNumber<int>(levelName)) {
    _faults.push_back(where + "LevelName \"" + levelName + "\": not an integer");
    return nullptr;
  }
  // The lookup is by text and the stored names are plain decimals, so a table entry written 07
  // does not find 7.json.
  const auto it = _layouts.find(levelName);
  if (it == _layouts.end()) {
    _faults.push_back(where + "LevelName " + levelName + ": no layout Levels/" + levelName + ".json");
    return nullptr;
  }
  return &it->second;
}

// The first level of a track is played with the layout's own goods ids, so they must be real goods.
void ContentChecker::CheckOwnGoodsIds(const std::string& where, const std::string& layoutName) {
  if (!_tables.goodsIds) return;
  const LevelConfig& config = _layouts.at(layoutName);
  std::set<int> unknown;
  for (const ContainerInfo& info : config.containers) {
    for (const ItemsInLayer& layer : info.itemsInLayer) {
      for (int id : layer.items) {
        if (id > 0 && std::find(_tables.goodsIds->begin(), _tables.goodsIds->end(), id) == _tables.goodsIds->end()) {
          unknown.insert(id);
        }
      }
    }
  }
  for (int id : unknown) {
    _faults.push_back(where + "level 1 keeps its layout's goods ids, and " + std::to_string(id) +
                      " is not in Tables/ItemConfigDesign.csv");
  }
}

void ContentChecker::AddRow(const std::string& track, int level, const std::string& layoutName) {
  // at() throws for an unknown layout, so callers go through LayoutForRow first.
  const LevelConfig& config = _layouts.at(layoutName);
  LevelReportRow row{track, level, layoutName, config.time, 0, 0, std::max(0, config.lockContainerCount), nullptr};
  if (const auto it = _configRows.find(*engine::ParseNumber<int>(layoutName)); it != _configRows.end()) {
    row.orthographicSize = it->second.OrthographicSize;
    row.bossDifficulty = it->second.Difficulty;
  }
  // The analysis stays null for a layout that failed CheckLayout or fell outside the sample. The
  // pointer remains valid because map elements do not move when others are added.
  if (const auto it = _analyses.find(layoutName); it != _analyses.end()) row.analysis = &it->second;
  _rows.push_back(row);
}

void ContentChecker::CheckCampaign() {
  std::set<int> ids;
  int normalLevels = 0;
  for (const LevelDesign& row : _tables.levelDesigns) {
    const std::string where = "Tables/LevelDesign.csv ID " + std::to_string(row.ID) + ": ";
    if (!ids.insert(row.ID).second) {
      _faults.push_back(where + "repeated ID");
      continue;
    }
    const LevelConfig* layout = LayoutForRow(where, row.LevelName);
    // The layout is looked up before this test so that rows of other types have theirs checked
    // too. Their IDs also count in the gap search below, but the level rules and the report take
    // type 0 alone.
    if (row.Type != 0) continue;
    ++normalLevels;
    if (row.Level != row.ID) _faults.push_back(where + "Level " + std::to_string(row.Level) + " differs from ID");
    if (!layout) continue;
    if (row.ID == 1) CheckOwnGoodsIds(where, row.LevelName);
    AddRow("campaign", row.ID, row.LevelName);
  }
  // The IDs are distinct, so n of them without a gap are exactly 1 to n. With 1, 2 and 4 the loop
  // runs to 3 and reports level 3.
  for (int level = 1; level <= static_cast<int>(ids.size()); ++level) {
    if (!ids.contains(level)) _faults.push_back("Tables/LevelDesign.csv: no row for level " + std::to_string(level));
  }
  if (normalLevels < kMinimumNormalLevels) {
    _faults.push_back("Tables/LevelDesign.csv: " + std::to_string(normalLevels) + " normal levels; at least " +
                      std::to_string(kMinimumNormalLevels) + " are needed to replay levels past the last one");
  }
}

void ContentChecker::CheckChallengeTrack(const std::string& track, const std::string& table,
                                         const std::vector<ChallengeLevelDesign>& rows) {
  std::set<int> ids;
  for (const ChallengeLevelDesign& row : rows) {
    const std::string where = "Tables/" + table + ".csv ID " + std::to_string(row.ID) + ": ";
    if (!ids.insert(row.ID).second) {
      _faults.push_back(where + "repeated ID");
      continue;
    }
    if (row.UnlockType < 0 || row.UnlockType > kLastUnlockType) {
      _faults.push_back(where + "UnlockType: unknown type " + std::to_string(row.UnlockType));
    } else if (row.UnlockType != 0 && row.UnlockConditions <= 0) {
      _faults.push_back(where + "UnlockConditions must be positive for a paid unlock");
    }
    if (row.OpenType < 0 || row.OpenType > kLastOpenType) {
      _faults.push_back(where + "OpenType: unknown type " + std::to_string(row.OpenType));
    }
    if (const auto error = RewardsError(row.Rewards)) _faults.push_back(where + "Rewards: " + *error);
    // LayoutForRow reports a missing layout itself. The row's other columns are checked before it,
    // so their faults show in the same run.
    if (!LayoutForRow(where, row.LevelName)) continue;
    if (row.ID == 1) CheckOwnGoodsIds(where, row.LevelName);
    AddRow(track, row.ID, row.LevelName);
  }
  for (int level = 1; level <= static_cast<int>(ids.size()); ++level) {
    if (!ids.contains(level)) _faults.push_back("Tables/" + table + ".csv: no row for level " + std::to_string(level));
  }
}

}  // namespace game
