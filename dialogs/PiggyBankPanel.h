#pragma once
// The piggy-bank dialog: the coins saved, the progress towards half and full capacity with both
// marks, the description for below half, half or more and full, BreakBtn (from half full: the
// saved coins go to the player and the bank starts again from 0, and the bank breaks apart in a
// short animation) and CloseBtn. Showing it
// stores the moment in "last_piggy_bank_show_time".
#include <functional>

#include "engine/EventHub.h"
#include "engine/Routine.h"
#include "ui/BasePanel.h"

namespace engine {
class Engine;
}

namespace game {

class PiggyBankPanel : public BasePanel {
 public:
  static constexpr const char* PANEL_NAME = "Panel/PiggyBankPanel";
  static constexpr const char* PREFAB = "Prefabs/UI/Panel/PiggyBankPanel";
  static void RegisterPrefab(engine::Engine& engine);
  // Created through the scene's panel manager and shown.
  static PiggyBankPanel* ShowByPanel(PanelOpenWay openWay);

  void Awake() override;
  void Show();
  void Refresh();
  // Runs with the coins taken when the bank is broken.
  void SetBreakCallback(std::function<void(int)> callback) { _breakCallback = std::move(callback); }

 private:
  void ClickBreak();
  void ClickClose();
  engine::Routine PlayBreak();
  void EndBreak();

  bool _isInited = false;
  engine::Button* _breakButton = nullptr;
  std::function<void(int)> _breakCallback;
  engine::Subscription _coinChanged;
};

}  // namespace game
