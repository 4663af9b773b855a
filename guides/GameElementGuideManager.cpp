/*
 * Reads the element introductions without levels, later places each on the first level that has
 * its element, and answers look-ahead questions about the next one. Two lists are kept: the
 * authored one, filled by Awake, and the placed one, sorted by level, which the book and the
 * look-ahead use and which stays empty until levels are given. AssignLevels must come after Awake,
 * since a call on the empty authored list would still count as the one assignment.
 */
#include "guides/GameElementGuideManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace game {

void GameElementGuideManager::Awake() {
  // {"element": "LockedShelf", "title", "elementName", "elementDesc", "elementIcon", "elementImage",
  // "elementContent"}; the levels come with AssignLevels.
  if (auto json = GetEngine().resources.LoadJson(SETTINGS); json && json->contains("guideConfigSettings")) {
    for (const auto& entry : (*json)["guideConfigSettings"]) {
      const std::string name = entry.value("element", "");
      const std::optional<GameElementType> element = GameElementTypeFromName(name);
      if (!element) {
        engine::LogWarn("GameElementGuideManager: no board element '{}'", name);
        continue;
      }
      GameElementGuideConfigSetting setting;
      setting.element = *element;
      setting.title = entry.value("title", "");
      setting.elementName = entry.value("elementName", "");
      setting.elementDesc = entry.value("elementDesc", "");
      setting.elementIcon = entry.value("elementIcon", "");
      setting.elementImage = entry.value("elementImage", "");
      setting.elementContent = entry.value("elementContent", "");
      _guideConfigSettings.push_back(std::move(setting));
    }
  }
  InitData();
  _isLoaded = true;
}

void GameElementGuideManager::AssignLevels(const FirstLevelFinder& firstLevel) {
  // Also true after SetGuideConfigSettings was called directly, so introductions set that way are
  // not overwritten.
  if (_hasLevels) return;
  std::vector<GameElementGuideConfigSetting> placed;
  // Each setting is copied, so the move below empties only the copy and the authored list keeps
  // its texts and its level of 0.
  for (GameElementGuideConfigSetting setting : _guideConfigSettings) {
    setting.level = firstLevel(setting.element);
    engine::LogInfo("Element {} first occurs on level {}", GameElementTypeName(setting.element), setting.level);
    if (setting.level > 0) placed.push_back(std::move(setting));
  }
  SetGuideConfigSettings(std::move(placed));
}

void GameElementGuideManager::SetGuideConfigSettings(std::vector<GameElementGuideConfigSetting> settings) {
  _hasLevels = true;
  // GetNextGuideLevel and the progress below depend on this ascending order.
  std::stable_sort(settings.begin(), settings.end(), [](const auto& a, const auto& b) { return a.level < b.level; });
  _guideConfigSettingList = std::move(settings);
  _book.Index(_guideConfigSettingList);
}

int GameElementGuideManager::GetNextGuideLevel(int currentLevel) const {
  // The first level above the current one is the nearest: with introductions on 3, 8 and 15, level
  // 3 gives 8 and level 15 gives 0, meaning none is left.
  for (const GameElementGuideConfigSetting& setting : _guideConfigSettingList)
    if (setting.level > currentLevel) return setting.level;
  return 0;
}

const GameElementGuideConfigSetting* GameElementGuideManager::GetNextGameElementGuideConfigSetting(
    int currentLevel) const {
  const int next = GetNextGuideLevel(currentLevel);
  return next == 0 ? nullptr : _book.SettingByLevel(next);
}

std::optional<GameElementUnlockProgress> GameElementGuideManager::GetCurrentGameElementUnlockProgress(
    int currentLevel) const {
  const int next = GetNextGuideLevel(currentLevel);
  if (next == 0) return std::nullopt;
  // Counting starts at level 1 until the first introduction is reached; after that, the last one
  // at or below the current level wins.
  int previous = 1;
  for (const GameElementGuideConfigSetting& setting : _guideConfigSettingList)
    if (setting.level <= currentLevel) previous = setting.level;
  // With introductions on 3 and 8, level 5 gives 3 of 5 and level 7 gives 5 of 5, so the progress
  // is full on the last level before the next introduction.
  return GameElementUnlockProgress{currentLevel - previous + 1, next - previous};
}

}  // namespace game
