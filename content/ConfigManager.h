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
  void LoadLocalExcel() { tables_.Load(); }

  const std::vector<int>& NewItemIds() const { return newItemIds_; }
  const std::vector<int>& ItemIds() const { return itemIds_; }
  const ItemAssetConfig* GetItemAssetConfigById(int itemId) const;
  // The picture resource path of a goods kind: "Textures/NewItems/{id}" when it exists, else the
  // record's sprite, else its spriteNew; none without either.
  std::optional<std::string> GetItemSprite(int itemId) const;
  std::optional<std::string> GetComboTextSpriteByRandom() const;
  const std::vector<ItemConfigDesign>& GetNewItemConfigDesignList() const;

  const std::vector<engine::Color>& PanelColorList() const { return panelColorList_; }
  const std::vector<BoosterType>& BoosterTypes() const { return boosterTypes_; }
  const LevelFailedKeepPlayingInfo& OutOfSpaceLevelFailedKeepPlayingInfo() const { return outOfSpace_; }
  const LevelFailedKeepPlayingInfo& TimeUpLevelFailedKeepPlayingInfo() const { return timeUp_; }

 private:
  void LoadItemConfig();
  void LoadSettings();

  TableLoader tables_;
  std::vector<int> newItemIds_;
  std::vector<int> itemIds_;
  std::map<int, ItemAssetConfig> itemAssetConfigById_;
  std::vector<engine::Color> panelColorList_;
  std::vector<std::string> comboTextSpriteList_;
  std::vector<BoosterType> boosterTypes_{BoosterType::RemoveItems, BoosterType::AddTime, BoosterType::DoubleStar};
  LevelFailedKeepPlayingInfo outOfSpace_;
  LevelFailedKeepPlayingInfo timeUp_;
};

}  // namespace game
