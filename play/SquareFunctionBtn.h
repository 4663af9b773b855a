#pragma once
// One button of the in-game function bar: a locked face with "Lv.{0}", or the function picture
// with the stock badge (or the add sign when the stock is empty). A press runs the add action when
// the stock is 0 or less and the use action otherwise. Redraws on every stock change of its kind.
#include <functional>

#include "economy/FunctionType.h"
#include "engine/Component.h"
#include "engine/EventHub.h"
#include "engine/Math.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class SquareFunctionBtn : public engine::Behaviour {
 public:
  using TypeCallback = std::function<void(FunctionType)>;
  static constexpr float kSize = 112;
  static constexpr const char* LOCKED_TERM = "Common/Level/Locked";

  // A button node named after the picture of its kind ("SmashBtn") under parent.
  static SquareFunctionBtn* Create(engine::Node* parent, FunctionType type, engine::Vec2 at);

  void Awake() override;
  void Update(float dt) override;

  void SetUnLockedStatus(bool isUnlocked, int unlockLevel = 1);
  void SetClickable(bool isCanClick);
  void UpdateButtonStatus();
  void UpdateStateUI(int amount);
  void SetClickAddCallback(TypeCallback callback) { _clickAddCallback = std::move(callback); }
  void SetClickUseCallback(TypeCallback callback) { _clickUseCallback = std::move(callback); }
  // Starts the cooldown when cdDuration > 0: not pressable until the mask has emptied.
  void DoCDCountdown();

  FunctionType Type() const { return functionType; }
  bool IsUnlocked() const { return _isUnlocked; }
  int UnlockLevel() const { return _unlockLevel; }
  bool IsPressable() const;
  engine::Button* GetButton() const { return _button; }

  FunctionType functionType = FunctionType::None;
  float cdDuration = 0;

 private:
  void Click();

  int _unlockLevel = 1;
  bool _isUnlocked = true;
  bool _isCanClick = true;
  float _cdLeft = 0;
  TypeCallback _clickAddCallback;
  TypeCallback _clickUseCallback;
  engine::Subscription _amountListener;  // ends with the button
  engine::Button* _button = nullptr;
  engine::Node* _lockedFace = nullptr;
  engine::Node* _unlockedFace = nullptr;
  engine::Text* _lockedText = nullptr;
  engine::Node* _amountBadge = nullptr;
  engine::Text* _amountText = nullptr;
  engine::Node* _addSign = nullptr;
  engine::Image* _cdMask = nullptr;
};

}  // namespace game
