#pragma once
// The introductions of the in-level functions: each is shown once, at the start of the campaign
// level on which the function unlocks (its unlock level is the introduction's level). Hint and
// recall are introduced only while the player has the assist functions switched on.
#include <string>
#include <vector>

#include "common/JsonRecord.h"
#include "content/FunctionGuideDataHelper.h"
#include "economy/FunctionType.h"
#include "engine/Singleton.h"
#include "guides/IntroductionBook.h"

namespace game {

struct FunctionGuideConfigSetting {
  int level = 0;  // the function's unlock level unless authored
  FunctionType functionType = FunctionType::None;
  std::string title;
  std::string functionName;
  std::string functionDesc;
  std::string functionContent;  // template of the picture shown; the function's own picture when empty
  int rewardCount = 0;          // carried, not read
};

class FunctionGuideManager : public engine::SceneSingleton<FunctionGuideManager> {
 public:
  static constexpr const char* SETTINGS = "GuideSettings/FunctionGuideSettings";

  void Awake() override;
  // Replaces the authored introductions (a test's own); levels as given.
  void SetGuideConfigSettings(std::vector<FunctionGuideConfigSetting> settings);

  const FunctionGuideConfigSetting* GetFunctionGuideConfigSettingByLevel(int level) const;
  bool IsGuideLevel(int level) const;
  void CompleteFunctionGuide(int level) { _book.Complete(level); }
  const FunctionGuideRecordDataInfo* GetFunctionGuideRecordInfo(int level) const { return _book.RecordInfo(level); }
  void SaveFunctionGuideData() const { _book.Save(); }
  void InitData() { _book.InitData(); }
  const RecordsByKey<FunctionGuideRecordDataInfo>& FunctionGuideRecordDataInfoByLevel() const {
    return _book.Records();
  }
  const std::vector<FunctionGuideConfigSetting>& GuideConfigSettings() const { return _guideConfigSettings; }
  bool IsLoaded() const { return _isLoaded; }

 private:
  struct Store {
    static RecordsByKey<FunctionGuideRecordDataInfo> Read() {
      return FunctionGuideDataHelper::GetFunctionGuideRecordDataInfosByLevel();
    }
    static void Save(const RecordsByKey<FunctionGuideRecordDataInfo>& records) {
      FunctionGuideDataHelper::SaveFunctionGuideData(records);
    }
  };

  std::vector<FunctionGuideConfigSetting> _guideConfigSettings;
  IntroductionBook<FunctionGuideConfigSetting, FunctionGuideRecordDataInfo, Store> _book;
  bool _isLoaded = false;
};

}  // namespace game
