#pragma once
// One booster of the level-start selector, its name under it: locked ("Lv.N") below its unlock level; otherwise its
// picture with exactly one badge while not selected (Free while a free use is left, else the
// paid stock, else the add sign) or the selected mark. A press flips the selection when the
// booster is owned, else asks for the top-up. Redrawn on every stock change of its type.
#include <functional>

#include "content/BoosterType.h"
#include "engine/Component.h"
#include "engine/EventHub.h"

namespace engine {
class Button;
class Engine;
}  // namespace engine

namespace game {

class SlicedImage;

class BoosterItem : public engine::Behaviour {
 public:
  using TypeCallback = std::function<void(BoosterType)>;
  static constexpr const char* PREFAB = "BoosterItemBar/Prefabs/BoosterItem";
  static constexpr float NAME_BELOW = 114;  // the booster's name stands this far under the item's centre
  static void RegisterPrefab(engine::Engine& engine);

  void Awake() override;
  // Names the item's button after the booster ("RemoveItemsBtn") so a press can reach it.
  void Init(BoosterType boosterType, int currentLevel);
  void UpdateCurrentLevel(int currentLevel);
  void SetSelected(bool isSelected);
  void UpdateStateUI();
  void SetAddCallback(TypeCallback callback) { _addCallback = std::move(callback); }
  void SetSelectCallback(TypeCallback callback) { _selectCallback = std::move(callback); }

  BoosterType Type() const { return _boosterType; }
  bool IsUnlocked() const { return _isUnlocked; }
  bool IsSelected() const { return _isSelected; }

 private:
  void Click();
  void Show(const char* part, bool shown);

  BoosterType _boosterType = BoosterType::None;
  int _unlockLevel = 1;
  bool _isUnlocked = false;
  bool _isSelected = false;
  TypeCallback _addCallback;
  TypeCallback _selectCallback;
  engine::Button* _button = nullptr;
  SlicedImage* _background = nullptr;
  engine::Subscription _amountListener;
};

}  // namespace game
