#pragma once
// One kind of unlockable look (environments, container styles): the rows of its table, a saved
// record per item (video progress, unlocked), the unlocked and locked id lists, the saved
// selection and its notifications. The managers of each kind derive from it and name it.
//
// Traits supplies: Info (built from a row), Design (the table row), Record (saved), Events (a hub
// service with Unlock and Change), DATA_KEY, SELECTION_KEY, DEFAULT_ID and LOG_NAME. The managers
// give the operations their kind's own names (UnlockEnvironment, IsContainerUnlocked, ...).
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/SavedValues.h"
#include "content/DesignTable.h"
#include "content/LevelDataManager.h"
#include "content/UnlockRules.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Singleton.h"

namespace game {

template <class Self, class Traits>
class StyleManager : public engine::SceneSingleton<Self> {
 public:
  using Info = typename Traits::Info;
  using Record = typename Traits::Record;

  void Awake() override { Load(); }
  bool IsLoaded() const { return _isLoaded; }

  const std::vector<Info>& InfoList() const { return _infoList; }
  const RecordsByKey<Record>& RecordsById() const { return _recordsById; }
  const Info* GetInfo(int id) const {
    for (const Info& info : _infoList)
      if (info.id == id) return &info;
    return nullptr;
  }
  bool IsOpen(int id) const {
    const Info* info = GetInfo(id);
    return info != nullptr && UnlockRules::IsOpen(info->openType, info->openCondition, LevelDataManager::GetLevel());
  }
  bool IsUnlocked(int id) const {
    const Info* info = GetInfo(id);
    if (info == nullptr) return false;
    if (info->unlockType == UnlockType::Default) return true;
    const Record* record = FindRecord(id);
    return record != nullptr && record->isUnlocked;
  }
  int GetUnlockProgress(int id) const {
    const Record* record = FindRecord(id);
    return record != nullptr ? record->unlockProgress : 0;
  }

  void Unlock(int id) {
    const Info* info = GetInfo(id);
    Record* record = FindRecord(id);
    if (info == nullptr || info->unlockType == UnlockType::Default || record == nullptr || record->isUnlocked) return;
    record->isUnlocked = true;
    if (std::find(_unlocked.begin(), _unlocked.end(), id) == _unlocked.end()) _unlocked.push_back(id);
    std::erase(_locked, id);
    Save();
    Traits::Events::Instance().Unlock.Send(id);
  }
  void UnlockAll() {
    for (const Info& info : _infoList) Unlock(info.id);
  }
  // One watched video: every call counts; the item unlocks when the count reaches its condition.
  void IncreaseUnlockProgress(int id) {
    Record* record = FindRecord(id);
    const Info* info = GetInfo(id);
    if (record == nullptr || info == nullptr || IsUnlocked(id)) return;
    ++record->unlockProgress;
    if (record->unlockProgress >= info->unlockCondition)
      Unlock(id);
    else
      Save();
  }

  int GetCurrentId() const { return Prefs().GetInt(Traits::SELECTION_KEY, Traits::DEFAULT_ID); }
  bool IsCurrent(int id) const { return id == GetCurrentId(); }
  void Change(int id, bool isNotify) {
    Prefs().SetInt(Traits::SELECTION_KEY, id);
    if (isNotify) Traits::Events::Instance().Change.Send(id);
  }
  // An open, locked item priced in coins that the balance pays for.
  bool IsExistCanBuyItem(int currentCurrencyCount) const {
    for (const Info& info : _infoList)
      if (IsOpen(info.id) && !IsUnlocked(info.id) && info.unlockType == UnlockType::Currency &&
          currentCurrencyCount >= info.unlockCondition)
        return true;
    return false;
  }
  const std::vector<int>& GetListByUnlock(bool isUnlock) const { return isUnlock ? _unlocked : _locked; }
  // count ids, locked ones first; the rest drawn from the unlocked ones.
  std::vector<int> GetRandomListByNotUnlockPriority(int count) const {
    const size_t n = static_cast<size_t>(std::max(count, 0));
    if (_locked.size() >= n) {
      std::vector<int> picked = Shuffled(_locked);
      picked.resize(n);
      return picked;
    }
    std::vector<int> picked = _locked;
    for (int id : Shuffled(_unlocked)) {
      if (picked.size() >= n) break;
      picked.push_back(id);
    }
    return picked;
  }
  void Save() const { SavedValues::SaveJson(Traits::DATA_KEY, _recordsById); }

 private:
  static engine::PreferenceStore& Prefs() { return engine::Engine::Current().prefs; }
  Record* FindRecord(int id) {
    auto it = _recordsById.find(std::to_string(id));
    return it == _recordsById.end() ? nullptr : &it->second;
  }
  const Record* FindRecord(int id) const { return const_cast<StyleManager*>(this)->FindRecord(id); }

  // Each id gets an independent random key; the ids are sorted by it.
  static std::vector<int> Shuffled(const std::vector<int>& ids) {
    std::vector<std::pair<float, int>> keyed;
    keyed.reserve(ids.size());
    for (int id : ids) keyed.emplace_back(engine::Engine::Current().random.Value(), id);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> out;
    out.reserve(keyed.size());
    for (const auto& [key, id] : keyed) out.push_back(id);
    return out;
  }

  void Load() {
    DesignTable<typename Traits::Design> table;
    const std::string path = std::string("Tables/") + Traits::Design::kTableName;
    if (auto file = engine::Engine::Current().resources.Find(path, ".csv")) table.LoadCsv(*file);
    engine::LogInfo("{} : {}", Traits::LOG_NAME, table.Count());
    for (const auto& row : table.Rows()) {
      Info info = Traits::MakeInfo(row);
      if (UnlockRules::HasValidCost(info.unlockType, info.unlockCondition))
        _infoList.push_back(std::move(info));
      else
        engine::LogError("{}: style {} has the unlock condition {}; it is left out", Traits::Design::kTableName,
                         info.id, info.unlockCondition);
    }
    _recordsById = SavedValues::ReadJson<RecordsByKey<Record>>(Traits::DATA_KEY);
    for (const Info& info : _infoList) {
      Record& record = _recordsById[std::to_string(info.id)];
      record.id = info.id;
      if (info.unlockType == UnlockType::Default) record.isUnlocked = true;
    }
    for (const Info& info : _infoList) (IsUnlocked(info.id) ? _unlocked : _locked).push_back(info.id);
    if (!_infoList.empty() && GetInfo(GetCurrentId()) == nullptr)
      Prefs().SetInt(Traits::SELECTION_KEY, _infoList[0].id);
    _isLoaded = true;
  }

  std::vector<Info> _infoList;
  RecordsByKey<Record> _recordsById;
  std::vector<int> _unlocked;
  std::vector<int> _locked;
  bool _isLoaded = false;
};

}  // namespace game
