#pragma once
// The configuration holder: the goods id pool of the item table, the goods pictures of the
// "ItemConfig" record, and the authored lists of "ConfigManagerSettings" (panel colours, combo
// caption pictures, offered boosters, keep-playing texts).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/BoosterType.h"
#include "content/ItemAssetConfig.h"
#include "content/LevelFailedKeepPlayingInfo.h"
#include "content/TableLoader.h"
#include "engine/Math.h"
#include "engine/Singleton.h"

namespace game {

class ConfigManager : public engine::SceneSingleton<ConfigManager> {
 public:
  static constexpr const char* kItemConfigPath = "ItemConfig";
  static constexpr const char* kSettingsPath = "ConfigManagerSettings";

  void Awake() override;
  // Loads the tables again (for tools).
  void LoadLocalExcel() { _tables.Load(); }

  const std::vector<int>& NewItemIds() const { return _newItemIds; }
  const std::vector<int>& ItemIds() const { return _itemIds; }
  const ItemAssetConfig* GetItemAssetConfigById(int itemId) const;
  // The picture resource path of a goods kind: "Textures/NewItems/{id}" when it exists, else the
  // record's sprite, else its spriteNew; none without either.
  std::optional<std::string> GetItemSprite(int itemId) const;
  std::optional<std::string> GetComboTextSpriteByRandom() const;
  const std::vector<ItemConfigDesign>& GetNewItemConfigDesignList() const;

  const std::vector<engine::Color>& PanelColorList() const { return _panelColorList; }
  const std::vector<BoosterType>& BoosterTypes() const { return _boosterTypes; }
  const LevelFailedKeepPlayingInfo& OutOfSpaceLevelFailedKeepPlayingInfo() const { return _outOfSpace; }
  const LevelFailedKeepPlayingInfo& TimeUpLevelFailedKeepPlayingInfo() const { return _timeUp; }

 private:
  void LoadItemConfig();
  void LoadSettings();

  TableLoader _tables;
  std::vector<int> _newItemIds;
  std::vector<int> _itemIds;
  std::map<int, ItemAssetConfig> _itemAssetConfigById;
  std::vector<engine::Color> _panelColorList;
  std::vector<std::string> _comboTextSpriteList;
  std::vector<BoosterType> _boosterTypes{BoosterType::RemoveItems, BoosterType::AddTime, BoosterType::DoubleStar};
  LevelFailedKeepPlayingInfo _outOfSpace;
  LevelFailedKeepPlayingInfo _timeUp;
};

}  // namespace game
