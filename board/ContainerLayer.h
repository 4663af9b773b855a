#pragma once
// One depth layer of a container: its slots, its items, placing, and the merge of a full layer of
// one kind.
#include <map>
#include <vector>

#include "board/LevelConfig.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace game {

class BaseContainer;
class Item;

class ContainerLayer : public engine::Behaviour {
 public:
  void Init(BaseContainer* container, int capacity, bool isFirst);

  void GenerateItems(const ItemsInLayer& itemsInLayer, bool isFirstLayer);
  Item* GenerateItem(int index, int itemId, bool isFirstLayer);
  void AddIdleItem(Item* item, int index);
  void RemoveIdleItem(Item* item);
  // Slot position in the layer: back layers stand higher.
  engine::Vec2 GetLocalPositionByIndex(int index) const;
  void PlaceToContainerLayer(Item* item, int customIndex = -1);
  void MoveToOtherContainerLayer(Item* item);
  void TakeOutItem(Item* item);
  void ChangeIdleItemIndex(Item* item, int newIndex);
  void ReplaceIdleItem(Item* newItem, Item* oldItem, int index);
  // The free slot nearest to a local position; -1 when full.
  int GetCanPlacedIndex(engine::Vec2 localPosition) const;
  void MergeItems();
  void MergeItem(Item* item, bool isCenter);
  void CheckStatus();

  bool IsLayerCanMerge() const;
  // From a merge until its refill 0.3 s later.
  bool IsMerging() const { return _isMerging; }
  bool IsSameItems() const;
  bool IsFill() const { return static_cast<int>(_idleItems.size()) >= _capacity; }
  bool IsCanPlaced() const { return !IsFill(); }
  bool IsEmpty() const { return _idleItems.empty(); }
  bool IsCanPlacedByIndex(int index) const;
  Item* GetItemByIndex(int index) const;
  const std::vector<Item*>& IdleItems() const { return _idleItems; }
  bool IsFirst() const { return _isFirst; }
  int Capacity() const { return _capacity; }
  BaseContainer* BelongContainer() const { return _belongContainer.Get(); }

 private:
  engine::Routine MergeItemsIE();
  // The layer's invariants: no more goods than slots, every listed item in exactly one slot (the
  // one its index names), and only listed items in the slots.
  void CheckSlots() const;
  bool InExactlyOneSlot(const Item* item) const;

  std::vector<Item*> _idleItems;
  std::map<int, Item*> _itemByIndexDict;
  engine::Ref<BaseContainer> _belongContainer;  // the parent: alive while this layer is
  bool _isFirst = false;
  int _capacity = 1;
  bool _isMerging = false;
};

}  // namespace game
