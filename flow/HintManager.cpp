/*
 * Turns a hint request into a background search, then into three markers that follow the hinted
 * item. RequestHint starts the search, and Update counts its frames and passes the result to
 * Answer, which checks the move against the live board before showing it. After that Update either
 * moves the markers through Place or hides them. _shown is set while a hint is on screen, while
 * _lastHint outlives it until Reset. Awake must run before anything that reaches Hide, which uses
 * the marker nodes unchecked.
 */
#include "flow/HintManager.h"

#include <cmath>

#include "board/BaseContainer.h"
#include "board/GameConfigs.h"
#include "board/ContainerLayer.h"
#include "board/GameLevelManager.h"
#include "board/GoodsSortLevel.h"
#include "board/Item.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "flow/GlobalToastManager.h"

namespace game {

namespace {
constexpr int kMarkerOrder = 2500;  // above resting goods, under a lifted one
constexpr float kArrowRise = 1.1f;  // above the target shelf's centre
}  // namespace

void HintManager::Awake() {
  engine::World& world = GetEngine().world;
  outline_ = world.CreateNode("HintOutline", &GetNode());
  auto* ring = outline_->AddComponent<engine::SpriteRenderer>("Textures/UI/RoundBox", engine::Vec2{1.15f, 1.15f});
  ring->tint = {1, 0.9f, 0.2f, 0.75f};
  ring->sortingOrder = GameConfigs::ITEM_ORDER_AT_REST - 3;  // behind the item and its shadows
  line_ = world.CreateNode("HintLine", &GetNode());
  // No size is given here because Place sets the bar's length anew each time.
  auto* bar = line_->AddComponent<engine::SpriteRenderer>("Textures/Board/Bar");
  bar->tint = {1, 0.9f, 0.2f, 0.55f};
  bar->sortingOrder = kMarkerOrder;
  arrow_ = world.CreateNode("HintArrow", &GetNode());
  auto* pointer = arrow_->AddComponent<engine::SpriteRenderer>("Textures/UI/Pointer", engine::Vec2{0.8f, 0.8f});
  pointer->sortingOrder = kMarkerOrder + 1;
  // Comes last because it switches off all three nodes made above.
  Hide();
}

// Blocks until a running worker has finished, so no search outlives the manager.
void HintManager::OnDestroy() { _search.Cancel(); }

// A dropped request never calls its done, so a caller must not wait for it.
void HintManager::RequestHint(std::function<void(bool)> done) {
  GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
  if (board == nullptr || _search.IsRunning()) return;
  Hide();
  _done = std::move(done);
  _search.Start(*board);
}

// A pending done is discarded without being called.
void HintManager::Reset() {
  _search.Cancel();
  _search.ForgetLine();
  _done = {};
  _lastHint.reset();
  Hide();
}

void HintManager::Update(float) {
  if (_search.IsRunning()) {
    _search.CountFrame();
    // The answer is taken by frame count, not by readiness: the sixth Update that finds the search
    // running takes it, waiting for the worker if need be.
    if (_search.FramesWaited() >= HintSearch::kAnswerFrames) Answer(_search.TakeResult());
    return;
  }
  if (!_shown) return;
  Item* item = HintedItem();
  GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
  BaseContainer* target = board != nullptr ? board->GetContainerByLayoutIndex(_shown->toIndex) : nullptr;
  // The status test may use board freely: a target that is not null proves there is a level.
  if (item == nullptr || target == nullptr || !board->IsNormalStatus() || !target->IsCanPlaced()) {
    Hide();
    return;
  }
  Place(*item);
}

void HintManager::Answer(std::optional<HintMove> move) {
  // Moved out first, so a done that requests the next hint can store its own callback without it
  // being lost.
  auto done = std::exchange(_done, {});
  GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
  if (!move) {
    GlobalToastManager::Instance()->ShowToast(NO_WINNING_MOVE);
    if (done) done(false);
    return;
  }
  // The board may have moved on during the search: a hint that no longer fits is dropped unpaid.
  BaseContainer* from = board != nullptr ? board->GetContainerByLayoutIndex(move->fromIndex) : nullptr;
  ContainerLayer* front = from != nullptr ? from->FirstContainerLayer() : nullptr;
  Item* item = front != nullptr ? front->GetItemByIndex(move->fromSlot) : nullptr;
  if (item == nullptr || !item->IsCanTouch() || !board->IsNormalStatus()) {
    engine::LogInfo("HintManager: the board changed during the search; no hint");
    if (done) done(false);
    return;
  }
  engine::LogInfo("HintManager: hint {}:{} -> {}", move->fromIndex, move->fromSlot, move->toIndex);
  _lastHint = _shown = move;
  // Kept as a handle, so HintedItem looks the node up afresh and takes a missing one as the end of
  // the hint.
  _item = item->GetHandle();
  outline_->SetActive(true);
  arrow_->SetActive(true);
  line_->SetActive(true);
  auto& tweens = GetEngine().tweens;
  // Hide can stop an earlier pulse halfway, so the scale goes back to 1 before the endless swing
  // between 1 and 1.2 starts.
  tweens.KillTweensOf(outline_);
  outline_->SetLocalScale(1);
  tweens.Scale(outline_, 1.2f, kPulseDuration)->SetLoops(-1, engine::LoopType::Yoyo);
  Place(*item);
  if (done) done(true);
}

Item* HintManager::HintedItem() const {
  engine::Node* node = GetEngine().world.Get(_item);
  Item* item = node != nullptr ? node->GetComponent<Item>() : nullptr;
  if (item == nullptr || !_shown || item->Status() != ItemStatus::Idle) return nullptr;
  // Still in the slot the hint names.
  const ContainerLayer* layer = item->BelongContainerLayer();
  const BaseContainer* container = layer != nullptr ? layer->BelongContainer() : nullptr;
  if (container == nullptr || container->Index() != _shown->fromIndex || layer != container->FirstContainerLayer() ||
      item->Index() != _shown->fromSlot)
    return nullptr;
  return item;
}

// Reads _shown, so Answer sets it before calling. With the item at (0, 0) and the target shelf at
// (3, 2.9), the arrow stands at (3, 4), and the bar is centred on (1.5, 2), 5 long and turned by
// about 53 degrees.
void HintManager::Place(const Item& item) {
  const GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
  const BaseContainer* target = board->GetContainerByLayoutIndex(_shown->toIndex);
  const engine::Vec3 from = item.GetNode().Position();
  const engine::Vec3 to = target->GetNode().Position() + engine::Vec3{0, kArrowRise, 0};
  outline_->SetPosition({from.x, from.y, from.z + 0.01f});
  arrow_->SetPosition({to.x, to.y, from.z - 0.1f});
  const float dx = to.x - from.x, dy = to.y - from.y;
  line_->SetPosition({(from.x + to.x) / 2, (from.y + to.y) / 2, from.z - 0.05f});
  line_->SetLocalRotation(std::atan2(dy, dx) * 180.0f / 3.14159265f);
  line_->GetComponent<engine::SpriteRenderer>()->size = {std::hypot(dx, dy), 0.12f};
}

bool HintManager::IsShowing() const { return _shown.has_value(); }

// May be called with nothing shown; a running search and its done are left alone.
void HintManager::Hide() {
  _shown.reset();
  _item = {};
  GetEngine().tweens.KillTweensOf(outline_);
  outline_->SetActive(false);
  arrow_->SetActive(false);
  line_->SetActive(false);
}

}  // namespace game
