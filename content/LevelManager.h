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
  void LoadLocalExcel() { tables_.Load(); }
  bool IsLoaded() const { return isLoaded_; }

  const std::vector<LevelDesign>& GetLevelDesignList() const { return levelInfoList_; }
  const std::vector<LevelConfigDesign>& GetLevelConfigDesignList() const { return levelConfigList_; }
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
  const RecordsByKey<LevelRecordDataInfo>& LevelRecordDataInfoByLevel() const { return levelRecordInfoByLevel_; }

 private:
  TableLoader tables_;
  std::vector<LevelDesign> levelInfoList_;
  std::map<int, LevelDesign> levelDesignById_;
  std::vector<LevelConfigDesign> levelConfigList_;
  std::map<int, LevelConfigDesign> levelConfigDesignById_;
  std::vector<int> unlockedLevels_;
  RecordsByKey<LevelRecordDataInfo> levelRecordInfoByLevel_;
  bool isLoaded_ = false;
};

}  // namespace game
