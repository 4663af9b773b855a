#pragma once
// The challenge screen: one tab per configured track ("HardTabBtn", "SuperHardTabBtn"), each a
// page of level cells five to a row, and CloseBtn. A cell shows the level number and, by its
// state: what opens it (a level, a number of hard levels) while it is not opened; the coin price
// ("{Track}{N}BuyBtn", or "{Track}{N}NotEnoughBtn" when the coins do not cover it) or the videos
// watched of those needed ("{Track}{N}VideoBtn") while it is locked; its prizes (a picture and
// "+N" each, "Prizes") and "{Track}{N}PlayBtn" once unlocked; its best score once completed (it
// can be played again). Every text is by term and redraws on a change of language.
// A track that is not available yet shows what opens it instead of its levels.
#include <functional>
#include <string>
#include <vector>

#include "content/ChallengeLevelType.h"
#include "engine/EventHub.h"
#include "engine/Handle.h"
#include "ui/BasePanel.h"

namespace engine {
class Button;
class Engine;
}  // namespace engine

namespace game {

class ChallengeLevelPanel : public BasePanel {
 public:
  using PlayCallback = std::function<void(ChallengeLevelType, int)>;
  static constexpr const char* PREFAB = "Prefabs/UI/Panel/ChallengeLevelPanel";
  static constexpr const char* UNLOCK_PLACEMENT = "UnlockChallengeLevel";
  static constexpr int COLUMNS = 4;
  static constexpr float CELL_WIDTH = 150, CELL_HEIGHT = 176, COLUMN_STEP = 158, ROW_STEP = 186;
  // The levels scroll in a view from under the tabs to the window's foot.
  static constexpr float VIEW_TOP = 400, VIEW_HEIGHT = 940;
  static void RegisterPrefab(engine::Engine& engine);

  // "Hard", "SuperHard": the names in the button paths.
  static std::string TrackName(ChallengeLevelType type);

  void Awake() override;
  // Opens on the tab of `type` (the first tab when that track is not configured).
  void Show(ChallengeLevelType type);
  void Hide() override;
  void SetPlayCallback(PlayCallback callback) { _playCallback = std::move(callback); }
  void SetHideCallback(Callback callback) { _hideCallback = std::move(callback); }
  ChallengeLevelType ActiveTrack() const;

 private:
  struct Cell {
    ChallengeLevelType type;
    int level;
    engine::NodeHandle node;
  };
  struct Tab {
    ChallengeLevelType type;
    engine::NodeHandle button;
    engine::NodeHandle page;
  };
  void Build();
  void BuildPage(const Tab& tab);
  void ScrollToNextLevel(const Tab& tab);
  void SelectTab(size_t tab);
  void RefreshAll();
  void RefreshTab(const Tab& tab);
  void Refresh(const Cell& cell);
  void ClickBuy(const Cell& cell, engine::Button* button);
  void ClickVideo(const Cell& cell);
  void ClickPlay(const Cell& cell);

  bool _isBuilt = false;
  size_t _activeTab = 0;
  std::vector<Tab> _tabs;
  std::vector<Cell> _cells;
  PlayCallback _playCallback;
  Callback _hideCallback;
  engine::Subscription _coinChanged;
};

}  // namespace game
