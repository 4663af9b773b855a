#pragma once
// The style shop: one tab per shop type of the settings ("{Type}TabBtn"), each a page of item
// cells three to a row, the player's coins beside free coins for a video (FreeCoinBtn), and
// CloseBtn. A cell shows the item's name and picture and, by its state: "Lv.N" under a dimmed
// picture with a padlock while it is not open; the price
// ("{Type}{id}BuyBtn", or "{Type}{id}NotEnoughBtn" when the coins do not cover it, which runs the
// currency-not-enough step); the videos watched of those needed ("{Type}{id}VideoBtn"); "Use"
// ("{Type}{id}SelectBtn") once unlocked; "In use" for the selected one.
#include <functional>
#include <vector>

#include "content/UnlockRules.h"
#include "engine/EventHub.h"
#include "engine/Handle.h"
#include "features/AdvancedShopType.h"
#include "ui/BasePanel.h"

namespace engine {
class Engine;
class Node;
}  // namespace engine

namespace game {

class AdvancedShopPanel : public BasePanel {
 public:
  static constexpr const char* PREFAB = "Prefabs/UI/Panel/AdvancedShopPanel";
  static constexpr const char* UNLOCK_PLACEMENT = "UnlockAdvancedShopItem";
  static constexpr const char* FREE_CURRENCY_PLACEMENT = "FreeGetAdvancedShopCurrency";
  static constexpr const char* PICTURE_FORMAT = "AdvancedShop/{0}/{1}";
  static constexpr int COLUMNS = 3;
  static constexpr float CELL_WIDTH = 200, CELL_HEIGHT = 250, ROW_STEP = 260;
  static void RegisterPrefab(engine::Engine& engine);

  void Awake() override;
  void Show();
  void Hide() override;
  void SetHideCallback(Callback callback) { _hideCallback = std::move(callback); }
  int ActiveTab() const { return _activeTab; }
  // The cells of a tab's page (rows x 3, the last row's spare cells empty).
  size_t CellCount(int tab) const;

 private:
  struct Cell {
    AdvancedShopType type;
    BaseUnlockInfo info;
    engine::NodeHandle node;
  };
  void Build();
  void BuildPage(int tab, AdvancedShopType type);
  void SelectTab(int tab);
  void RefreshAll();
  void Refresh(const Cell& cell);
  void ClickSelect(const Cell& cell);
  void ClickBuy(const Cell& cell, engine::Button* button);
  void ClickVideo(const Cell& cell);
  void ClickFreeCoin();
  void RefreshBalance();

  bool _isBuilt = false;
  int _activeTab = 0;
  std::vector<engine::NodeHandle> _pages;
  std::vector<engine::NodeHandle> _tabs;
  std::vector<Cell> _cells;
  Callback _hideCallback;
  engine::Subscription _coinChanged;
};

}  // namespace game
