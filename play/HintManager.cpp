/*
 * Carries one hint from request to markers on the board. A request waits until the board stands
 * still, then the search runs while Update polls it, and the answer is checked against the live
 * board before the outline, arrow and line appear. After that, Update re-checks the hinted item
 * and its target shelf each frame and hides the markers once either no longer fits.
 * _waitingForBoard, a running _search and _shown tell Update which stage it is in. An answer that
 * misses the board sends the request back to the waiting stage once, with its callback kept in
 * _done.
 */
#include "play/HintManager.h"

#include <cmath>

#include "board/BaseContainer.h"
#include "board/ContainerLayer.h"
#include "board/GameConfigs.h"
#include "board/GameLevelManager.h"
#include "board/GoodsSortLevel.h"
#include "board/Item.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "ui/GlobalToastManager.h"

namespace game {

namespace {
constexpr int kMarkerOrder = 2500;  // above resting goods, under a lifted one
constexpr float kArrowRise = 1.1f;  // above the target shelf's centre
}  // namespace

void HintManager::Awake() {
  engine::World& world = GetEngine().world;
  _outline = world.CreateNode("HintOutline", &GetNode());
  auto* ring = _outline->AddComponent<engine::SpriteRenderer>("Textures/UI/RoundBox", engine::Vec2{1.15f, 1.15f});
  ring->tint = {1, 0.9f, 0.2f, 0.75f};
  ring->sortingOrder = GameConfigs::ITEM_ORDER_AT_REST - 3;  // behind the item and its shadows
  _line = world.CreateNode("HintLine", &GetNode());
  auto* bar = _line->AddComponent<engine::SpriteRenderer>("Textures/Board/Bar");
  bar->tint = {1, 0.9f, 0.2f, 0.55f};
  bar->sortingOrder = kMarkerOrder;
  _arrow = world.CreateNode("HintArrow", &GetNode());
  auto* pointer = _arrow->AddComponent<engine::SpriteRenderer>("Textures/UI/Pointer", engine::Vec2{0.8f, 0.8f});
  pointer->sortingOrder = kMarkerOrder + 1;
  // Hide() uses all three marker nodes, so it can run only after they exist; from here on they are
  // switched on and off, never created again.
  Hide();
  GameLevelManager::Instance()->SetShuffleJudge(this);
}

// The level manager may already be gone at teardown, hence TryInstance, and the judge is cleared
// only if it is still this one, so a successor's registration survives.
void HintManager::OnDestroy() {
  _search.Cancel();
  if (GameLevelManager* levels = GameLevelManager::TryInstance();
      levels != nullptr && levels->GetShuffleJudge() == this)
    levels->SetShuffleJudge(nullptr);
}

// An empty proved line leaves the line kept from the last search untouched.
size_t HintManager::Choice() {
  const size_t deal = _shuffleProver.Choice();
  if (HintLine line = _shuffleProver.ProvedLine(); !line.empty()) _search.KeepLine(std::move(line));
  return deal;
}

// A dropped request returns without ever calling its done, so a caller cannot count on one
// callback per call.
void HintManager::RequestHint(std::function<void(bool)> done) {
  if (GameLevelManager::Instance()->CurrentLevelModel() == nullptr || IsSearching()) return;
  Hide();
  _done = std::move(done);
  _retried = false;
  _waitingForBoard = true;  // the search starts on the first frame the board stands still
  if (CanStartSearch()) StartSearch();
}

// Drops a pending request silently: _done is cleared, not called.
void HintManager::Reset() {
  _search.Cancel();
  _search.ForgetLine();
  _done = {};
  _waitingForBoard = false;
  _lastHint.reset();
  Hide();
}

bool HintManager::CanStartSearch() const {
  const GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
  return board != nullptr && board->CanUseFunction() && !board->IsAnythingInFlight();
}

// Needs a non-null board, which CanStartSearch has checked. Both the time and the frame are noted
// because TakeAnswer measures by one or the other, depending on how the engine steps.
void HintManager::StartSearch() {
  _waitingForBoard = false;
  _searchStarted = GetEngine().time.realTime;
  _searchFrame = GetEngine().time.frameCount;
  _search.Start(*GameLevelManager::Instance()->CurrentLevelModel());
}

void HintManager::Update(float) {
  if (_waitingForBoard) {
    const GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
    if (board == nullptr) {
      _waitingForBoard = false;
      // The callback is taken out of _done before it runs, so a new request made inside it is not
      // wiped afterwards.
      if (auto done = std::exchange(_done, {})) done(false);
    } else if (CanStartSearch()) {
      StartSearch();
    }
    return;
  }
  if (_search.IsRunning()) {
    TakeAnswer();
    // A still screen lets the window sleep between frames; work queued for the next frame keeps
    // it stepping often enough to take the answer in time.
    if (_search.IsRunning()) GetEngine().CallNextFrame([] {});
    return;
  }
  if (!_shown) return;
  Item* item = HintedItem();
  GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
  BaseContainer* target = board != nullptr ? board->GetContainerByLayoutIndex(_shown->toIndex) : nullptr;
  // A non-null target implies a non-null board, so the order of these tests matters.
  if (item == nullptr || target == nullptr || !board->IsNormalStatus() || !target->IsCanPlaced()) {
    Hide();
    return;
  }
  Place(*item);
}

// With fixed steps a search started on frame 100 is taken from frame 101 on, and TakeResult blocks
// until the worker is done. By the real clock a finished answer comes first; only from 0.2 seconds
// on is a partial one accepted.
void HintManager::TakeAnswer() {
  if (!GetEngine().time.realTimeFrames) {
    // Steps of a set length: the whole answer, always on the same frame.
    if (GetEngine().time.frameCount >= _searchFrame + HintSearch::kAnswerFrames) Answer(_search.TakeResult());
  } else if (_search.IsReady()) {
    Answer(_search.TakeResult());
  } else if (GetEngine().time.realTime - _searchStarted >= HintSearch::kLongestWait) {
    // Too long to wait in a running game: the best answer so far, else the search goes on.
    if (std::optional<HintAnswer> best = _search.TakeBestSoFar()) {
      engine::LogInfo("HintManager: the search ran out of time; showing its best answer so far");
      Answer(*best);
    }
  }
}

// Settles the request with done(true) or done(false), or puts the callback back for the single
// retry.
void HintManager::Answer(const HintAnswer& answer) {
  auto done = std::exchange(_done, {});
  if (answer.kind == HintKind::NoWin) {
    GlobalToastManager::Instance()->ShowToast(NO_WINNING_MOVE);
    if (done) done(false);
    return;
  }
  // The answer is checked against the board as it stands: the player may have moved meanwhile.
  GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
  const std::optional<HintMove>& move = answer.move;
  BaseContainer* from = board != nullptr && move ? board->GetContainerByLayoutIndex(move->fromIndex) : nullptr;
  BaseContainer* to = from != nullptr ? board->GetContainerByLayoutIndex(move->toIndex) : nullptr;
  ContainerLayer* front = from != nullptr ? from->FirstContainerLayer() : nullptr;
  Item* item = front != nullptr ? front->GetItemByIndex(move->fromSlot) : nullptr;
  // The goods id is compared as well as the slot, since another item may have moved into that slot
  // during the search.
  if (item == nullptr || answer.line.empty() || item->ItemId() != answer.line.front().goods || !item->IsCanTouch() ||
      to == nullptr || !to->IsCanPlaced() || !board->IsNormalStatus()) {
    // Once more on the board as it now stands; a second miss gives up unpaid.
    engine::LogInfo("HintManager: the board changed during the search{}", _retried ? "; no hint" : "; searching again");
    if (!_retried) {
      _retried = true;
      _done = std::move(done);
      _waitingForBoard = true;
    } else if (done) {
      done(false);
    }
    return;
  }
  engine::LogInfo("HintManager: hint {}:{} -> {} ({})", move->fromIndex, move->fromSlot, move->toIndex,
                  answer.kind == HintKind::Win ? "wins" : "suggestion");
  _lastHint = Shown{*move, answer.kind, GetEngine().time.frameCount};
  // Place reads _shown, so it must be set before the call below.
  _shown = move;
  _item = item->GetHandle();
  _outline->SetActive(true);
  _arrow->SetActive(true);
  _line->SetActive(true);
  auto& tweens = GetEngine().tweens;
  // Hide stops the pulse at whatever scale it had reached, so the scale goes back to 1 first;
  // otherwise the next pulse would not run between 1 and 1.2.
  tweens.KillTweensOf(_outline);
  _outline->SetLocalScale(1);
  tweens.Scale(_outline, 1.2f, kPulseDuration)->SetLoops(-1, engine::LoopType::Yoyo);
  Place(*item);
  GlobalToastManager::Instance()->ShowToast(answer.kind == HintKind::Win ? WINNING_MOVE : SUGGESTED_MOVE);
  if (done) done(true);
}

// Looks the item up by handle each time, so a node that is gone gives null instead of a dangling
// pointer. An item that is not idle, such as a lifted one, also counts as gone.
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

// Needs _shown set and its target shelf on the board; both callers check this first.
void HintManager::Place(const Item& item) {
  const GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
  const BaseContainer* target = board->GetContainerByLayoutIndex(_shown->toIndex);
  const engine::Vec3 from = item.GetNode().Position();
  const engine::Vec3 to = target->GetNode().Position() + engine::Vec3{0, kArrowRise, 0};
  _outline->SetPosition({from.x, from.y, from.z + 0.01f});
  _arrow->SetPosition({to.x, to.y, from.z - 0.1f});
  const float dx = to.x - from.x, dy = to.y - from.y;
  // The bar is centred halfway, turned and stretched to span both ends. From (0, 0) to a shelf at
  // (3, 2.9) the arrow stands at (3, 4), so the bar sits at (1.5, 2), is turned about 53 degrees
  // and is 5 long.
  _line->SetPosition({(from.x + to.x) / 2, (from.y + to.y) / 2, from.z - 0.05f});
  _line->SetLocalRotation(std::atan2(dy, dx) * 180.0f / 3.14159265f);
  _line->GetComponent<engine::SpriteRenderer>()->size = {std::hypot(dx, dy), 0.12f};
}

bool HintManager::IsShowing() const { return _shown.has_value(); }

// Leaves _lastHint and a pending _done alone, so hiding the markers does not cancel a request. The
// endless pulse has to be killed here, as it would not end by itself.
void HintManager::Hide() {
  _shown.reset();
  _item = {};
  GetEngine().tweens.KillTweensOf(_outline);
  _outline->SetActive(false);
  _arrow->SetActive(false);
  _line->SetActive(false);
}

}  // namespace game
