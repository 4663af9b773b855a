#pragma once
// A stage chest on the home screen: the chest button (LevelChestBtn or StarChestBtn), the
// progress "current/threshold" with its slider, locked while below the threshold and breathing
// once it is reached. A press opens the chest: two rewards are drawn, the reward dialog opens
// with them, and the chest is recorded as opened at once.
#include <functional>
#include <vector>

#include "economy/RewardInfo.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "features/StageChestConstants.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class StageChestBar : public engine::Behaviour {
 public:
  using RewardCallback = std::function<void(const std::vector<RewardInfo>&)>;
  static StageChestBar* Create(engine::Node* parent, StageChestType type, engine::Vec2 at);

  void Awake() override;
  void SetRewardCallback(RewardCallback callback) { _rewardCallback = std::move(callback); }
  // The doubled take's multiple, and how many chest videos a day keep it (-1: no limit).
  void SetRewardMultiple(int multiple, int dailyVideoLimit);
  void UpdateProgress();
  StageChestType Type() const { return _stageChestType; }
  int CurrentValue() const { return _currentValue; }
  int ConditionValue() const { return _conditionValue; }

 private:
  void Click();
  int CurrentMultiple() const;

  StageChestType _stageChestType = StageChestType::Level;
  int _currentValue = 0;
  int _conditionValue = 0;
  int _rewardMultiple = 2;
  int _dailyVideoLimit = -1;
  RewardCallback _rewardCallback;
  engine::Button* _button = nullptr;
  engine::Text* _progressText = nullptr;
  engine::Image* _fill = nullptr;
  engine::TweenPtr _breathe;
};

}  // namespace game
