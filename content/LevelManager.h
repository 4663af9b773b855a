#pragma once
// The campaign catalogue: the level and layout tables, per-level best scores ("level_data") and
// the levels marked unlocked ("unlocked_levels"), written through on every change.
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "common/SavedValues.h"
#include "content/LevelRecordDataInfo.h"
#include "content/TableLoader.h"
#include "engine/Singleton.h"

namespace game {

class LevelManager : public engine::SceneSingleton<LevelManager> {
 public:
  void Awake() override;
  void LoadLocalExcel() { _tables.Load(); }
  bool IsLoaded() const { return _isLoaded; }

  const std::vector<LevelDesign>& GetLevelDesignList() const { return _levelInfoList; }
  const std::vector<LevelConfigDesign>& GetLevelConfigDesignList() const { return _levelConfigList; }
  const LevelDesign* GetLevelDesignById(int levelId) const;
  const LevelConfigDesign* GetLevelConfigDesignById(int levelId) const;
  // The row of a layout name; none for a name that is not a decimal integer.
  const LevelConfigDesign* GetLevelConfigDesignByLevelName(std::string_view levelName) const;
  // Levels beyond the count wrap around to loopStartLevel and onwards.
  const LevelDesign* GetLevelDesign(int level, int manualLevelCount = 0, int loopStartLevel = 1) const;
  // The wrapped level number; none (logged) when the wrap-around length is not positive.
  static std::optional<int> WrapLevel(int level, int levelCount, int loopStartLevel);

  static bool IsLevelCompleted(int level);
  void CompleteLevel(int level, int score = 0);
  const LevelRecordDataInfo* GetLevelRecordInfo(int level) const;
  int GetLevelBestScore(int level) const;
  void UnlockedLevel(int level);
  bool IsLevelUnlocked(int level) const;
  void SaveLevelData() const;
  void SaveUnlockedLevelsData() const;
  // Gives every passed level without a record the score fullScore, once, for players who
  // progressed before records were kept.
  void CheckLevelData(int fullScore);
  const RecordsByKey<LevelRecordDataInfo>& LevelRecordDataInfoByLevel() const { return _levelRecordInfoByLevel; }

 private:
  TableLoader _tables;
  std::vector<LevelDesign> _levelInfoList;
  std::map<int, LevelDesign> _levelDesignById;
  std::vector<LevelConfigDesign> _levelConfigList;
  std::map<int, LevelConfigDesign> _levelConfigDesignById;
  std::vector<int> _unlockedLevels;
  RecordsByKey<LevelRecordDataInfo> _levelRecordInfoByLevel;
  bool _isLoaded = false;
};

}  // namespace game
