/*
 * Declares a panel that is opened through Show with the losses and a fail reason, and left through
 * one of two optional callbacks set by its owner.
 */
#pragma once
// The screen after giving up: why the level was lost, what was lost, RestartBtn (try again) and
// CloseBtn (home).
#include <vector>

#include "board/PlayFlow.h"
#include "dialogs/FailLoseItemType.h"
#include "ui/BasePanel.h"

namespace engine {
class Engine;
}

namespace game {

class LevelFailedPanel : public BasePanel {
 public:
  static constexpr const char* PREFAB = "Prefabs/UI/Panel/LevelFailedPanel";
  static constexpr float POP_PEAK = 1.2f;
  static constexpr double POP_GROW = 0.4;
  static constexpr double TITLE_SETTLE = 0.2;
  static constexpr double POP_SETTLE = 0.1;
  // Each wait counts from the start of the previous pop, not its end, and is shorter than that
  // pop, so neighbouring pops overlap.
  static constexpr double CONTENT_AFTER = 0.4;
  static constexpr double RESTART_AFTER = 0.2;
  static constexpr double CLOSE_AFTER = 0.3;
  static void RegisterPrefab(engine::Engine& engine);

  void Awake() override;
  void Show(const std::vector<FailLoseItemInfo>& loseItems, LevelFailReason reason);
  // Returns null for a reason without a text, which Show takes as the sign to hide the reason
  // strip.
  static const char* ReasonTerm(LevelFailReason reason);
  void Hide() override;
  void SetRestartCallback(Callback callback) { _restartCallback = std::move(callback); }
  void SetCloseCallback(Callback callback) { _closeCallback = std::move(callback); }

 private:
  engine::Routine Reveal();
  Callback _restartCallback;
  Callback _closeCallback;
};

}  // namespace game
