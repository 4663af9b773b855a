#pragma once
// The goods of a board as the functions and boosters see them: the sets of one kind gathered over
// the shelves, the merge candidates among them, every item that may be dealt anew, and the flight
// of items to the middle of the screen.
#include <functional>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Node;
class Random;
}  // namespace engine

namespace game {

class BaseContainer;
class ContainerLayer;
class Item;

// The goods of one id, in gathering order.
struct ValidTripleItemsInfo {
  int itemId = 0;
  std::vector<Item*> items;
  int firstLayerItemCount = 0;
  bool isAllFirstLayer = true;
};

// One occupied place.
struct ItemInContainerInfo {
  BaseContainer* container = nullptr;
  ContainerLayer* containerLayer = nullptr;
  Item* item = nullptr;
  int index = 0;
};

class BoardGoods {
 public:
  static constexpr float kCenterZ = -5;
  static constexpr float kCenterSpread = 0.3f;
  static constexpr float kMinFlightDelay = 0.2f;
  static constexpr float kMaxFlightDelay = 0.3f;

  // Per id in first-met order, over the unlocked Normal, Single and Move shelves, front layer first.
  static std::vector<ValidTripleItemsInfo> GetValidItemsInfos(const std::vector<BaseContainer*>& containers);
  // Ids held a positive multiple of three times (exactly three with isNeedThree; only all-front
  // sets with isAllFirstLayer): all-front sets first, then by front-layer count, ties by first met.
  static std::vector<ValidTripleItemsInfo> GetCanMergeValidTripleItemsInfosOrderByLayer(
      const std::vector<BaseContainer*>& containers, bool isAllFirstLayer = false, bool isNeedThree = false);
  // Every item of the Normal, Single and Move shelves (locked ones only with isIncludeLock).
  static std::vector<Item*> GetNormalAndMoveContainerAllItems(const std::vector<BaseContainer*>& containers,
                                                              bool isIncludeLock = false);
  // The occupied places of those items, in the same order.
  static std::vector<ItemInContainerInfo> GetPlaces(const std::vector<Item*>& items);

  // The world point under the middle of the screen, at the flight depth.
  static engine::Vec3 ScreenCenter();
  // Each item sways and flies to the centre plus a small random offset after a random delay;
  // parent (may be null) takes the items first. onArrive runs per item that arrives.
  static void FlyToScreenCenter(const std::vector<Item*>& items, engine::Node* parent, engine::Random& random,
                                const std::function<void(Item*)>& onArrive = {});
};

}  // namespace game
