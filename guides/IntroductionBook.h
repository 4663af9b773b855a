#pragma once
// What the function and element introductions share: the settings by level (the first setting
// of a repeated level wins) and the saved "shown" records by level text, written through whole on
// every completion.
#include <map>
#include <string>
#include <vector>

#include "common/SavedValues.h"
#include "engine/Log.h"

namespace game {

template <class Setting, class Record, class Store>
class IntroductionBook {
 public:
  // settings: already in the order that decides repeated levels.
  void Index(const std::vector<Setting>& settings) {
    _byLevel.clear();
    for (const Setting& setting : settings)
      if (!_byLevel.try_emplace(setting.level, setting).second)
        engine::LogWarn("Introductions: level {} has a second introduction; the first one is kept", setting.level);
  }
  void InitData() { _records = Store::Read(); }
  const Setting* SettingByLevel(int level) const {
    auto it = _byLevel.find(level);
    return it != _byLevel.end() ? &it->second : nullptr;
  }
  const Record* RecordInfo(int level) const {
    auto it = _records.find(std::to_string(level));
    return it != _records.end() ? &it->second : nullptr;
  }
  bool IsGuideLevel(int level) const {
    if (SettingByLevel(level) == nullptr) return false;
    const Record* record = RecordInfo(level);
    return record == nullptr || !record->isThroughGuide;
  }
  void Complete(int level) {
    Record& record = _records[std::to_string(level)];
    record.level = level;
    record.isThroughGuide = true;
    Save();
  }
  void Save() const { Store::Save(_records); }
  const RecordsByKey<Record>& Records() const { return _records; }
  const std::map<int, Setting>& SettingsByLevel() const { return _byLevel; }

 private:
  std::map<int, Setting> _byLevel;
  RecordsByKey<Record> _records;
};

}  // namespace game
