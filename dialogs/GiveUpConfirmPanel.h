#pragma once
// "Give up?": what giving up costs, GiveUpBtn (hide, then run the give-up action passed to
// Show) and CloseBtn (only hide).
#include <vector>

#include "dialogs/FailLoseItemType.h"
#include "ui/BasePanel.h"

namespace engine {
class Engine;
}

namespace game {

class GiveUpConfirmPanel : public BasePanel {
 public:
  static constexpr const char* PREFAB = "Prefabs/UI/Panel/GiveUpConfirmPanel";
  static void RegisterPrefab(engine::Engine& engine);

  void Awake() override;
  void Hide() override;
  void Show(const std::vector<FailLoseItemInfo>& loseItems, Callback giveUpCallback);

 private:
  Callback _giveUpCallback;
};

}  // namespace game
