#pragma once
// The introductions of the board elements: each is shown once, at the start of the first
// campaign level that has the element. Which level that is comes from the level content: the
// board knows how to find an element in a layout and hands the levels over (AssignLevels). The
// level-passed screen reads the look-ahead to the next introduction.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/GameElementGuideDataHelper.h"
#include "engine/Singleton.h"
#include "guides/GameElementType.h"
#include "guides/IntroductionBook.h"

namespace game {

struct GameElementGuideConfigSetting {
  int level = 0;
  GameElementType element = GameElementType::BackLayer;
  std::string title;
  std::string elementName;
  std::string elementDesc;
  std::string elementIcon;     // template of the small picture on the level-passed screen
  std::string elementImage;    // carried, not read
  std::string elementContent;  // template of the picture in the introduction dialog
};

struct GameElementUnlockProgress {
  int current = 1;
  int total = 1;
  bool operator==(const GameElementUnlockProgress&) const = default;
};

class GameElementGuideManager : public engine::SceneSingleton<GameElementGuideManager> {
 public:
  static constexpr const char* SETTINGS = "GuideSettings/GameElementGuideSettings";
  // The first campaign level that has the element, 0 when none has it.
  using FirstLevelFinder = std::function<int(GameElementType)>;

  void Awake() override;
  // Gives every authored introduction the first level of its element (once per run; elements no
  // level has are left out).
  void AssignLevels(const FirstLevelFinder& firstLevel);
  bool HasLevels() const { return _hasLevels; }
  // Replaces the introductions (a test's own); levels as given.
  void SetGuideConfigSettings(std::vector<GameElementGuideConfigSetting> settings);

  const GameElementGuideConfigSetting* GetGameElementGuideConfigSettingByLevel(int level) const {
    return _book.SettingByLevel(level);
  }
  bool IsGuideLevel(int level) const { return _book.IsGuideLevel(level); }
  void CompleteGameElementGuide(int level) { _book.Complete(level); }
  const GameElementGuideRecordDataInfo* GetGameElementGuideRecordInfo(int level) const {
    return _book.RecordInfo(level);
  }
  void SaveGameElementGuideData() const { _book.Save(); }
  void InitData() { _book.InitData(); }
  const RecordsByKey<GameElementGuideRecordDataInfo>& GameElementGuideRecordDataInfoByLevel() const {
    return _book.Records();
  }

  int GetNextGuideLevel(int currentLevel) const;
  const GameElementGuideConfigSetting* GetNextGameElementGuideConfigSetting(int currentLevel) const;
  std::optional<GameElementUnlockProgress> GetCurrentGameElementUnlockProgress(int currentLevel) const;
  // Sorted by level; settings of one level keep their authored order.
  const std::vector<GameElementGuideConfigSetting>& GuideConfigSettingList() const { return _guideConfigSettingList; }
  // As authored, before AssignLevels gives them their levels.
  const std::vector<GameElementGuideConfigSetting>& GuideConfigSettings() const { return _guideConfigSettings; }
  bool IsLoaded() const { return _isLoaded; }

 private:
  struct Store {
    static RecordsByKey<GameElementGuideRecordDataInfo> Read() {
      return GameElementGuideDataHelper::GetGameElementGuideRecordDataInfosByLevel();
    }
    static void Save(const RecordsByKey<GameElementGuideRecordDataInfo>& records) {
      GameElementGuideDataHelper::SaveGameElementGuideData(records);
    }
  };

  std::vector<GameElementGuideConfigSetting> _guideConfigSettings;  // as authored
  std::vector<GameElementGuideConfigSetting> _guideConfigSettingList;
  IntroductionBook<GameElementGuideConfigSetting, GameElementGuideRecordDataInfo, Store> _book;
  bool _hasLevels = false;
  bool _isLoaded = false;
};

}  // namespace game
