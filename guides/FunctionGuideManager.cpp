/*
 * Reads the function introductions from the settings record, gives each the unlock level of its
 * function and hands them to the book, which is then asked by level. Awake indexes the settings
 * before it calls InitData, and reports itself loaded last. Hint and recall stay indexed whatever
 * the player chose, because the assist switch is looked up at each question and a change of it
 * needs no reload.
 */
#include "guides/FunctionGuideManager.h"

#include "engine/Engine.h"
#include "engine/JsonRead.h"
#include "powerups/FunctionDataManager.h"
#include "powerups/FunctionHelper.h"

namespace game {
namespace {

bool IsAssistFunction(FunctionType type) { return type == FunctionType::Hint || type == FunctionType::Recall; }

// {"functionType": "Smash", "title", "functionName", "functionDesc", "functionContent"}; the
// level is the function's unlock level. Entries naming no function with an unlock level are
// dropped (logged).
std::vector<FunctionGuideConfigSetting> LoadSettings(engine::Engine& engine) {
  std::vector<FunctionGuideConfigSetting> settings;
  auto json = engine.resources.LoadJson(FunctionGuideManager::SETTINGS);
  // A missing record or key gives an empty list, and so no introductions, instead of an error.
  if (!json || !json->contains("guideConfigSettings")) return settings;
  for (const auto& entry : (*json)["guideConfigSettings"]) {
    FunctionGuideConfigSetting setting;
    const std::string name = entry.value("functionType", "");
    // Values without a name are passed over, and an unknown name leaves the type at None for the
    // level check below. MagicStick bounds the search, so a type with a higher value is found only
    // if the bound moves with it.
    for (int value = 0; value <= static_cast<int>(FunctionType::MagicStick); ++value)
      if (auto each = FunctionTypeName(static_cast<FunctionType>(value)); each && name == *each)
        setting.functionType = static_cast<FunctionType>(value);
    setting.level = FunctionHelper::GetUnlockLevel(setting.functionType);
    if (setting.level <= 0) {
      engine::LogWarn("FunctionGuideManager: '{}' has no unlock level; no introduction", name);
      continue;
    }
    setting.title = entry.value("title", "");
    setting.functionName = entry.value("functionName", "");
    setting.functionDesc = entry.value("functionDesc", "");
    setting.functionContent = entry.value("functionContent", "");
    setting.rewardCount = engine::JsonMemberOr(entry, "rewardCount", 0);
    settings.push_back(std::move(setting));
  }
  return settings;
}

}  // namespace

void FunctionGuideManager::Awake() {
  SetGuideConfigSettings(LoadSettings(GetEngine()));
  InitData();
  _isLoaded = true;
}

void FunctionGuideManager::SetGuideConfigSettings(std::vector<FunctionGuideConfigSetting> settings) {
  _guideConfigSettings = std::move(settings);
  // Indexes the member, not the parameter, which has been moved from by now.
  _book.Index(_guideConfigSettings);
}

const FunctionGuideConfigSetting* FunctionGuideManager::GetFunctionGuideConfigSettingByLevel(int level) const {
  return _book.SettingByLevel(level);
}

bool FunctionGuideManager::IsGuideLevel(int level) const {
  const FunctionGuideConfigSetting* setting = _book.SettingByLevel(level);
  if (setting == nullptr) return false;
  // With the assist functions off, a level that introduces Hint is no guide level, whatever the
  // book would answer.
  if (IsAssistFunction(setting->functionType) && !FunctionDataManager::GetAssistFunctions()) return false;
  return _book.IsGuideLevel(level);
}

}  // namespace game
