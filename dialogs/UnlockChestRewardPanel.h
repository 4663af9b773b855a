#pragma once
// The chest reward dialog: the chest opens, its rewards rise out of it, then TakeBtn hands them
// to the callback as drawn and DoubleTakeBtn, after a watched video, with each count times the
// multiple; CloseBtn hands them over as drawn. It hands them over once at most and closes.
#include <functional>
#include <vector>

#include "economy/RewardInfo.h"
#include "engine/Routine.h"
#include "ui/BasePanel.h"

namespace engine {
class Engine;
}

namespace game {

class UnlockChestRewardPanel : public BasePanel {
 public:
  static constexpr const char* PANEL_NAME = "Panel/UnlockChestRewardPanel";
  static constexpr const char* PREFAB = "Prefabs/UI/Panel/UnlockChestRewardPanel";
  static constexpr double OPEN_SECONDS = 0.6;
  static constexpr double RISE_SECONDS = 0.5;
  using RewardCallback = std::function<void(const std::vector<RewardInfo>&)>;
  static void RegisterPrefab(engine::Engine& engine);

  // Created through the scene's panel manager and shown with the drawn rewards.
  static UnlockChestRewardPanel* ShowByPanel(std::vector<RewardInfo> rewards, int rewardMultiple,
                                             RewardCallback callback);

  void Awake() override;
  void Show(std::vector<RewardInfo> rewards, int rewardMultiple, RewardCallback callback);

 private:
  engine::Routine Reveal();
  void Take(bool isMultiple);
  void ClickDoubleTake();

  std::vector<RewardInfo> _rewards;
  int _rewardMultiple = 2;
  RewardCallback _callback;
  bool _isTaken = false;
  engine::Button* _takeButton = nullptr;
  engine::Button* _doubleTakeButton = nullptr;
};

}  // namespace game
