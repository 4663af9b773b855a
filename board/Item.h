#pragma once
// One piece of goods in a slot of a container layer: its picture, touch area and short moves.
#include <functional>

#include "board/BoardTypes.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ContainerLayer;
class BaseContainer;

class Item : public engine::Behaviour {
 public:
  static constexpr const char* kCompletePlaced = "CompletePlaced";
  static constexpr float kSize = 0.95f;  // world size of a goods picture

  void Awake() override;

  void Init(ContainerLayer* layer, int index, int itemId);
  void SetBelongContainerLayer(ContainerLayer* layer);
  void SetFront(bool isFront);
  void SetLight(bool isLight);
  void ChangeItemId(int itemId);
  void SetStatus(ItemStatus status);
  bool IsIdle() const { return _status == ItemStatus::Idle; }
  bool IsCanTouch() const;
  void ResetAll();
  void KillAllTween();

  void BePickUp();
  void Placed(BaseContainer* container);
  void BackToLastPlacedPosition();
  void MoveToNewPosition(engine::Vec2 newLocalPosition, std::function<void()> completeCallback,
                         bool isBackToFront = false);
  void BeCollect(bool isCenter);
  // Flies to a world point (a function or booster takes the item); ignored while already flying.
  // parent, when given, takes the item first. With isNeedVacillate the flight starts with a short
  // sway after `delay`. Back to Idle at the end unless collected meanwhile, then the callback.
  void MoveToScreenCenter(engine::Node* parent, engine::Vec3 centerPosition, bool isNeedVacillate, float delay,
                          std::function<void()> completeCallback);
  void PlayCompletePlaced();

  int Index() const { return _index; }
  void SetIndex(int index) { _index = index; }
  int ItemId() const { return _itemId; }
  ItemStatus Status() const { return _status; }
  ContainerLayer* BelongContainerLayer() const { return _belongContainerLayer.Get(); }
  engine::Vec3 LastPlacedLocalPosition() const { return _lastPlacedLocalPosition; }
  engine::Vec3 CenterPointPosition() const;

 private:
  void InitModel();
  // Resting items draw with their shadow; moving ones above everything, without it.
  void UpdateDrawOrder();
  // Lifted goods draw above everything and leave their shadows behind.
  void SetDragging(bool lifted);
  // The look between the back layer's (0: smaller, shaded) and the front's (1).
  void ShowDepth(float front);

  int _index = 0;
  int _itemId = 0;
  ItemStatus _status = ItemStatus::Init;
  engine::Ref<ContainerLayer> _belongContainerLayer;
  engine::Vec3 _lastPlacedLocalPosition{};
  bool _isFront = false;
  engine::SpriteRenderer* _picture = nullptr;
  engine::SpriteRenderer* _shadowPicture = nullptr;
  engine::SpriteRenderer* _bottomShadow = nullptr;
  engine::Node* _centerPoint = nullptr;
  engine::BoxCollider* _boxCollider = nullptr;
  engine::Animator* _animator = nullptr;
};

}  // namespace game
