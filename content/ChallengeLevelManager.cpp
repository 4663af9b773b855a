/*
 * Reads the feature's settings, brings up the configured tracks and routes per-level calls to
 * them. Track is the gate for that routing: it gives nullptr for a type without a configuration,
 * and the callers turn that into a neutral answer. Availability of the feature and of a whole
 * track is decided here, while the state of single levels stays in the tracks. Paid changes take a
 * detour: they are appended to a list in the preference store, and FinishRecordedChanges later
 * replays them through the same forwarding methods and deletes the list.
 */
#include "content/ChallengeLevelManager.h"

#include "common/SavedValues.h"
#include "content/ChallengeLevelChange.h"
#include "content/LevelDataManager.h"
#include "engine/Engine.h"

namespace game {
namespace {

// Appends to the stored list instead of replacing it, so changes still waiting from an earlier
// payment are kept and replayed in the order they were recorded.
void Record(ChallengeLevelType type, int level, bool isCompleted) {
  auto changes = SavedValues::ReadJson<ChallengeLevelChanges>(ChallengeLevelManager::PENDING_CHANGES_KEY);
  changes.push_back({static_cast<int>(type), level, isCompleted});
  SavedValues::SaveJson(ChallengeLevelManager::PENDING_CHANGES_KEY, changes);
}

}  // namespace

// Without settings no type is configured, so Track answers nullptr throughout and the feature
// stays closed, yet the manager still counts as loaded.
void ChallengeLevelManager::Awake() {
  if (const auto json = GetEngine().resources.LoadJson(ChallengeLevelSettings::PATH))
    _settings = ChallengeLevelSettings::FromJson(*json);
  if (_settings)
    for (const ChallengeLevelConfig& config : _settings->challengeLevelConfigs) {
      // emplace keeps the first configuration when a type is listed twice.
      _configs.emplace(config.type, config);
      // Called for its effect, with the pointer dropped: the other track's open conditions look
      // for an existing hard track and count 0 completions without one.
      if (config.type == ChallengeLevelType::Hard) HardLevelManager::Instance();
      if (config.type == ChallengeLevelType::SuperHard) SuperHardLevelManager::Instance();
    }
  _isLoaded = true;
  // Has to follow the filling of _configs. Before that, Track would return nullptr, the replayed
  // changes would reach no track, and the list would still be deleted.
  FinishRecordedChanges();
}

void ChallengeLevelManager::RecordUnlock(ChallengeLevelType type, int level) { Record(type, level, false); }

void ChallengeLevelManager::RecordCompletion(ChallengeLevelType type, int level) { Record(type, level, true); }

// Both writes are idempotent, so a change finished twice (killed after the file's write) is harmless.
void ChallengeLevelManager::FinishRecordedChanges() const {
  engine::PreferenceStore& prefs = GetEngine().prefs;
  if (!prefs.HasKey(PENDING_CHANGES_KEY)) return;
  for (const ChallengeLevelChange& change : SavedValues::ReadJson<ChallengeLevelChanges>(PENDING_CHANGES_KEY)) {
    const auto type = static_cast<ChallengeLevelType>(change.type);
    // A replayed completion carries no score, so 0 is passed; the track keeps the higher score,
    // and a best of 300 survives.
    if (change.isCompleted)
      CompleteLevel(type, change.level);
    else
      UnlockLevelItem(type, change.level);
  }
  // Deleted after the whole loop, so a run stopped midway leaves the full list for the next start.
  prefs.DeleteKey(PENDING_CHANGES_KEY);
}

const ChallengeLevelConfig* ChallengeLevelManager::GetChallengeLevelConfigByType(ChallengeLevelType type) const {
  auto it = _configs.find(type);
  return it != _configs.end() ? &it->second : nullptr;
}

// A type without a configuration gives None, which IsChallengeLevelTypeUnlocked takes as having no
// condition to meet.
ChallengeLevelUnlockType ChallengeLevelManager::GetChallengeLevelUnlockTypeByType(ChallengeLevelType type) const {
  const ChallengeLevelConfig* config = GetChallengeLevelConfigByType(type);
  return config != nullptr ? config->unlockType : ChallengeLevelUnlockType::None;
}

ChallengeLevelUnlockActionType ChallengeLevelManager::GetChallengeLevelUnlockActionTypeByType(
    ChallengeLevelType type) const {
  const ChallengeLevelConfig* config = GetChallengeLevelConfigByType(type);
  return config != nullptr ? config->unlockActionType : ChallengeLevelUnlockActionType::Completed;
}

int ChallengeLevelManager::GetChallengeLevelUnlockConditionByType(ChallengeLevelType type) const {
  const ChallengeLevelConfig* config = GetChallengeLevelConfigByType(type);
  return config != nullptr ? config->unlockCondition : 0;
}

// The 1 given without settings is only a number to show; IsChallengeLevelFunctionOpen answers
// false in that case whatever the campaign level.
int ChallengeLevelManager::GetChallengeLevelFunctionOpenCondition() const {
  return _settings ? _settings->openCondition : 1;
}

bool ChallengeLevelManager::IsChallengeLevelFunctionOpen() const {
  return _settings && LevelDataManager::GetLevel() >= _settings->openCondition;
}

bool ChallengeLevelManager::IsChallengeLevelTypeUnlocked(ChallengeLevelType type) const {
  const ChallengeLevelUnlockType unlockType = GetChallengeLevelUnlockTypeByType(type);
  if (unlockType == ChallengeLevelUnlockType::None) return true;
  const int count = GetCompletedLevelByUnlockType(unlockType);
  const int condition = GetChallengeLevelUnlockConditionByType(type);
  // Reach asks for arriving at a level, Completed for finishing it. With Normal and a condition of
  // 10, campaign level 10 gives a count of 9: enough for Reach (9 >= 9), but Completed needs 10
  // and so campaign level 11.
  return GetChallengeLevelUnlockActionTypeByType(type) == ChallengeLevelUnlockActionType::Reach ? count >= condition - 1
                                                                                                : count >= condition;
}

int ChallengeLevelManager::GetCompletedLevelByUnlockType(ChallengeLevelUnlockType unlockType) const {
  switch (unlockType) {
    // The current campaign level is not finished yet, so level 1 means 0 completed.
    case ChallengeLevelUnlockType::Normal: return LevelDataManager::GetLevel() - 1;
    case ChallengeLevelUnlockType::Hard: return GetCompletedChallengeLevelCount(ChallengeLevelType::Hard);
    case ChallengeLevelUnlockType::SuperHard: return GetCompletedChallengeLevelCount(ChallengeLevelType::SuperHard);
    case ChallengeLevelUnlockType::None: break;
  }
  return 0;
}

int ChallengeLevelManager::GetCompletedChallengeLevelCount(ChallengeLevelType type) const {
  const BaseChallengeLevelManager* track = Track(type);
  return track != nullptr ? track->CompletedLevelCount() : 0;
}

// Both the configuration and the switch must know the type. The returned track can be modified
// although this method is const, which is why the const methods below can complete and unlock
// levels.
BaseChallengeLevelManager* ChallengeLevelManager::Track(ChallengeLevelType type) const {
  if (!_configs.contains(type)) return nullptr;
  switch (type) {
    case ChallengeLevelType::Hard: return HardLevelManager::Instance();
    case ChallengeLevelType::SuperHard: return SuperHardLevelManager::Instance();
    case ChallengeLevelType::None: break;
  }
  return nullptr;
}

// nullptr means there is no such track; a track whose table gave no usable rows returns an empty
// list instead.
const std::vector<BaseChallengeLevelInfo>* ChallengeLevelManager::GetAllItemList(ChallengeLevelType type) const {
  const BaseChallengeLevelManager* track = Track(type);
  return track != nullptr ? &track->ChallengeLevelInfos() : nullptr;
}

const BaseChallengeLevelInfo* ChallengeLevelManager::GetChallengeLevelInfoByLevel(ChallengeLevelType type,
                                                                                  int level) const {
  const BaseChallengeLevelManager* track = Track(type);
  return track != nullptr ? track->GetChallengeLevelInfoByLevel(level) : nullptr;
}

int ChallengeLevelManager::GetUnCompleteMinLevel(ChallengeLevelType type) const {
  const BaseChallengeLevelManager* track = Track(type);
  return track != nullptr ? track->GetUnCompleteMinLevel() : 1;
}

// Looks at the level's own open condition only. Whether the feature and the track are available is
// a separate question that callers combine with this one.
bool ChallengeLevelManager::IsOpened(ChallengeLevelType type, int level) const {
  const BaseChallengeLevelManager* track = Track(type);
  return track != nullptr && track->IsLevelOpened(level);
}

bool ChallengeLevelManager::IsUnlocked(ChallengeLevelType type, int level) const {
  const BaseChallengeLevelManager* track = Track(type);
  return track != nullptr && track->IsLevelUnlocked(level);
}

bool ChallengeLevelManager::IsCompleted(ChallengeLevelType type, int level) const {
  const BaseChallengeLevelManager* track = Track(type);
  return track != nullptr && track->IsLevelCompleted(level);
}

void ChallengeLevelManager::IncreaseUnlockProgress(ChallengeLevelType type, int level) const {
  if (BaseChallengeLevelManager* track = Track(type)) track->IncreaseUnlockProgress(type, level);
}

// Takes no payment and tests no condition, so the price must be settled before the call; the
// replay of recorded unlocks relies on this.
void ChallengeLevelManager::UnlockLevelItem(ChallengeLevelType type, int level) const {
  if (BaseChallengeLevelManager* track = Track(type)) track->UnlockedLevel(type, level);
}

bool ChallengeLevelManager::IsExistOpenAndNotUnlockLevel(ChallengeLevelType type) const {
  const BaseChallengeLevelManager* track = Track(type);
  return track != nullptr && track->IsExistOpenAndNotUnlockLevel();
}

void ChallengeLevelManager::CompleteLevel(ChallengeLevelType type, int level, int score) const {
  if (BaseChallengeLevelManager* track = Track(type)) track->CompleteLevel(type, level, score);
}

// Both tests are needed: a level can meet its own open condition while the track as a whole is
// still locked, and the player could not act on the mark then.
bool ChallengeLevelManager::IsShowTabNotify(ChallengeLevelType type) const {
  return IsChallengeLevelTypeUnlocked(type) && IsExistOpenAndNotUnlockLevel(type);
}

// The feature's own condition comes first, so a closed feature shows no mark even if a track has a
// level waiting. After that, one track with a mark is enough.
bool ChallengeLevelManager::IsShowHomeBtnNotify() const {
  if (!IsChallengeLevelFunctionOpen()) return false;
  for (const auto& [type, config] : _configs)
    if (IsShowTabNotify(type)) return true;
  return false;
}

// Works on the save files directly, so neither this manager nor a track has to exist.
void ChallengeLevelManager::ClearData() {
  ChallengeLevelDataHelper::DeleteLevelData(ChallengeLevelType::Hard);
  ChallengeLevelDataHelper::DeleteLevelData(ChallengeLevelType::SuperHard);
}

}  // namespace game
