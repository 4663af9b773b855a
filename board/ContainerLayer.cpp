/*
 * Keeps the goods of one depth layer in two views that must agree: a list of the goods held and a
 * map from slot to goods. Every change updates both and then checks them. A piece that lands here
 * from another layer leads to CheckStatus, which either starts a merge or lets the board judge the
 * level. Taking or merging goods also asks the container to refill, so a call here can change the
 * layers behind it.
 */
#include "board/ContainerLayer.h"

#include <algorithm>
#include <cmath>

#include "board/BaseContainer.h"
#include "board/GameConfigs.h"
#include "board/GamePrefabs.h"
#include "board/GoodsSortLevel.h"
#include "board/Item.h"
#include "engine/Check.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace game {

using engine::Vec2;

namespace {
// The layer's own board: the one in play, or a discarded one that dies with the layer.
GoodsSortLevel* Board(const ContainerLayer& layer) { return GoodsSortLevel::Of(layer); }
}  // namespace

// Expects a layer without goods: the slots are all emptied here but the list is not, so goods
// still listed would fail the check at the end.
void ContainerLayer::Init(BaseContainer* container, int capacity, bool isFirst) {
  _belongContainer = container;
  _capacity = std::max(1, capacity);
  ENGINE_CHECK(_capacity == container->SlotCount(), "layer's size differs from its shelf's slot count");
  _isFirst = isFirst;
  _itemByIndexDict.clear();
  for (int i = 0; i < _capacity; ++i) _itemByIndexDict[i] = nullptr;
  CheckSlots();
}

// Three things must hold: one slot points to the item, that slot is the one its index names, and
// the list has it once. An item whose index was changed without its slot fails the second.
bool ContainerLayer::InExactlyOneSlot(const Item* item) const {
  const auto held = std::count_if(_itemByIndexDict.begin(), _itemByIndexDict.end(),
                                  [item](const auto& slot) { return slot.second == item; });
  return held == 1 && GetItemByIndex(item->Index()) == item &&
         std::count(_idleItems.begin(), _idleItems.end(), item) == 1;
}

void ContainerLayer::CheckSlots() const {
  ENGINE_CHECK(static_cast<int>(_idleItems.size()) <= _capacity, "layer holds more goods than slots");
  for (const Item* item : _idleItems) ENGINE_CHECK(InExactlyOneSlot(item), "goods not in exactly one slot of its layer");
  for (const auto& [index, item] : _itemByIndexDict)
    ENGINE_CHECK(item == nullptr || std::count(_idleItems.begin(), _idleItems.end(), item) == 1,
                 "layer's slot holds goods the layer does not list");
}

void ContainerLayer::GenerateItems(const ItemsInLayer& itemsInLayer, bool isFirstLayer) {
  for (int index = 0; index < static_cast<int>(itemsInLayer.items.size()); ++index) {
    const int id = itemsInLayer.items[static_cast<size_t>(index)];
    // An id of zero or less leaves a gap and the index still advances: {4, 0, 4} fills slots 0 and
    // 2 and keeps slot 1 free.
    if (id <= 0) continue;
    if (index >= _capacity) {
      engine::LogWarn("Layout gives slot {} of a {}-slot layer; the goods {} are left out", index, _capacity, id);
      continue;
    }
    if (Item* item = GenerateItem(index, id, isFirstLayer)) AddIdleItem(item, index);
  }
}

// The new item already names this layer and index, but the layer does not hold it until
// AddIdleItem is called. Returns nullptr when the template cannot be made or carries no Item.
Item* ContainerLayer::GenerateItem(int index, int itemId, bool isFirstLayer) {
  engine::Node* node = GetEngine().resources.Instantiate(GetEngine(), GamePrefabs::Item, &GetNode());
  Item* item = node != nullptr ? node->GetComponent<Item>() : nullptr;
  if (item == nullptr) return nullptr;
  const Vec2 at = GetLocalPositionByIndex(index);
  node->SetLocalPosition({at.x, at.y, 0});
  item->Init(this, index, itemId);
  item->SetFront(isFirstLayer);
  return item;
}

// The slot must exist and be free. It is overwritten without a look at what it held, and a piece
// pushed out this way stays in the list, which the check rejects.
void ContainerLayer::AddIdleItem(Item* item, int index) {
  _idleItems.push_back(item);
  if (auto slot = _itemByIndexDict.find(index); slot != _itemByIndexDict.end()) {
    slot->second = item;
    item->SetIndex(index);
  }
  CheckSlots();
}

// The item's own index is left as it was, and MoveToOtherContainerLayer relies on that to use the
// same slot number in the new layer.
void ContainerLayer::RemoveIdleItem(Item* item) {
  _idleItems.erase(std::remove(_idleItems.begin(), _idleItems.end(), item), _idleItems.end());
  if (auto slot = _itemByIndexDict.find(item->Index()); slot != _itemByIndexDict.end() && slot->second == item)
    slot->second = nullptr;
  CheckSlots();
}

Vec2 ContainerLayer::GetLocalPositionByIndex(int index) const {
  const engine::Vec3 anchor = _belongContainer->GetBaseLocalPositionByIndex(index);
  return {anchor.x, _isFirst ? 0.0f : GameConfigs::BACK_LAYER_RAISE};
}

void ContainerLayer::PlaceToContainerLayer(Item* item, int customIndex) {
  engine::Node* itemNode = &item->GetNode();
  if (item->BelongContainerLayer() == this) {
    if (customIndex < 0) customIndex = GetCanPlacedIndex(itemNode->LocalPosition().XY());
    ChangeIdleItemIndex(item, customIndex);
    // No callback here: a move within the layer changes neither its goods nor their number, so
    // there is no new merge to look for.
    item->MoveToNewPosition(GetLocalPositionByIndex(customIndex), nullptr);
    return;
  }
  if (IsFill()) return;
  // Reparenting comes before the slot search, because the search needs the item's position in this
  // layer's space.
  itemNode->SetParent(&GetNode(), true);
  if (customIndex < 0) customIndex = GetCanPlacedIndex(itemNode->LocalPosition().XY());
  // The old layer must let go while the item still has its old index, since that index is how it
  // finds the slot to clear. Setting the new index first would leave the old slot pointing to a
  // piece no longer listed.
  if (ContainerLayer* old = item->BelongContainerLayer()) old->TakeOutItem(item);
  item->SetIndex(customIndex);
  item->SetBelongContainerLayer(this);
  AddIdleItem(item, customIndex);
  // The move ends later, when this layer may be gone. The callback therefore looks it up by handle
  // instead of keeping a pointer to it.
  const engine::NodeHandle self = GetHandle();
  engine::World& world = GetNode().GetWorld();
  item->MoveToNewPosition(GetLocalPositionByIndex(customIndex), [self, &world] {
    if (engine::Node* node = world.Get(self))
      if (auto* layer = node->GetComponent<ContainerLayer>()) layer->CheckStatus();
  });
}

void ContainerLayer::MoveToOtherContainerLayer(Item* item) {
  // RemoveIdleItem is used instead of TakeOutItem, so this move does not itself ask the old
  // container to refill.
  if (ContainerLayer* old = item->BelongContainerLayer()) old->RemoveIdleItem(item);
  item->SetBelongContainerLayer(this);
  AddIdleItem(item, item->Index());
  const engine::NodeHandle self = GetHandle();
  engine::World& world = GetNode().GetWorld();
  item->MoveToNewPosition(
      GetLocalPositionByIndex(item->Index()),
      [self, &world] {
        if (engine::Node* node = world.Get(self))
          if (auto* layer = node->GetComponent<ContainerLayer>()) layer->CheckStatus();
      },
      true);
}

void ContainerLayer::TakeOutItem(Item* item) {
  RemoveIdleItem(item);
  _belongContainer->CheckAndFillContainerLayer();
}

// The old slot is cleared before the new one is written. With newIndex equal to the current index,
// the reverse order would wipe the slot just filled.
void ContainerLayer::ChangeIdleItemIndex(Item* item, int newIndex) {
  if (auto slot = _itemByIndexDict.find(item->Index()); slot != _itemByIndexDict.end() && slot->second == item)
    slot->second = nullptr;
  if (auto slot = _itemByIndexDict.find(newIndex); slot != _itemByIndexDict.end()) slot->second = item;
  item->SetIndex(newIndex);
  CheckSlots();
}

// index must be the slot of oldItem; any other would leave its slot pointing to goods off the
// list. oldItem itself is not changed and still names its former layer and index.
void ContainerLayer::ReplaceIdleItem(Item* newItem, Item* oldItem, int index) {
  _idleItems.erase(std::remove(_idleItems.begin(), _idleItems.end(), oldItem), _idleItems.end());
  _idleItems.push_back(newItem);
  if (auto slot = _itemByIndexDict.find(index); slot != _itemByIndexDict.end()) {
    slot->second = newItem;
    newItem->SetIndex(index);
  }
  newItem->SetBelongContainerLayer(this);
  CheckSlots();
}

int ContainerLayer::GetCanPlacedIndex(Vec2 localPosition) const {
  if (IsFill()) return -1;
  std::vector<std::pair<int, float>> byDistance;
  for (const auto& [slot, item] : _itemByIndexDict) {
    const engine::Vec3 anchor = _belongContainer->GetBaseLocalPositionByIndex(slot);
    byDistance.emplace_back(slot, std::hypot(anchor.x - localPosition.x, anchor.y - localPosition.y));
  }
  // Equal distances keep the map's order, so the lower slot wins. With anchors at x = -1, 0 and 1
  // and a drop at 0.4 on their height, the order is 1, 2, 0; if slot 1 is taken, the piece goes to
  // slot 2.
  std::stable_sort(byDistance.begin(), byDistance.end(), [](auto& a, auto& b) { return a.second < b.second; });
  for (const auto& [slot, distance] : byDistance) {
    engine::LogInfo("pair.Key : {}", slot);
    if (IsCanPlacedByIndex(slot)) return slot;
  }
  return 0;
}

void ContainerLayer::MergeItems() {
  if (GoodsSortLevel* board = Board(*this)) board->NoteMerge();
  // Set before the routine starts, so IsMerging already holds while the goods leave one by one.
  _isMerging = true;
  StartRoutine(MergeItemsIE());
}

void ContainerLayer::MergeItem(Item* item, bool isCenter) {
  RemoveIdleItem(item);
  item->BeCollect(isCenter);
  _belongContainer->CheckAndFillContainerLayer();
}

engine::Routine ContainerLayer::MergeItemsIE() {
  if (_idleItems.size() == 3) {
    // The middle piece and the copy of the list are taken first, as each MergeItem clears a slot
    // and shortens _idleItems. The layer goes from 3 goods to 2, 1 and 0, and the container is
    // asked to refill after each.
    Item* center = GetItemByIndex(1);
    const std::vector<Item*> merged = _idleItems;
    // The last one out refills the stack at once (a Drop container emptied so is collected).
    for (auto it = merged.rbegin(); it != merged.rend(); ++it) MergeItem(*it, *it == center);
  }
  co_await engine::Wait(GameConfigs::MERGE_REFILL_WAIT);
  _isMerging = false;
  // A collected container needs no further refill and leaves the level check out here.
  if (_belongContainer->IsCollected()) co_return;
  // A second fill closes the gap when the first one dealt the next layer into the back only.
  _belongContainer->CheckAndFillContainerLayer();
  if (GoodsSortLevel* board = Board(*this)) board->CheckLevelStatus();
}

// Runs when a piece has landed. If a merge starts, the level is not judged now but at the end of
// MergeItemsIE, after the refill.
void ContainerLayer::CheckStatus() {
  if (IsLayerCanMerge()) {
    MergeItems();
    return;
  }
  if (GoodsSortLevel* board = Board(*this)) board->CheckLevelStatus();
}

// The kind test matters for one-slot shelves: a single piece there fills its layer and equals
// itself, so IsSameItems alone would call it a merge.
bool ContainerLayer::IsLayerCanMerge() const { return _belongContainer->CanMergeKind() && !IsEmpty() && IsSameItems(); }

bool ContainerLayer::IsSameItems() const {
  if (!IsFill() || _idleItems.empty()) return false;
  const int id = _idleItems.front()->ItemId();
  return std::all_of(_idleItems.begin(), _idleItems.end(), [id](Item* i) { return i->ItemId() == id; });
}

// An index outside the layer counts as not placeable, just like a taken slot.
bool ContainerLayer::IsCanPlacedByIndex(int index) const {
  auto slot = _itemByIndexDict.find(index);
  return slot != _itemByIndexDict.end() && slot->second == nullptr;
}

Item* ContainerLayer::GetItemByIndex(int index) const {
  auto slot = _itemByIndexDict.find(index);
  return slot != _itemByIndexDict.end() ? slot->second : nullptr;
}

}  // namespace game
