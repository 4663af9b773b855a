/*
 * Awake fills the manager in a fixed order: the design tables, the new item ids taken from them,
 * the goods pictures, then the authored lists. The getters afterwards only read what those steps
 * stored. Loading tolerates bad data: a record that cannot be loaded leaves its members as they
 * were, and a bad picture entry or booster is logged and passed over while the rest is kept.
 */
#include "content/ConfigManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/JsonRead.h"

namespace game {
namespace {

// Scans the list for each value, so first-seen order is kept; the cost grows with the square of
// the list length.
template <class T>
void AppendUnique(std::vector<T>& list, const T& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// The offered boosters in display order: each known booster once. An entry that names no booster,
// or one already offered, is dropped with a log line; an offer of it could only be paid for and
// never used.
std::vector<BoosterType> ReadBoosterTypes(const nlohmann::ordered_json& list) {
  std::vector<BoosterType> types;
  if (!list.is_array()) {
    engine::LogError("ConfigManager: '{}' boosterTypes is not a list; no booster is offered",
                     ConfigManager::kSettingsPath);
    return types;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const nlohmann::ordered_json& entry = list[i];
    // An entry that is not an int counts as 0 and then takes the same range test as a written 0.
    const int value = engine::JsonNumber<int>(entry).value_or(0);
    // The test accepts every number from RemoveItems to DoubleStar, so the enumerators must be
    // contiguous with these two at the ends; a booster added outside them would be dropped.
    const bool known =
        value >= static_cast<int>(BoosterType::RemoveItems) && value <= static_cast<int>(BoosterType::DoubleStar);
    const auto type = static_cast<BoosterType>(value);
    if (!known || std::find(types.begin(), types.end(), type) != types.end()) {
      engine::LogError("ConfigManager: '{}' boosterTypes[{}] = {} is {}; skipped", ConfigManager::kSettingsPath, i,
                       entry.dump(), known ? "offered already" : "no booster");
      continue;
    }
    types.push_back(type);
  }
  return types;
}

}  // namespace

void ConfigManager::Awake() {
  _tables.Load();
  for (const ItemConfigDesign& row : _tables.GetList<ItemConfigDesign>()) AppendUnique(_newItemIds, row.ID);
  LoadItemConfig();
  LoadSettings();
}

void ConfigManager::LoadItemConfig() {
  auto record = GetEngine().resources.LoadJson(kItemConfigPath);
  if (!record) return;
  auto items = record->find("items");
  if (items == record->end() || !items->is_array()) {
    engine::LogError("ConfigManager: '{}' has no list 'items'", kItemConfigPath);
    return;
  }
  for (size_t i = 0; i < items->size(); ++i) {
    ItemAssetConfig config;
    // The try sits inside the loop so that one malformed item costs only itself.
    try {
      config = (*items)[i].get<ItemAssetConfig>();
    } catch (const nlohmann::ordered_json::exception& e) {
      engine::LogError("ConfigManager: '{}' item {} is malformed ({}); skipped", kItemConfigPath, i, e.what());
      continue;
    }
    if (!_itemAssetConfigById.try_emplace(config.id, config).second) {
      engine::LogError("ConfigManager: '{}' repeats item id {}; the first one is kept", kItemConfigPath, config.id);
      continue;
    }
    // Reached only for an id just stored, so this list holds the ids of the map in record order,
    // while the map itself sorts them.
    AppendUnique(_itemIds, config.id);
  }
}

void ConfigManager::LoadSettings() {
  auto record = GetEngine().resources.LoadJson(kSettingsPath);
  if (!record) return;
  // One try covers all the reads: a missing key takes its default, but a value of the wrong type
  // throws and ends the loading there. If comboTextSprites is malformed, the panel colours stay
  // loaded and the three default boosters remain.
  try {
    for (const auto& hex : record->value("panelColors", std::vector<std::string>{}))
      _panelColorList.push_back(engine::Color::FromHex(hex.c_str()));
    _comboTextSpriteList = record->value("comboTextSprites", std::vector<std::string>{});
    // Without the key the default boosters stay; an empty list replaces them with none.
    if (record->contains("boosterTypes")) _boosterTypes = ReadBoosterTypes(record->at("boosterTypes"));
    _outOfSpace = record->value("outOfSpaceLevelFailedKeepPlayingInfo", LevelFailedKeepPlayingInfo{});
    _timeUp = record->value("timeUpLevelFailedKeepPlayingInfo", LevelFailedKeepPlayingInfo{});
  } catch (const nlohmann::ordered_json::exception& e) {
    engine::LogError("ConfigManager: '{}' is malformed ({})", kSettingsPath, e.what());
  }
}

const ItemAssetConfig* ConfigManager::GetItemAssetConfigById(int itemId) const {
  auto it = _itemAssetConfigById.find(itemId);
  return it == _itemAssetConfigById.end() ? nullptr : &it->second;
}

std::optional<std::string> ConfigManager::GetItemSprite(int itemId) const {
  std::string path = "Textures/NewItems/" + std::to_string(itemId);
  // Tested before the config lookup, so an id with no config can still have a picture. The
  // returned path carries no extension.
  if (GetEngine().resources.Find(path, ".png")) return path;
  const ItemAssetConfig* config = GetItemAssetConfigById(itemId);
  if (config == nullptr) return std::nullopt;
  if (!config->sprite.empty()) return config->sprite;
  if (!config->spriteNew.empty()) return config->spriteNew;
  return std::nullopt;
}

std::optional<std::string> ConfigManager::GetComboTextSpriteByRandom() const {
  if (_comboTextSpriteList.empty()) return std::nullopt;
  // The upper bound is the list size, so this relies on Range excluding its maximum: with 3
  // captions the index must be 0 to 2.
  return _comboTextSpriteList[static_cast<size_t>(
      GetEngine().random.Range(0, static_cast<int>(_comboTextSpriteList.size())))];
}

const std::vector<ItemConfigDesign>& ConfigManager::GetNewItemConfigDesignList() const {
  return _tables.GetList<ItemConfigDesign>();
}

}  // namespace game
