// The board functions of GoodsSortLevel: smash, magic stick, time freeze, refresh and recall.
#include <algorithm>

#include "board/BaseContainer.h"
#include "board/BoardHandles.h"
#include "board/BoardScreen.h"
#include "board/ContainerLayer.h"
#include "board/FunctionShowers.h"
#include "board/GameLevelManager.h"
#include "board/GoodsSortLevel.h"
#include "board/Item.h"
#include "board/MagicStickFunctionShower.h"
#include "board/RefreshFunctionShower.h"
#include "board/ShuffleJudge.h"
#include "board/SmashFunctionShower.h"
#include "board/TimeFreezeFunctionShower.h"
#include "common/AudioManager.h"
#include "common/GameAudioClips.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace game {

namespace {
// Upper limit of candidate sets one stick converts; with only two candidates both are taken and
// the stick still works.
constexpr int kMagicStickSets = 3;
}  // namespace

// Gate shared by all five functions below. When it says no they return without calling their
// callback, whereas callback(false) means the function was allowed but had nothing to do. Callers
// must not wait for an answer in the first case.
bool GoodsSortLevel::CanUseFunction() const {
  const PlayFlow* flow = Flow();
  // Idle is accepted beside playing, so a function can be used before the first touch has started
  // the level.
  return IsNormalStatus() && !_isFunctionRunning && _inBoosterList.empty() && flow != nullptr &&
         (flow->Status() == GameStatus::Idle || flow->IsPlaying());
}

// Called only once a function is sure to run, so one that is turned down leaves the last drag open
// to recall. The flag is kept beside the status because the level may start, and its status
// change, while the shower still runs; input then checks the flag. Each caller hands its shower a
// final callback that calls EndFunction.
void GoodsSortLevel::BeginFunction() {
  _levelStatus = GoodsSortLevelStatus::InFunction;
  _isFunctionRunning = true;
  if (_lastDrag) ForgetDrag(RecallBlock::BoardChanged);
}

void GoodsSortLevel::CheckAllContainerStatus() {
  const std::vector<BaseContainer*> containers = _idleContainerList;  // a merge may collect a shelf
  for (BaseContainer* container : containers) {
    // The copied list can still name a shelf that an earlier pass of this loop has collected.
    if (container->IsCollected()) continue;
    if (container->Kind() != ContainerType::Normal && container->Kind() != ContainerType::Move) continue;
    if (container->IsCanMerge()) container->FirstContainerLayer()->CheckStatus();
  }
}

// Keeps the grouping by set, so that each set can later be paid for once. Handles are stored
// instead of pointers because the showers use them later, when a good may already be gone.
std::vector<std::vector<engine::NodeHandle>> GoodsSortLevel::HandlesOf(const std::vector<ValidTripleItemsInfo>& sets) {
  std::vector<std::vector<engine::NodeHandle>> handles;
  for (const ValidTripleItemsInfo& set : sets) {
    handles.emplace_back();
    for (const Item* item : set.items) handles.back().push_back(item->GetHandle());
  }
  return handles;
}

// The impact step of both the smash and the item removal booster. It looks at the goods afresh,
// since some may have been merged or have left their shelf after the sets were chosen.
void GoodsSortLevel::MergeOutSets(const std::vector<std::vector<engine::NodeHandle>>& sets) {
  engine::World& world = GetNode().GetWorld();
  for (const std::vector<engine::NodeHandle>& set : sets) {
    // The goods still on a shelf; one of them (the second when it can) pays for the set.
    std::vector<Item*> items;
    for (const engine::NodeHandle handle : set)
      if (Item* item = ItemOf(world, handle);
          item != nullptr && item->Status() != ItemStatus::Collected && item->BelongContainerLayer() != nullptr)
        items.push_back(item);
    // Three goods left give index 1 and a single one gives index 0, so exactly one good is flagged
    // for the set however many remain. An emptied set skips the loop and flags none.
    const size_t center = items.size() > 1 ? 1 : 0;
    for (size_t i = 0; i < items.size(); ++i) {
      NoteMerge();
      items[i]->BelongContainerLayer()->MergeItem(items[i], i == center);
    }
  }
}

// Merges away the first candidate set. The goods start flying at once, but the merge itself waits
// for the shower's first callback.
void GoodsSortLevel::DoSmash(FunctionCallback callback) {
  if (!CanUseFunction()) return;
  const std::vector<ValidTripleItemsInfo> candidates = GetCanMergeValidTripleItemsInfosOrderByLayer(false, true);
  engine::LogInfo("canMergeItemInfos : {}", candidates.size());
  if (candidates.empty()) {
    if (callback) callback(false);
    return;
  }
  BeginFunction();
  const std::vector<Item*> items = candidates.front().items;
  BoardGoods::FlyToScreenCenter(items, CollectItemParent(), GetEngine().random);
  FunctionShowers::Instance()->Smash()->Show(
      OnBoard(*this, [sets = HandlesOf({candidates.front()})](GoodsSortLevel& board) { board.MergeOutSets(sets); }),
      OnBoard(*this, [](GoodsSortLevel& board) {
        // Goods have left play without a drop by the player, so the level is checked here, after
        // the function has ended. The item removal booster finishes in the same order.
        board.EndFunction();
        board.CheckLevelStatus();
      }));
  AudioManager::Instance()->PlayOneShot(GameAudioClips::FUNCTION_SMASH());
  // True reports that the function has started, not that its effect has been applied; the same
  // holds for the other functions that use a shower.
  if (callback) callback(true);
}

// Turns the goods of up to three candidate sets into one kind. Whole sets are converted, so with
// three goods to a set, three sets become nine goods of the first kind and no other kind is left
// with a broken set.
void GoodsSortLevel::DoMagicStick(FunctionCallback callback) {
  if (!CanUseFunction()) return;
  const std::vector<ValidTripleItemsInfo> candidates = GetCanMergeValidTripleItemsInfosOrderByLayer(false, true);
  std::vector<Item*> items;
  for (size_t k = 0; k < candidates.size() && k < kMagicStickSets; ++k)
    items.insert(items.end(), candidates[k].items.begin(), candidates[k].items.end());
  if (items.empty()) {
    if (callback) callback(false);
    return;
  }
  BeginFunction();
  // The first candidate lends its id, so its own goods keep their kind and only the other sets
  // change.
  const int targetId = candidates.front().itemId;
  std::vector<engine::NodeHandle> handles;
  for (Item* item : items) handles.push_back(item->GetHandle());
  FunctionShowers::Instance()->MagicStick()->Show(items,
                                                  OnBoard(*this,
                                                          [handles, targetId](GoodsSortLevel& board) {
                                                            engine::World& world = board.GetNode().GetWorld();
                                                            // Handles are resolved at the impact, and a good
                                                            // destroyed since the start is passed over.
                                                            for (const engine::NodeHandle handle : handles)
                                                              if (Item* item = ItemOf(world, handle))
                                                                item->ChangeItemId(targetId);
                                                            // New ids can complete a set on a shelf where
                                                            // nothing was moved, so the shelves are checked
                                                            // explicitly.
                                                            board.CheckAllContainerStatus();
                                                          }),
                                                  OnBoard(*this, [](GoodsSortLevel& board) { board.EndFunction(); }));
  AudioManager::Instance()->PlayOneShot(GameAudioClips::FUNCTION_MAGICSTICK());
  if (callback) callback(true);
}

void GoodsSortLevel::DoTimeFreeze(FunctionCallback callback) {
  if (!CanUseFunction()) return;
  // Tried before BeginFunction, so a refused freeze changes neither the level status nor the
  // recorded drag. The freeze is requested here; the first shower callback only updates the
  // screen.
  if (!StartTimeFreeze()) {
    if (callback) callback(false);
    return;
  }
  BeginFunction();
  FunctionShowers::Instance()->TimeFreeze()->Show(OnBoard(*this,
                                                          [](GoodsSortLevel& board) {
                                                            if (BoardScreen* screen = board.Screen())
                                                              screen->UpdateTimeFreeze(true);
                                                          }),
                                                  OnBoard(*this, [](GoodsSortLevel& board) { board.EndFunction(); }));
  AudioManager::Instance()->PlayOneShot(GameAudioClips::FUNCTION_TIMEFREEZE());
  if (callback) callback(true);
}

// Shuffles the goods among the places they occupy themselves, so free slots stay free. The work is
// split in two: keys are drawn and the goods hidden now, then at the impact the places are read,
// sorted by key and dealt out again.
void GoodsSortLevel::DoRefresh(FunctionCallback callback) {
  if (!CanUseFunction()) return;
  // A set still landing, or merged and waiting for its refill, would be dealt back onto the
  // board unpaid: the refresh is refused until the board has settled.
  if (IsAnythingInFlight()) {
    if (callback) callback(false);
    return;
  }
  BeginFunction();
  const std::vector<Item*> items = GetNormalAndMoveContainerAllItems(false);
  // The places, dealt in a uniformly random order: each gets an independent key, sorted by key.
  // The keys are drawn now; the places are read at the impact, where the goods then stand: a
  // shelf that refills during the flight has moved some of them (and brought in goods from its
  // queue, which must not be dealt over). With a judge the first deal has redraws drawn beside it,
  // and the judge picks the one to make.
  ShuffleJudge* judge = GameLevelManager::Instance()->GetShuffleJudge();
  // Handle i belongs to key i of every deal. The impact callback depends on this pairing, so both
  // must keep the order of items.
  std::vector<engine::NodeHandle> handles;
  for (Item* item : items) handles.push_back(item->GetHandle());
  std::vector<std::vector<float>> keys(judge != nullptr ? ShuffleJudge::kDeals : 1);
  for (std::vector<float>& deal : keys)
    for (size_t i = 0; i < items.size(); ++i) deal.push_back(GetEngine().random.Value());
  // The judge gets the same keys that the callback captures, so the index it chooses names the
  // same deal on both sides.
  if (judge != nullptr) judge->StartJudging(*this, items, keys);
  // No collecting parent is passed, because these goods return to the board. The callback hides
  // them, and the deal below makes each one active again.
  BoardGoods::FlyToScreenCenter(items, nullptr, GetEngine().random,
                                [](Item* item) { item->GetNode().SetActive(false); });
  FunctionShowers::Instance()->Refresh()->Show(
      OnBoard(*this,
              [handles, keys](GoodsSortLevel& board) {
                ShuffleJudge* judge = GameLevelManager::Instance()->GetShuffleJudge();
                // Falls back to the first deal when there is no judge now, or when there was none
                // at the start and only one deal was drawn.
                const size_t pick = judge != nullptr && keys.size() > 1 ? judge->Choice() : 0;
                // The index is clamped to the last deal, so a choice beyond the list cannot read
                // past its end.
                const std::vector<float>& chosen = keys[std::min(pick, keys.size() - 1)];
                engine::World& world = board.GetNode().GetWorld();
                std::vector<Item*> dealt;
                std::vector<std::pair<float, ItemInContainerInfo>> keyed;
                for (size_t i = 0; i < handles.size(); ++i)
                  if (Item* item = ItemOf(world, handles[i]);
                      item != nullptr && item->BelongContainerLayer() != nullptr) {
                    // Both lists grow together, so there are exactly as many places as goods. A
                    // good that is gone or off its shelf adds neither, and its old place is not
                    // dealt.
                    dealt.push_back(item);
                    keyed.emplace_back(chosen[i], BoardGoods::GetPlaces({item}).front());
                  }
                // Keys 0.7, 0.2 and 0.5 for places A, B and C sort to B, C, A, so the first good
                // goes to B, the second to C and the third to A. Equal keys keep their earlier
                // order.
                std::stable_sort(keyed.begin(), keyed.end(),
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
                // Every place is emptied first, so no layer ever holds a good twice.
                for (Item* item : dealt) item->BelongContainerLayer()->RemoveIdleItem(item);
                for (size_t i = 0; i < dealt.size(); ++i) {
                  Item* item = dealt[i];
                  ContainerLayer* layer = keyed[i].second.containerLayer;
                  const int slot = keyed[i].second.index;
                  item->ResetAll();
                  item->SetIndex(slot);
                  layer->AddIdleItem(item, slot);
                  item->SetBelongContainerLayer(layer);
                  item->GetNode().SetActive(true);
                  const engine::Vec2 at = layer->GetLocalPositionByIndex(slot);
                  item->GetNode().SetLocalPosition({at.x, at.y, 0});
                }
                // The deal may have put a complete set on a shelf, which no drop would report.
                board.CheckAllContainerStatus();
              }),
      OnBoard(*this, [](GoodsSortLevel& board) { board.EndFunction(); }));
  AudioManager::Instance()->PlayOneShot(GameAudioClips::FUNCTION_REFRESH());
  if (callback) callback(true);
}

// Must be called after the item has been placed: the new layer and slot are read from the item
// itself, while the old ones have to be passed in because the item no longer knows them.
void GoodsSortLevel::RecordDrag(Item* item, ContainerLayer* fromLayer, int fromSlot) {
  ContainerLayer* toLayer = item->BelongContainerLayer();
  _lastDrag = LastDrag{item->GetHandle(),
                       fromLayer->GetHandle(),
                       fromSlot,
                       static_cast<int>(fromLayer->IdleItems().size()),
                       toLayer != nullptr ? toLayer->GetHandle() : engine::NodeHandle{},
                       item->Index(),
                       _mergeCount};
}

// Compares the board with the snapshot taken by RecordDrag and names the first obstacle, or None
// if the drag can be undone. If the old layer held two goods after the drag and now holds three,
// the recall is refused even when the old slot is free.
RecallBlock GoodsSortLevel::WhyNoRecall() const {
  if (!_lastDrag) return _noDragReason;
  // A merge anywhere on the board since the drag rules out the recall, not only one that involves
  // the dragged item.
  if (_lastDrag->mergeCount != _mergeCount) return RecallBlock::Merged;
  engine::World& world = GetNode().GetWorld();
  const Item* item = ItemOf(world, _lastDrag->item);
  const ContainerLayer* from = LayerOf(world, _lastDrag->fromLayer);
  if (item == nullptr || from == nullptr || !item->IsIdle()) return RecallBlock::BoardChanged;
  // The item still stands where it landed, and its old layer has neither refilled nor taken goods.
  const bool unchanged = item->BelongContainerLayer() == LayerOf(world, _lastDrag->toLayer) &&
                         item->Index() == _lastDrag->toSlot &&
                         static_cast<int>(from->IdleItems().size()) == _lastDrag->fromLayerCount &&
                         from->IsCanPlacedByIndex(_lastDrag->fromSlot) && from->BelongContainer()->IsUnlocked();
  return unchanged ? RecallBlock::None : RecallBlock::BoardChanged;
}

// Takes back the last drag at once. There is no shower, so neither BeginFunction nor EndFunction
// is involved.
void GoodsSortLevel::DoRecall(FunctionCallback callback) {
  if (!CanUseFunction()) return;
  if (!CanRecall()) {
    if (callback) callback(false);
    return;
  }
  engine::World& world = GetNode().GetWorld();
  // Neither pointer is checked below; the code relies on CanRecall having found both still
  // present.
  Item* item = ItemOf(world, _lastDrag->item);
  ContainerLayer* from = LayerOf(world, _lastDrag->fromLayer);
  const int slot = _lastDrag->fromSlot;
  // The record is dropped only after its handles and slot have been copied out, and before the
  // item moves, so one drag cannot be recalled twice.
  ForgetDrag(RecallBlock::NothingToUndo);
  AudioManager::Instance()->PlayOneShot(GameAudioClips::BACK_ITEM());
  from->PlaceToContainerLayer(item, slot);
  if (callback) callback(true);
}

}  // namespace game
