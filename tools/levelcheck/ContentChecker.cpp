#include "tools/levelcheck/ContentChecker.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <set>
#include <thread>

#include "board/ContainerKinds.h"
#include "engine/ParseNumber.h"
#include "tools/levelcheck/BoardGeometry.h"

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

}  // namespace

void ContentChecker::Run() {
  const std::filesystem::path assets(options_.assetsDir);
  tables_ = TableFiles::Load((assets / "Tables").string(), faults_);
  if (tables_.goodsIds) {
    goodsPool_ = tables_.goodsIds->size();
  } else if (options_.assumedGoodsPool) {
    goodsPool_ = static_cast<size_t>(*options_.assumedGoodsPool);
    warnings_.push_back("Tables/ItemConfigDesign.csv: missing; layouts are checked against an assumed pool of " +
                        std::to_string(*goodsPool_) + " goods");
  } else {
    faults_.push_back("Tables/ItemConfigDesign.csv: missing, so the goods pool is empty and no level can be built");
  }
  for (const LevelConfigDesign& row : tables_.levelConfigDesigns) {
    const std::string where = "Tables/LevelConfigDesign.csv ID " + std::to_string(row.ID) + ": ";
    if (!configRows_.emplace(row.ID, row).second) faults_.push_back(where + "repeated ID");
    if (!(std::isfinite(row.OrthographicSize) && row.OrthographicSize > 0))  // the table reader takes nan and inf
      faults_.push_back(where + "OrthographicSize must be a positive number");
    if (row.Difficulty < 0) faults_.push_back(where + "Difficulty must not be negative");
  }
  LoadLayouts();
  AssignPaces();
  std::vector<std::string> playable;
  for (const auto& [name, config] : layouts_) {
    if (CheckLayout(name, config)) playable.push_back(name);
  }
  AnalyseLayouts(playable);
  CheckCampaign();
  CheckChallengeTrack("hard", "HardLevelDesign", tables_.hardLevelDesigns);
  CheckChallengeTrack("superhard", "SuperHardLevelDesign", tables_.superHardLevelDesigns);
  if (!options_.plannedBands.empty()) CheckCurve();
}

void ContentChecker::AssignPaces() {
  auto assign = [&](const std::string& layout, double pace) {
    double& held = paces_.try_emplace(layout, pace).first->second;
    held = std::max(held, pace);
  };
  for (const LevelDesign& row : tables_.levelDesigns) assign(row.LevelName, PlayerPace::kCampaign);
  for (const ChallengeLevelDesign& row : tables_.hardLevelDesigns) assign(row.LevelName, PlayerPace::kHard);
  for (const ChallengeLevelDesign& row : tables_.superHardLevelDesigns) assign(row.LevelName, PlayerPace::kSuperHard);
}

void ContentChecker::AnalyseLayouts(const std::vector<std::string>& names) {
  struct Work {
    LevelAnalysis analysis;
    std::vector<std::string> faults;
  };
  std::vector<Work> results(names.size());
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < names.size(); i = next++) {
      results[i].analysis = AnalyseLayout(names[i], layouts_.at(names[i]), results[i].faults);
    }
  };
  const unsigned cores = options_.threads > 0 ? options_.threads : std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < std::min<size_t>(cores, names.size()); ++t) threads.emplace_back(worker);
  worker();
  for (std::thread& thread : threads) thread.join();
  for (size_t i = 0; i < names.size(); ++i) {
    faults_.insert(faults_.end(), results[i].faults.begin(), results[i].faults.end());
    analyses_.emplace(names[i], std::move(results[i].analysis));
  }
}

LevelAnalysis ContentChecker::AnalyseLayout(const std::string& name, const LevelConfig& config,
                                            std::vector<std::string>& faults) const {
  const std::string where = "Levels/" + name + ".json: ";
  MeasureSettings settings;
  settings.seed = static_cast<uint64_t>(*engine::ParseNumber<int>(name));
  settings.orthographicSize = configRows_.at(*engine::ParseNumber<int>(name)).OrthographicSize;
  const auto pace = paces_.find(name);
  settings.pace = pace != paces_.end() ? pace->second : PlayerPace::kCampaign;
  settings.limits = options_.limits;
  for (const std::string& fault : BoardGeometry::Faults(config, settings.orthographicSize)) {
    faults.push_back(where + fault);
  }

  LevelAnalysis analysis = LevelAnalysis::Run(config, settings);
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
  if (const auto band = options_.plannedBands.find(name); band != options_.plannedBands.end()) {
    const double stuck = analysis.casualFailRate;
    if (stuck < band->second.min || stuck > band->second.max) {
      faults.push_back(fmt::format("{}{:.1f}% of casual play-throughs get stuck, the plan asks {:.1f}% to {:.1f}%",
                                   where, 100 * stuck, 100 * band->second.min, 100 * band->second.max));
    }
  }
  return analysis;
}

void ContentChecker::LoadLayouts() {
  const std::filesystem::path dir = std::filesystem::path(options_.assetsDir) / "Levels";
  if (!std::filesystem::is_directory(dir)) {
    faults_.push_back("Levels/: missing");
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
    if (!engine::ParseNumber<int>(name) || std::to_string(*engine::ParseNumber<int>(name)) != name) {
      faults_.push_back(where + "layout name is not a decimal integer");
      continue;
    }
    LevelConfigParse parsed = LoadLevelConfigFile(file.string());
    if (!parsed.config) {
      faults_.push_back(where + parsed.error);
      continue;
    }
    layouts_.emplace(name, std::move(*parsed.config));
  }
}

bool ContentChecker::CheckLayout(const std::string& name, const LevelConfig& config) {
  const std::string where = "Levels/" + name + ".json: ";
  const size_t faultsBefore = faults_.size();
  std::map<int, int> goodsCounts;
  int normalContainers = 0;
  for (size_t c = 0; c < config.containers.size(); ++c) {
    const ContainerInfo& info = config.containers[c];
    const std::string field = where + "containers[" + std::to_string(c) + "].";
    if (info.containerType < 0 || info.containerType > 3) {
      faults_.push_back(field + "containerType: unknown type " + std::to_string(info.containerType));
    }
    if (info.moveType < 0 || info.moveType > 5) {
      faults_.push_back(field + "moveType: unknown type " + std::to_string(info.moveType));
    }
    if (info.containerType == static_cast<int>(ContainerType::Normal)) ++normalContainers;
    const int slots = SlotCount(KindOf(info.containerType));
    for (size_t l = 0; l < info.itemsInLayer.size(); ++l) {
      const std::vector<int>& items = info.itemsInLayer[l].items;
      const std::string layerField = field + "itemsInLayer[" + std::to_string(l) + "].items";
      if (static_cast<int>(items.size()) > slots) {
        faults_.push_back(layerField + ": " + std::to_string(items.size()) + " entries, the container has " +
                          std::to_string(slots) + " slots");
      }
      for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] < 0) faults_.push_back(layerField + "[" + std::to_string(i) + "]: negative goods id");
        if (items[i] > 0) ++goodsCounts[items[i]];
      }
    }
  }
  if (config.time < 0) faults_.push_back(where + "time: negative");
  if (config.lockContainerCount > normalContainers) {
    faults_.push_back(where + "lockContainerCount: " + std::to_string(config.lockContainerCount) + " locks but only " +
                      std::to_string(normalContainers) + " Normal containers");
  }
  if (goodsCounts.empty()) faults_.push_back(where + "containers: no goods, the level can never be won");
  for (const auto& [id, count] : goodsCounts) {
    if (count % 3 != 0) {
      faults_.push_back(where + "goods " + std::to_string(id) + ": " + std::to_string(count) +
                        " items, not a multiple of 3");
    }
  }
  if (goodsPool_ && goodsCounts.size() > *goodsPool_) {
    faults_.push_back(where + std::to_string(goodsCounts.size()) + " kinds of goods, the goods pool holds " +
                      std::to_string(*goodsPool_));
  }
  const auto configRow = configRows_.find(*engine::ParseNumber<int>(name));
  if (configRow == configRows_.end()) faults_.push_back(where + "no row in Tables/LevelConfigDesign.csv");
  return faults_.size() == faultsBefore && configRow->second.OrthographicSize > 0;  // a broken layout is not played
}

const LevelConfig* ContentChecker::LayoutForRow(const std::string& where, const std::string& levelName) {
  if (!engine::ParseNumber<int>(levelName)) {
    faults_.push_back(where + "LevelName \"" + levelName + "\": not an integer");
    return nullptr;
  }
  const auto it = layouts_.find(levelName);
  if (it == layouts_.end()) {
    faults_.push_back(where + "LevelName " + levelName + ": no layout Levels/" + levelName + ".json");
    return nullptr;
  }
  return &it->second;
}

// The first level of a track is played with the layout's own goods ids, so they must be real goods.
void ContentChecker::CheckOwnGoodsIds(const std::string& where, const std::string& layoutName) {
  if (!tables_.goodsIds) return;
  const LevelConfig& config = layouts_.at(layoutName);
  std::set<int> unknown;
  for (const ContainerInfo& info : config.containers) {
    for (const ItemsInLayer& layer : info.itemsInLayer) {
      for (int id : layer.items) {
        if (id > 0 && std::find(tables_.goodsIds->begin(), tables_.goodsIds->end(), id) == tables_.goodsIds->end()) {
          unknown.insert(id);
        }
      }
    }
  }
  for (int id : unknown) {
    faults_.push_back(where + "level 1 keeps its layout's goods ids, and " + std::to_string(id) +
                      " is not in Tables/ItemConfigDesign.csv");
  }
}

void ContentChecker::AddRow(const std::string& track, int level, const std::string& layoutName) {
  const LevelConfig& config = layouts_.at(layoutName);
  LevelReportRow row{track, level, layoutName, config.time, 0, 0, std::max(0, config.lockContainerCount), nullptr};
  if (const auto it = configRows_.find(*engine::ParseNumber<int>(layoutName)); it != configRows_.end()) {
    row.orthographicSize = it->second.OrthographicSize;
    row.bossDifficulty = it->second.Difficulty;
  }
  if (const auto it = analyses_.find(layoutName); it != analyses_.end()) row.analysis = &it->second;
  rows_.push_back(row);
}

void ContentChecker::CheckCampaign() {
  std::set<int> ids;
  int normalLevels = 0;
  for (const LevelDesign& row : tables_.levelDesigns) {
    const std::string where = "Tables/LevelDesign.csv ID " + std::to_string(row.ID) + ": ";
    if (!ids.insert(row.ID).second) {
      faults_.push_back(where + "repeated ID");
      continue;
    }
    const LevelConfig* layout = LayoutForRow(where, row.LevelName);
    if (row.Type != 0) continue;
    ++normalLevels;
    if (row.Level != row.ID) faults_.push_back(where + "Level " + std::to_string(row.Level) + " differs from ID");
    if (!layout) continue;
    if (row.ID == 1) CheckOwnGoodsIds(where, row.LevelName);
    AddRow("campaign", row.ID, row.LevelName);
  }
  for (int level = 1; level <= static_cast<int>(ids.size()); ++level) {
    if (!ids.contains(level)) faults_.push_back("Tables/LevelDesign.csv: no row for level " + std::to_string(level));
  }
  if (normalLevels < kMinimumNormalLevels) {
    faults_.push_back("Tables/LevelDesign.csv: " + std::to_string(normalLevels) + " normal levels; at least " +
                      std::to_string(kMinimumNormalLevels) + " are needed to replay levels past the last one");
  }
}

void ContentChecker::CheckChallengeTrack(const std::string& track, const std::string& table,
                                         const std::vector<ChallengeLevelDesign>& rows) {
  std::set<int> ids;
  for (const ChallengeLevelDesign& row : rows) {
    const std::string where = "Tables/" + table + ".csv ID " + std::to_string(row.ID) + ": ";
    if (!ids.insert(row.ID).second) {
      faults_.push_back(where + "repeated ID");
      continue;
    }
    if (row.UnlockType < 0 || row.UnlockType > kLastUnlockType) {
      faults_.push_back(where + "UnlockType: unknown type " + std::to_string(row.UnlockType));
    } else if (row.UnlockType != 0 && row.UnlockConditions <= 0) {
      faults_.push_back(where + "UnlockConditions must be positive for a paid unlock");
    }
    if (row.OpenType < 0 || row.OpenType > kLastOpenType) {
      faults_.push_back(where + "OpenType: unknown type " + std::to_string(row.OpenType));
    }
    if (const auto error = RewardsError(row.Rewards)) faults_.push_back(where + "Rewards: " + *error);
    if (!LayoutForRow(where, row.LevelName)) continue;
    if (row.ID == 1) CheckOwnGoodsIds(where, row.LevelName);
    AddRow(track, row.ID, row.LevelName);
  }
  for (int level = 1; level <= static_cast<int>(ids.size()); ++level) {
    if (!ids.contains(level)) faults_.push_back("Tables/" + table + ".csv: no row for level " + std::to_string(level));
  }
}

// The difficulty curve the plan is made for: each boss the hardest of its ten, each track's tens
// harder on average than the ten before, and at equal positions campaign < hard < super-hard.
void ContentChecker::CheckCurve() {
  std::map<std::string, std::map<int, double>> tracks;
  std::map<std::string, std::set<int>> bosses;
  for (const LevelReportRow& row : rows_) {
    if (!row.analysis) continue;
    tracks[row.track][row.level] = row.analysis->difficulty;
    if (row.bossDifficulty > 0) bosses[row.track].insert(row.level);
  }
  constexpr int kBlock = 10;
  for (const auto& [track, levels] : tracks) {
    for (int boss : bosses[track]) {
      const int first = (boss - 1) / kBlock * kBlock + 1;
      for (int level = first; level < first + kBlock; ++level) {
        const auto it = levels.find(level);
        if (level == boss || it == levels.end() || it->second < levels.at(boss)) continue;
        faults_.push_back(
            fmt::format("{} level {} is a boss but not the hardest of levels {} to {}: level {} scores "
                        "{:.1f}, the boss {:.1f}",
                        track, boss, first, first + kBlock - 1, level, it->second, levels.at(boss)));
      }
    }
    double previous = -1;
    for (int first = 1; first <= levels.rbegin()->first; first += kBlock) {
      double sum = 0;
      int n = 0;
      for (auto it = levels.lower_bound(first); it != levels.end() && it->first < first + kBlock; ++it, ++n) {
        sum += it->second;
      }
      if (n == 0) continue;
      if (sum / n <= previous) {
        faults_.push_back(
            fmt::format("{} levels {} to {} average a difficulty of {:.1f}, not above the ten before "
                        "({:.1f})",
                        track, first, first + kBlock - 1, sum / n, previous));
      }
      previous = sum / n;
    }
  }
  const char* order[] = {"campaign", "hard", "superhard"};
  for (size_t t = 1; t < std::size(order); ++t) {
    for (const auto& [level, difficulty] : tracks[order[t]]) {
      const auto easier = tracks[order[t - 1]].find(level);
      if (easier == tracks[order[t - 1]].end() || easier->second < difficulty) continue;
      faults_.push_back(fmt::format("{} level {} scores {:.1f}, not above {} level {} ({:.1f})", order[t], level,
                                    difficulty, order[t - 1], level, easier->second));
    }
  }
}

}  // namespace game
