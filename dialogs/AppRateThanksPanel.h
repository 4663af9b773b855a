#pragma once
// The thank-you dialog after fewer than five stars: ContactBtn (the feedback mail) and CloseBtn.
#include "ui/BasePanel.h"

namespace engine {
class Engine;
}

namespace game {

class AppRateThanksPanel : public BasePanel {
 public:
  static constexpr const char* NAME = "Panel/AppRateThanksPanel";
  static void RegisterPrefab(engine::Engine& engine);
  static AppRateThanksPanel* Show(bool isGlobal = false);

  void Awake() override;
};

}  // namespace game
