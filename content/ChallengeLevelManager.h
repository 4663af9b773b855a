#pragma once
// The challenge tracks as one feature: which tracks exist and when the feature and each track are
// available (worked out from the campaign level and the completed counts on every question), and
// every per-level question forwarded to its track. Questions about a track that does not exist
// answer false, none, 1 or nothing.
#include <map>
#include <optional>
#include <vector>

#include "content/BaseChallengeLevelManager.h"
#include "content/ChallengeLevelSettings.h"
#include "engine/Singleton.h"

namespace game {

class ChallengeLevelManager : public engine::SceneSingleton<ChallengeLevelManager> {
 public:
  void Awake() override;
  bool IsLoaded() const { return _isLoaded; }

  const ChallengeLevelSettings* GetSettings() const { return _settings ? &*_settings : nullptr; }
  const ChallengeLevelConfig* GetChallengeLevelConfigByType(ChallengeLevelType type) const;
  ChallengeLevelUnlockType GetChallengeLevelUnlockTypeByType(ChallengeLevelType type) const;
  ChallengeLevelUnlockActionType GetChallengeLevelUnlockActionTypeByType(ChallengeLevelType type) const;
  int GetChallengeLevelUnlockConditionByType(ChallengeLevelType type) const;

  int GetChallengeLevelFunctionOpenCondition() const;
  bool IsChallengeLevelFunctionOpen() const;
  bool IsChallengeLevelTypeUnlocked(ChallengeLevelType type) const;
  int GetCompletedLevelByUnlockType(ChallengeLevelUnlockType unlockType) const;
  int GetCompletedChallengeLevelCount(ChallengeLevelType type) const;

  // The track of a configured type; nullptr for any other.
  BaseChallengeLevelManager* Track(ChallengeLevelType type) const;
  const std::vector<BaseChallengeLevelInfo>* GetAllItemList(ChallengeLevelType type) const;
  const BaseChallengeLevelInfo* GetChallengeLevelInfoByLevel(ChallengeLevelType type, int level) const;
  int GetUnCompleteMinLevel(ChallengeLevelType type) const;
  bool IsOpened(ChallengeLevelType type, int level) const;
  bool IsUnlocked(ChallengeLevelType type, int level) const;
  bool IsCompleted(ChallengeLevelType type, int level) const;
  void IncreaseUnlockProgress(ChallengeLevelType type, int level) const;
  void UnlockLevelItem(ChallengeLevelType type, int level) const;
  bool IsExistOpenAndNotUnlockLevel(ChallengeLevelType type) const;
  // A passed challenge level, as the play flow reports it.
  void CompleteLevel(ChallengeLevelType type, int level, int score = 0) const;

  // The tracks live in files of their own, outside the preference store. A change that was paid
  // for is recorded in the store inside the payment's transaction (RecordUnlock,
  // RecordCompletion), then written to its track by FinishRecordedChanges once that transaction
  // has ended; a run killed in between finishes it when the manager is next made.
  static constexpr const char* PENDING_CHANGES_KEY = "challenge_level_pending_changes";
  static void RecordUnlock(ChallengeLevelType type, int level);
  static void RecordCompletion(ChallengeLevelType type, int level);
  void FinishRecordedChanges() const;

  bool IsShowTabNotify(ChallengeLevelType type) const;
  bool IsShowHomeBtnNotify() const;
  // Deletes the records of both tracks' save files.
  static void ClearData();

 private:
  std::optional<ChallengeLevelSettings> _settings;
  std::map<ChallengeLevelType, ChallengeLevelConfig> _configs;
  bool _isLoaded = false;
};

}  // namespace game
