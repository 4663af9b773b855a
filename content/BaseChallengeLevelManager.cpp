/*
 * Joins a track's rules, built from table rows, with the player's records from the save file, and
 * answers questions about levels from the two. LoadTrack has to run first, as it fills the rule
 * list, the id index, the records and the completed list that the other methods share. Changes go
 * through CompleteLevel, UnlockedLevel and IncreaseUnlockProgress, which alter the records in
 * memory and then save the whole set. Completions and unlocks are announced after that save, so
 * listeners that query the track see the new state.
 */
#include "content/BaseChallengeLevelManager.h"

#include <algorithm>

#include "content/ChallengeLevelEvents.h"
#include "content/LevelDataManager.h"
#include "engine/ParseNumber.h"

namespace game {
namespace {

// The hard track counts its own completions directly; another track looks the hard one up and
// counts 0 while it does not exist.
int HardCompletedCount(const BaseChallengeLevelManager& asking) {
  if (asking.Type() == ChallengeLevelType::Hard) return asking.CompletedLevelCount();
  const auto* hard = HardLevelManager::TryInstance();
  return hard != nullptr ? hard->CompletedLevelCount() : 0;
}

}  // namespace

std::optional<std::vector<RewardInfo>> BaseChallengeLevelManager::ParseRewardInfos(std::string_view text) {
  std::vector<RewardInfo> rewards;
  if (text.empty()) return rewards;
  size_t start = 0;
  // The bound includes text.size() so that a trailing comma yields one more, empty piece, which
  // has no colon and makes the text malformed. For "1:50,2:3" (8 characters) the pieces start at 0
  // and 5, then start becomes 9 and the loop ends.
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view piece = text.substr(start, comma - start);
    const size_t colon = piece.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto type = engine::ParseNumber<int>(piece.substr(0, colon));
    const auto count = engine::ParseNumber<int>(piece.substr(colon + 1));
    // The range is checked before the cast below, so no RewardType is made from a number outside 0
    // to kLastRewardType. One bad piece rejects the whole text, including the pairs already read.
    if (!type || !count || *type < 0 || *type > kLastRewardType || *count < 0) return std::nullopt;
    rewards.emplace_back(static_cast<RewardType>(*type), *count);
    start = comma + 1;
  }
  return rewards;
}

void BaseChallengeLevelManager::LoadTrack(const std::vector<const ChallengeLevelDesign*>& rows, const char* logName) {
  engine::LogInfo("{} : {}", logName, rows.size());
  for (const ChallengeLevelDesign* row : rows) {
    BaseChallengeLevelInfo info;
    info.id = row->ID;
    info.level = row->Level != 0 ? row->Level : 1;
    info.unlockType = static_cast<UnlockType>(row->UnlockType);
    info.unlockCondition = row->UnlockConditions;
    info.openType = static_cast<OpenType>(row->OpenType);
    info.openCondition = row->OpenCondition;
    // Malformed rewards cost the row only its prizes; the level itself stays in the track.
    if (auto rewards = ParseRewardInfos(row->Rewards))
      info.rewards = std::move(*rewards);
    else
      engine::LogWarn("{}: row {} has malformed rewards '{}'; it pays none", logName, row->ID, row->Rewards);
    // Tested before the id is registered, so a rejected row does not block a later row with the
    // same id.
    if (!UnlockRules::HasValidCost(info.unlockType, info.unlockCondition)) {
      engine::LogError("{}: row {} has the unlock condition {}; it is left out", logName, info.id,
                       info.unlockCondition);
      continue;
    }
    if (_challengeLevelInfoDict.contains(info.id)) {
      engine::LogWarn("{}: id {} is listed twice; the first row is kept", logName, info.id);
      continue;
    }
    // The size before the push is the index the rule is about to get, 0 for the first, so this
    // line must stay ahead of push_back. Indexes stay right when the vector grows and moves its
    // elements; pointers would not.
    _challengeLevelInfoDict.emplace(info.id, _challengeLevelInfos.size());
    _challengeLevelInfos.push_back(std::move(info));
  }
  _levelRecordInfoByLevel = ChallengeLevelDataHelper::GetLevelRecordDataInfosByLevel(Type());
  // Completions are taken from the records alone, so a completed level counts even when the table
  // has no row for it. The search keeps a level from being listed twice, which would inflate
  // CompletedLevelCount and the open conditions based on it.
  for (const auto& [level, record] : _levelRecordInfoByLevel)
    if (record.isCompleted &&
        std::find(_completedLevels.begin(), _completedLevels.end(), level) == _completedLevels.end())
      _completedLevels.push_back(level);
  _isLoaded = true;
}

// The argument is matched against the rule's id, not its level field. The pointer leads into the
// rule vector and holds only until that vector changes.
const BaseChallengeLevelInfo* BaseChallengeLevelManager::GetChallengeLevelInfoByLevel(int level) const {
  auto it = _challengeLevelInfoDict.find(level);
  return it != _challengeLevelInfoDict.end() ? &_challengeLevelInfos[it->second] : nullptr;
}

bool BaseChallengeLevelManager::IsLevelOpened(int level) const {
  const BaseChallengeLevelInfo* info = GetChallengeLevelInfoByLevel(level);
  if (info == nullptr) return false;
  return UnlockRules::IsOpen(info->openType, info->openCondition, LevelDataManager::GetLevel(),
                             HardCompletedCount(*this));
}

// A Default level needs no record to be unlocked; for other unlock types the stored flag decides,
// and a level without a record is locked.
bool BaseChallengeLevelManager::IsLevelUnlocked(int level) const {
  const BaseChallengeLevelInfo* info = GetChallengeLevelInfoByLevel(level);
  if (info == nullptr) return false;
  if (info->unlockType == UnlockType::Default) return true;
  const ChallengeLevelRecordDataInfo* record = GetLevelRecordInfo(level);
  return record != nullptr && record->isUnlocked;
}

bool BaseChallengeLevelManager::IsLevelCompleted(int level) const {
  const ChallengeLevelRecordDataInfo* record = GetLevelRecordInfo(level);
  return record != nullptr && record->isCompleted;
}

int BaseChallengeLevelManager::GetLevelBestScore(int level) const {
  const ChallengeLevelRecordDataInfo* record = GetLevelRecordInfo(level);
  return record != nullptr ? record->bestScore : 0;
}

const ChallengeLevelRecordDataInfo* BaseChallengeLevelManager::GetLevelRecordInfo(int level) const {
  auto it = _levelRecordInfoByLevel.find(level);
  return it != _levelRecordInfoByLevel.end() ? &it->second : nullptr;
}

// The type picks the file that this track's records overwrite, so it must be the track's own. A
// new record starts with the given score and an existing one keeps the higher: a best of 300 stays
// after 200 and becomes 350 after 350. The unlocked flag is left as it was.
void BaseChallengeLevelManager::CompleteLevel(ChallengeLevelType type, int level, int score) {
  auto [it, added] = _levelRecordInfoByLevel.try_emplace(level, ChallengeLevelRecordDataInfo{level, score});
  ChallengeLevelRecordDataInfo& record = it->second;
  if (!added) record.bestScore = std::max(record.bestScore, score);
  record.isCompleted = true;
  if (std::find(_completedLevels.begin(), _completedLevels.end(), level) == _completedLevels.end())
    _completedLevels.push_back(level);
  SaveLevelData(type);
  ChallengeLevelEvents::SendCompleteLevelEvent(type, level);
}

// Checks neither price nor progress, so callers settle those first. Repeating the call leaves the
// record the same but saves and sends the event again.
void BaseChallengeLevelManager::UnlockedLevel(ChallengeLevelType type, int level) {
  engine::LogInfo("UnlockedLevel");
  auto [it, added] = _levelRecordInfoByLevel.try_emplace(level, ChallengeLevelRecordDataInfo{level});
  it->second.isUnlocked = true;
  SaveLevelData(type);
  ChallengeLevelEvents::SendUnlockLevelEvent(type, level);
}

void BaseChallengeLevelManager::IncreaseUnlockProgress(ChallengeLevelType type, int level) {
  if (IsLevelUnlocked(level)) return;
  const BaseChallengeLevelInfo* info = GetChallengeLevelInfoByLevel(level);
  if (info == nullptr) {
    engine::LogWarn("Challenge track {}: no level {} to watch a video for", static_cast<int>(Type()), level);
    return;
  }
  auto [it, added] = _levelRecordInfoByLevel.try_emplace(level, ChallengeLevelRecordDataInfo{level});
  // Every watched video counts, so a level asking for several videos unlocks after that many.
  ++it->second.unlockProgress;
  // With a condition of 3, the first two videos save progress 1 and 2; the third goes to
  // UnlockedLevel, whose save stores the count along with the flag.
  if (it->second.unlockProgress >= info->unlockCondition)
    UnlockedLevel(type, level);
  else
    SaveLevelData(type);
}

// Records are looked up by id but the answer is the row's level, and the two can differ: an
// unfinished row with id 12 and level 3 answers 3.
int BaseChallengeLevelManager::GetUnCompleteMinLevel() const {
  for (const BaseChallengeLevelInfo& info : _challengeLevelInfos) {
    const ChallengeLevelRecordDataInfo* record = GetLevelRecordInfo(info.id);
    if (record == nullptr || !(record->isCompleted && record->isUnlocked)) return info.level;
  }
  return 1;
}

bool BaseChallengeLevelManager::IsExistOpenAndNotUnlockLevel() const {
  return std::any_of(
      _challengeLevelInfos.begin(), _challengeLevelInfos.end(),
      [this](const BaseChallengeLevelInfo& info) { return IsLevelOpened(info.id) && !IsLevelUnlocked(info.id); });
}

void BaseChallengeLevelManager::SaveLevelData(ChallengeLevelType type) const {
  ChallengeLevelDataHelper::SaveLevelData(type, _levelRecordInfoByLevel);
}

}  // namespace game
