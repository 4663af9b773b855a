/*
 * Keeps the level catalogue, the layout settings and the player's records in memory, all filled by
 * Awake. A level number is wrapped into the catalogue to find its design row, whose LevelName then
 * leads to the settings row. Changes to scores and unlocks are saved at once. The campaign
 * position is not held here but read from LevelDataManager when needed, and completing a level
 * does not move it.
 */
#include "content/LevelManager.h"

#include <algorithm>
#include <string>

#include "content/LevelDataHelper.h"
#include "content/LevelDataManager.h"
#include "content/LevelEvents.h"
#include "engine/ParseNumber.h"

namespace game {
namespace {

template <class T>
const T* Find(const std::map<int, T>& byId, int id) {
  auto it = byId.find(id);
  return it == byId.end() ? nullptr : &it->second;
}

// Writes the id only on success, so the caller's value survives a name that does not parse.
bool IsLevelNumber(std::string_view name, int* id = nullptr) {
  const std::optional<int> value = engine::ParseNumber<int>(name);
  if (value && id != nullptr) *id = *value;
  return value.has_value();
}

}  // namespace

void LevelManager::Awake() {
  _tables.Load();
  const auto& levels = _tables.GetList<LevelDesign>();
  engine::LogInfo("levelDesigns : {}", levels.size());
  for (const LevelDesign& row : levels) {
    if (!IsLevelNumber(row.LevelName))
      engine::LogError("LevelDesign {}: LevelName '{}' is not a level number; the level has no settings row", row.ID,
                       row.LevelName);
    _levelInfoList.push_back(row);
    // The first row of a repeated ID wins here while the list keeps both, so the map can be
    // smaller than the list.
    _levelDesignById.try_emplace(row.ID, row);
  }
  const auto& configs = _tables.GetList<LevelConfigDesign>();
  engine::LogInfo("levelConfigDesigns : {}", configs.size());
  for (const LevelConfigDesign& row : configs) {
    _levelConfigList.push_back(row);
    _levelConfigDesignById.try_emplace(row.ID, row);
  }
  // Reads the raw saved value because GetLevel already turns anything below 1 into 1 and would
  // hide the damage.
  if (const int saved = GetEngine().prefs.GetInt(LevelDataManager::kLevelKey, 1); saved < 1)
    engine::LogWarn("LevelManager: the saved level {} names no level; the campaign goes on from level 1", saved);
  _unlockedLevels = LevelDataHelper::GetUnlockedLevels();
  _levelRecordInfoByLevel = LevelDataHelper::GetLevelRecordDataInfosByLevel();
  _isLoaded = true;
}

const LevelDesign* LevelManager::GetLevelDesignById(int levelId) const { return Find(_levelDesignById, levelId); }

const LevelConfigDesign* LevelManager::GetLevelConfigDesignById(int levelId) const {
  return Find(_levelConfigDesignById, levelId);
}

const LevelConfigDesign* LevelManager::GetLevelConfigDesignByLevelName(std::string_view levelName) const {
  int id = 0;
  return IsLevelNumber(levelName, &id) ? GetLevelConfigDesignById(id) : nullptr;
}

// Levels past the end repeat the stretch from loopStartLevel to levelCount. With 100 levels
// looping from 21 the length is 80: level 101 gives 80 % 80 + 21 = 21, and level 180 gives 159 %
// 80 + 21 = 100.
std::optional<int> LevelManager::WrapLevel(int level, int levelCount, int loopStartLevel) {
  if (level <= levelCount) return level;
  const int length = levelCount - loopStartLevel + 1;
  // A loop start beyond the last level leaves nothing to repeat, and a length of 0 would make the
  // modulo below undefined.
  if (length <= 0) {
    engine::LogError("LevelManager: cannot wrap level {} with {} levels from level {}", level, levelCount,
                     loopStartLevel);
    return std::nullopt;
  }
  return (level - loopStartLevel) % length + loopStartLevel;
}

const LevelDesign* LevelManager::GetLevelDesign(int level, int manualLevelCount, int loopStartLevel) const {
  // A manual count below 1 means the number of distinct catalogue ids.
  const int count = manualLevelCount >= 1 ? manualLevelCount : static_cast<int>(_levelDesignById.size());
  engine::LogInfo("levelCount : {}", count);
  const auto wrapped = WrapLevel(level, count, loopStartLevel);
  // The wrapped number is looked up as a row ID, not in the Level column; an ID absent from the
  // catalogue gives null.
  return wrapped ? GetLevelDesignById(*wrapped) : nullptr;
}

// With the position at 5, levels 1 to 4 are completed and 5 is not.
bool LevelManager::IsLevelCompleted(int level) { return level < LevelDataManager::GetLevel(); }

// The best score only rises: 300 followed by 200 stays 300. The records are saved before the event
// goes out, and the event is sent even when the score did not improve.
void LevelManager::CompleteLevel(int level, int score) {
  const std::string key = std::to_string(level);
  auto it = _levelRecordInfoByLevel.find(key);
  if (it == _levelRecordInfoByLevel.end())
    _levelRecordInfoByLevel.emplace(key, LevelRecordDataInfo{level, score});
  else
    it->second.bestScore = std::max(it->second.bestScore, score);
  SaveLevelData();
  LevelEvents::SendLevelCompleteEvent(level);
}

const LevelRecordDataInfo* LevelManager::GetLevelRecordInfo(int level) const {
  auto it = _levelRecordInfoByLevel.find(std::to_string(level));
  return it == _levelRecordInfoByLevel.end() ? nullptr : &it->second;
}

// Returns 0 both for no record and for a recorded 0; GetLevelRecordInfo tells them apart.
int LevelManager::GetLevelBestScore(int level) const {
  const LevelRecordDataInfo* record = GetLevelRecordInfo(level);
  return record ? record->bestScore : 0;
}

// The early return keeps the list free of duplicates and spares a save.
void LevelManager::UnlockedLevel(int level) {
  if (IsLevelUnlocked(level)) return;
  _unlockedLevels.push_back(level);
  SaveUnlockedLevelsData();
}

bool LevelManager::IsLevelUnlocked(int level) const {
  return std::find(_unlockedLevels.begin(), _unlockedLevels.end(), level) != _unlockedLevels.end();
}

void LevelManager::SaveLevelData() const { LevelDataHelper::SaveLevelData(_levelRecordInfoByLevel); }

void LevelManager::SaveUnlockedLevelsData() const { LevelDataHelper::SaveUnlockedLevelsData(_unlockedLevels); }

// Gives a player who has a campaign position but no saved scores a full score for each passed
// level: at position 4, levels 1 to 3 are filled. Records already in memory are kept, since
// try_emplace does not overwrite.
void LevelManager::CheckLevelData(int fullScore) {
  const int nextLevel = LevelDataManager::GetLevel();
  if (!LevelDataHelper::IsEmptyData() || nextLevel <= 1) return;
  engine::LogInfo("检测关卡数据，填充之前分数");
  for (int level = 1; level < nextLevel; ++level)
    _levelRecordInfoByLevel.try_emplace(std::to_string(level), LevelRecordDataInfo{level, fullScore});
  SaveLevelData();
}

}  // namespace game
