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

bool IsLevelNumber(std::string_view name, int* id = nullptr) {
  const std::optional<int> value = engine::ParseNumber<int>(name);
  if (value && id != nullptr) *id = *value;
  return value.has_value();
}

}  // namespace

void LevelManager::Awake() {
  tables_.Load();
  const auto& levels = tables_.GetList<LevelDesign>();
  engine::LogInfo("levelDesigns : {}", levels.size());
  for (const LevelDesign& row : levels) {
    if (!IsLevelNumber(row.LevelName))
      engine::LogError("LevelDesign {}: LevelName '{}' is not a level number; the level has no settings row", row.ID,
                       row.LevelName);
    levelInfoList_.push_back(row);
    levelDesignById_.try_emplace(row.ID, row);
  }
  const auto& configs = tables_.GetList<LevelConfigDesign>();
  engine::LogInfo("levelConfigDesigns : {}", configs.size());
  for (const LevelConfigDesign& row : configs) {
    levelConfigList_.push_back(row);
    levelConfigDesignById_.try_emplace(row.ID, row);
  }
  if (const int saved = GetEngine().prefs.GetInt(LevelDataManager::kLevelKey, 1); saved < 1)
    engine::LogWarn("LevelManager: the saved level {} names no level; the campaign goes on from level 1", saved);
  unlockedLevels_ = LevelDataHelper::GetUnlockedLevels();
  levelRecordInfoByLevel_ = LevelDataHelper::GetLevelRecordDataInfosByLevel();
  isLoaded_ = true;
}

const LevelDesign* LevelManager::GetLevelDesignById(int levelId) const { return Find(levelDesignById_, levelId); }

const LevelConfigDesign* LevelManager::GetLevelConfigDesignById(int levelId) const {
  return Find(levelConfigDesignById_, levelId);
}

const LevelConfigDesign* LevelManager::GetLevelConfigDesignByLevelName(std::string_view levelName) const {
  int id = 0;
  return IsLevelNumber(levelName, &id) ? GetLevelConfigDesignById(id) : nullptr;
}

std::optional<int> LevelManager::WrapLevel(int level, int levelCount, int loopStartLevel) {
  if (level <= levelCount) return level;
  const int length = levelCount - loopStartLevel + 1;
  if (length <= 0) {
    engine::LogError("LevelManager: cannot wrap level {} with {} levels from level {}", level, levelCount,
                     loopStartLevel);
    return std::nullopt;
  }
  return (level - loopStartLevel) % length + loopStartLevel;
}

const LevelDesign* LevelManager::GetLevelDesign(int level, int manualLevelCount, int loopStartLevel) const {
  const int count = manualLevelCount >= 1 ? manualLevelCount : static_cast<int>(levelDesignById_.size());
  engine::LogInfo("levelCount : {}", count);
  const auto wrapped = WrapLevel(level, count, loopStartLevel);
  return wrapped ? GetLevelDesignById(*wrapped) : nullptr;
}

bool LevelManager::IsLevelCompleted(int level) { return level < LevelDataManager::GetLevel(); }

void LevelManager::CompleteLevel(int level, int score) {
  const std::string key = std::to_string(level);
  auto it = levelRecordInfoByLevel_.find(key);
  if (it == levelRecordInfoByLevel_.end())
    levelRecordInfoByLevel_.emplace(key, LevelRecordDataInfo{level, score});
  else
    it->second.bestScore = std::max(it->second.bestScore, score);
  SaveLevelData();
  LevelEvents::SendLevelCompleteEvent(level);
}

const LevelRecordDataInfo* LevelManager::GetLevelRecordInfo(int level) const {
  auto it = levelRecordInfoByLevel_.find(std::to_string(level));
  return it == levelRecordInfoByLevel_.end() ? nullptr : &it->second;
}

int LevelManager::GetLevelBestScore(int level) const {
  const LevelRecordDataInfo* record = GetLevelRecordInfo(level);
  return record ? record->bestScore : 0;
}

void LevelManager::UnlockedLevel(int level) {
  if (IsLevelUnlocked(level)) return;
  unlockedLevels_.push_back(level);
  SaveUnlockedLevelsData();
}

bool LevelManager::IsLevelUnlocked(int level) const {
  return std::find(unlockedLevels_.begin(), unlockedLevels_.end(), level) != unlockedLevels_.end();
}

void LevelManager::SaveLevelData() const { LevelDataHelper::SaveLevelData(levelRecordInfoByLevel_); }

void LevelManager::SaveUnlockedLevelsData() const { LevelDataHelper::SaveUnlockedLevelsData(unlockedLevels_); }

void LevelManager::CheckLevelData(int fullScore) {
  const int nextLevel = LevelDataManager::GetLevel();
  if (!LevelDataHelper::IsEmptyData() || nextLevel <= 1) return;
  engine::LogInfo("检测关卡数据，填充之前分数");
  for (int level = 1; level < nextLevel; ++level)
    levelRecordInfoByLevel_.try_emplace(std::to_string(level), LevelRecordDataInfo{level, fullScore});
  SaveLevelData();
}

}  // namespace game
