#pragma once
// The short banner at the start of a boss level: it plays its intro animation
// "BossLevelStartContent", stays 0.5 s, fades out in 0.3 s and hides 0.3 s later. Hiding early
// stops the sequence and the animation.
#include "ui/BasePanel.h"

namespace engine {
class Engine;
}

namespace game {

class BossLevelStartPanel : public BasePanel {
 public:
  static constexpr const char* PREFAB = "Prefabs/UI/Panel/BossLevelStartPanel";
  static constexpr const char* ANIMATION = "BossLevelStartContent";
  static constexpr double ANIMATION_SECONDS = 0.8;
  static constexpr double HOLD_SECONDS = 0.5;
  static constexpr double FADE_SECONDS = 0.3;
  static constexpr double AFTER_FADE_SECONDS = 0.3;
  static void RegisterPrefab(engine::Engine& engine);

  void Awake() override;
  void Show();
  void Hide() override;

 private:
  engine::Routine Play();
};

}  // namespace game
