/*
 * Turns the first touch into play: it starts an idle game, drags goods between shelves and reports
 * a tap on a locked shelf to the board. Update filters the touch by dialogs, game state and level
 * status, converts it to world coordinates and passes it on by phase. The beginning of a touch
 * picks the item or locked shelf, movement keeps the item following and refreshes the shelf under
 * the finger, and the release uses that last shelf for the drop. These steps share the drag
 * fields, which are cleared at both ends of a touch.
 */
#include "board/InputManager.h"

#include <cmath>

#include "board/BaseContainer.h"
#include "board/BoardScreen.h"
#include "board/ContainerLayer.h"
#include "board/GameConfigs.h"
#include "board/GameLevelManager.h"
#include "board/GoodsSortLevel.h"
#include "board/Item.h"
#include "board/PlayFlow.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Physics.h"

namespace game {

using engine::Vec2;

namespace {

// One step of a critically damped spring. The caller keeps velocity between frames, which makes
// the motion smooth. From 0 towards 10 at rest, with smoothTime 0.1 and dt 0.05, omega is 20, x is
// 1 and decay about 0.368, so the result is about 2.63.
float DampTowards1(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps the division below away from zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // On the way from 0 to 10 a result of 11 is set back to 10. As output is replaced first, the
  // velocity becomes zero; the dt test avoids dividing by zero.
  if ((target - current > 0) == (output > target)) {  // never overshoot
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0;
  }
  return output;
}

// Finds the T under the first touch. The component must sit on the same node as the collider that
// was hit; no camera, touch, hit or matching tag gives null.
template <class T>
T* HitOwner(engine::Engine& engine, const char* group) {
  const engine::Camera* camera = engine::Camera::Main(engine);
  if (camera == nullptr || engine.input.TouchCount() == 0) return nullptr;
  auto hit = engine::Physics::Raycast(*camera, engine.input.GetTouch(0).position, group, InputManager::kRayLength);
  if (!hit || hit->collider->Tag() != group) return nullptr;
  return hit->collider->GetNode().GetComponent<T>();
}

}  // namespace

// The axes are damped separately, so one can reach its target and stop while the other is still
// moving.
Vec2 DampTowards(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float dt) {
  return {DampTowards1(current.x, target.x, velocity.x, smoothTime, dt),
          DampTowards1(current.y, target.y, velocity.y, smoothTime, dt)};
}

Item* InputManager::GetTouchItem() const { return HitOwner<Item>(GetEngine(), kItemGroup); }
BaseContainer* InputManager::GetTouchContainer() const { return HitOwner<BaseContainer>(GetEngine(), kContainerGroup); }

Item* InputManager::DragItem() const {
  Item* item = _dragItem.Get();
  // A held item taken by a merge is no longer in the hand: the hold ends without a drop.
  return item != nullptr && item->Status() != ItemStatus::Collected ? item : nullptr;
}

// Only forgets the held item and does not put it back, so OnTouchEnded places or returns the item
// before calling this.
void InputManager::Reset() {
  engine::LogInfo("Mouse Reset");
  _dragItem = {};
  _touchContainer = {};
  _offset = {};
  _dragPosition = {};
  _velocity = {};
  _guideEndContainer = {};
  _touchDownVideoContainer = {};
  _isMouseDown = false;
  _isDrageItem = false;
}

void InputManager::Update(float dt) {
  engine::Engine& engine = GetEngine();
  GameLevelManager* levels = GameLevelManager::Instance();
  PlayFlow* flow = levels->GetPlayFlow();
  if (flow == nullptr) return;
  if (BoardScreen* screen = levels->GetBoardScreen(); screen != nullptr && screen->IsAnyDialogOpen()) return;
  if (engine.input.TouchCount() == 0) return;
  const engine::Touch& touch = engine.input.GetTouch(0);

  // The state is read again below, so the touch that starts the game can also pick up an item in
  // the same frame. A touch on a selected UI element does not start it.
  if (flow->Status() == GameStatus::Idle && touch.phase == engine::TouchPhase::Began &&
      (!engine.ui.IsPointerOverUI() || engine.ui.SelectedElement() == nullptr))
    flow->CheckAndStartGame();

  GoodsSortLevel* board = levels->CurrentLevelModel();
  // The touch handlers use the current board without a null check and depend on this test.
  if (!flow->IsPlaying() || board == nullptr || !board->IsNormalStatus()) return;
  const engine::Camera* camera = engine::Camera::Main(engine);
  if (camera == nullptr) return;
  const Vec2 finger = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0}).XY();

  switch (touch.phase) {
    case engine::TouchPhase::Began: OnTouchBegan(finger); break;
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
      // A touch whose beginning was not handled, for example because a dialog was open, is ignored
      // until a new one begins.
      if (_isMouseDown) OnTouchMoved(finger, dt);
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:  // a cancelled touch ends like a release
      if (_isMouseDown) OnTouchEnded();
      break;
  }
}

void InputManager::OnTouchBegan(Vec2 finger) {
  // Nothing of an earlier touch (or an earlier board) carries over.
  Reset();
  _isMouseDown = true;
  GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
  // The first touch may start the level while a function's shower still runs: no goods are taken
  // until it ends (a refresh would deal the dragged goods a second place).
  if (board->IsFunctionRunning()) return;
  Item* item = GetTouchItem();
  if (item != nullptr && item->IsCanTouch()) {
    // A running level guide allows only its demonstrated move.
    const PlayFlow* flow = GameLevelManager::Instance()->GetPlayFlow();
    if (const GuideStep* step = flow != nullptr ? flow->CurrentGuideStep() : nullptr) {
      // Kept until the release, where a drop on any other shelf sends the item back. When empty,
      // it sets no limit.
      _guideEndContainer = board->GetContainerByIndex(step->guideEndContainerIndex);
      // If either index is -1 the step does not prescribe a starting item, and any touchable one
      // may be taken.
      if (step->guideStartContainerIndex != -1 && step->guideStartItemIndex != -1) {
        BaseContainer* start = board->GetContainerByIndex(step->guideStartContainerIndex);
        ContainerLayer* front = start != nullptr ? start->FirstContainerLayer() : nullptr;
        if (front == nullptr || front->GetItemByIndex(step->guideStartItemIndex) != item) return;
      }
    }
    item->BePickUp();
    _dragItem = item;
    _dragPosition = item->GetNode().Position().XY();
    // Keeps the grip where the finger landed: an item at (2, 3) touched at (1.5, 3.2) gives (0.5,
    // -0.2), so it does not jump to centre itself under the finger.
    _offset = _dragPosition - finger;
    _velocity = {};
    _isDrageItem = true;
    return;
  }
  // Reached only when no touchable item was hit. The locked shelf is just remembered here; the
  // release decides whether it was a tap.
  BaseContainer* container = GetTouchContainer();
  if (container != nullptr && !container->IsUnlocked()) _touchDownVideoContainer = container;
}

void InputManager::OnTouchMoved(Vec2 finger, float dt) {
  if (Item* item = DragItem()) {
    // Smoothed from where the drag left it, not from the node: a moving shelf carries its goods,
    // and a held item must not drift with it.
    engine::Node& node = item->GetNode();
    _dragPosition = DampTowards(_dragPosition, finger + _offset, _velocity, GameConfigs::MOVE_SMOOTHING, dt);
    node.SetPosition({_dragPosition.x, _dragPosition.y, node.Position().z});
  }
  BaseContainer* container = GetTouchContainer();
  // Worked out again on each move, so leaving a shelf clears the target and a release there
  // returns the item.
  _touchContainer = container != nullptr && container->Type() != ContainerType::OneSlot && container->IsCanPlaced()
                        ? container
                        : nullptr;
}

void InputManager::OnTouchEnded() {
  _isDrageItem = false;
  Item* item = DragItem();
  GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
  BaseContainer* target = _touchContainer.Get();
  // The shelf is asked again, because it may have filled or changed since the last move.
  if (target != nullptr && target->IsCanPlaced() && item != nullptr &&
      (!_guideEndContainer || _guideEndContainer == target)) {
    // Layer and slot are read before Placed, which gives the item new ones.
    ContainerLayer* fromLayer = item->BelongContainerLayer();
    const int fromSlot = item->Index();
    // A count of 1 means the dragged item was the last of its layer. The row behind then comes
    // forward, so the drag is not recorded for recall.
    const bool emptiesSource = fromLayer != nullptr && fromLayer->IdleItems().size() == 1;
    item->Placed(target);
    if (fromLayer != nullptr && !emptiesSource)
      board->RecordDrag(item, fromLayer, fromSlot);
    else
      board->ForgetDrag(RecallBlock::RowCameForward);
    board->CheckGuide();
  } else if (item != nullptr) {
    item->BackToLastPlacedPosition();
  }
  // Counts as a tap only if the finger is released over the same locked shelf it first touched.
  if (BaseContainer* video = _touchDownVideoContainer.Get(); video != nullptr && GetTouchContainer() == video)
    board->UnlockContainerByVideo(video);
  Reset();
}

}  // namespace game
