#pragma once
// Reads touch 0 once per frame: picks a front item, drags it with a short smoothing lag, and drops
// it into the nearest free slot of the container under the finger (or sends it back).
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"

namespace game {

class BaseContainer;
class Item;

// One step of critically damped smoothing towards target; velocity carries between frames.
engine::Vec2 DampTowards(engine::Vec2 current, engine::Vec2 target, engine::Vec2& velocity, float smoothTime, float dt);

class InputManager : public engine::SceneSingleton<InputManager, false> {
 public:
  static constexpr const char* kItemGroup = "Item";
  static constexpr const char* kContainerGroup = "Container";
  static constexpr float kRayLength = 100;

  void Update(float dt) override;

  Item* GetTouchItem() const;
  BaseContainer* GetTouchContainer() const;
  void Reset();

  Item* DragItem() const;
  BaseContainer* TouchContainer() const { return _touchContainer.Get(); }

 private:
  void OnTouchBegan(engine::Vec2 finger);
  void OnTouchMoved(engine::Vec2 finger, float dt);
  void OnTouchEnded();

  // The goods and shelves the finger works with live on the board, not under this node.
  engine::Ref<Item> _dragItem;
  engine::Ref<BaseContainer> _touchContainer;
  engine::Vec2 _offset;
  engine::Vec2 _dragPosition;  // world position of the held item
  engine::Vec2 _velocity;
  engine::Ref<BaseContainer> _guideEndContainer;
  engine::Ref<BaseContainer> _touchDownVideoContainer;
  bool _isMouseDown = false;
  bool _isDrageItem = false;
};

}  // namespace game
