#pragma once
// One challenge track: the rules of its levels (from its table) and the player's records (from
// its save file). Whether a level is opened is worked out on every question; unlocks and
// completions are stored at once. HardLevelManager and SuperHardLevelManager are the two tracks.
#include <optional>
#include <string_view>
#include <vector>

#include "content/ChallengeLevelDataHelper.h"
#include "content/ChallengeLevelDesign.h"
#include "content/ChallengeLevelType.h"
#include "content/LevelManager.h"
#include "content/TableLoader.h"
#include "content/UnlockRules.h"
#include "economy/RewardInfo.h"
#include "engine/Log.h"
#include "engine/Singleton.h"

namespace game {

// The rules of one challenge level.
struct BaseChallengeLevelInfo {
  int id = 0;     // also the level number of lookups
  int level = 1;  // the row's Level; 1 when not set
  UnlockType unlockType = UnlockType::Default;
  int unlockCondition = 0;
  OpenType openType = OpenType::Default;
  int openCondition = 0;
  std::vector<RewardInfo> rewards;
};

class BaseChallengeLevelManager {
 public:
  virtual ~BaseChallengeLevelManager() = default;

  virtual ChallengeLevelType Type() const = 0;
  bool IsLoaded() const { return _isLoaded; }

  const std::vector<BaseChallengeLevelInfo>& ChallengeLevelInfos() const { return _challengeLevelInfos; }
  const BaseChallengeLevelInfo* GetChallengeLevelInfoByLevel(int level) const;
  const ChallengeLevelRecords& LevelRecordDataInfoByLevel() const { return _levelRecordInfoByLevel; }
  const std::vector<int>& CompletedLevels() const { return _completedLevels; }
  int CompletedLevelCount() const { return static_cast<int>(_completedLevels.size()); }

  bool IsLevelOpened(int level) const;
  bool IsLevelUnlocked(int level) const;
  bool IsLevelCompleted(int level) const;
  int GetLevelBestScore(int level) const;
  const ChallengeLevelRecordDataInfo* GetLevelRecordInfo(int level) const;

  // Marks the level completed (keeping the best score), saves the records of `type` and tells.
  void CompleteLevel(ChallengeLevelType type, int level, int score = 0);
  void UnlockedLevel(ChallengeLevelType type, int level);
  // One more watched video for a Video level; unlocks it when the count reaches its condition.
  void IncreaseUnlockProgress(ChallengeLevelType type, int level);
  // The level of the first rule, in table order, that is not both completed and unlocked; 1 when
  // there is none.
  int GetUnCompleteMinLevel() const;
  bool IsExistOpenAndNotUnlockLevel() const;
  void SaveLevelData(ChallengeLevelType type) const;

  // "type:count" pairs separated by ","; the empty text is the empty list. Kinds that grant
  // nothing (None among them) are kept: granting skips them. None (reported by the caller) for
  // malformed text: a piece without ":", a part that is not a decimal integer, a prize kind that
  // does not exist, or a negative count.
  static std::optional<std::vector<RewardInfo>> ParseRewardInfos(std::string_view text);

 protected:
  // Builds the rules from the track's rows (table order) and reads the save file.
  void LoadTrack(const std::vector<const ChallengeLevelDesign*>& rows, const char* logName);

 private:
  std::vector<BaseChallengeLevelInfo> _challengeLevelInfos;
  std::map<int, size_t> _challengeLevelInfoDict;  // id -> index in _challengeLevelInfos
  ChallengeLevelRecords _levelRecordInfoByLevel;
  std::vector<int> _completedLevels;
  bool _isLoaded = false;
};

// A track over its own table: Self is the singleton, Row the table's row type.
template <class Self, class Row, ChallengeLevelType kType>
class ChallengeTrackManager : public engine::SceneSingleton<Self>, public BaseChallengeLevelManager {
 public:
  void Awake() override {
    _tables.Load();
    _levelDesignList = _tables.GetList<Row>();
    std::vector<const ChallengeLevelDesign*> rows;
    for (const Row& row : _levelDesignList) {
      _levelDesignById.emplace(row.ID, row);
      rows.push_back(&row);
    }
    LoadTrack(rows, Row::kTableName);
  }
  ChallengeLevelType Type() const override { return kType; }

  // Level numbers beyond the table wrap round to loopStartLevel and onwards.
  const Row* GetLevelDesign(int level, int manualLevelCount = 0, int loopStartLevel = 1) const {
    const int count = manualLevelCount >= 1 ? manualLevelCount : static_cast<int>(_levelDesignById.size());
    engine::LogInfo("levelCount : {}", count);
    const auto wrapped = LevelManager::WrapLevel(level, count, loopStartLevel);
    return wrapped ? GetLevelDesignById(*wrapped) : nullptr;
  }
  const Row* GetLevelDesignById(int levelId) const {
    auto it = _levelDesignById.find(levelId);
    return it != _levelDesignById.end() ? &it->second : nullptr;
  }

 private:
  TableLoader _tables;
  std::vector<Row> _levelDesignList;
  std::map<int, Row> _levelDesignById;
};

class HardLevelManager final
    : public ChallengeTrackManager<HardLevelManager, HardLevelDesign, ChallengeLevelType::Hard> {};
class SuperHardLevelManager final
    : public ChallengeTrackManager<SuperHardLevelManager, SuperHardLevelDesign, ChallengeLevelType::SuperHard> {};

}  // namespace game
