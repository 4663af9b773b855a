/*
 * Reads the shelves' layers to gather goods and pick the sets that can be merged, and sends items
 * to the middle of the screen. The merge query filters and sorts what GetValidItemsInfos has
 * gathered. GetPlaces asks each item for its layer and that layer for its container, so it has to
 * run while the items still stand on a shelf. No state is kept between calls, and the returned
 * lists hold plain pointers that are good only as long as the items exist.
 */
#include "board/BoardGoods.h"

#include <algorithm>

#include "board/BaseContainer.h"
#include "board/ContainerLayer.h"
#include "board/Item.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace game {

namespace {

// OneSlot shelves fail this test, so their goods enter none of the lists gathered here.
bool IsGatheredKind(ContainerType type) {
  return type == ContainerType::Normal || type == ContainerType::Single || type == ContainerType::Move;
}

}  // namespace

std::vector<ValidTripleItemsInfo> BoardGoods::GetValidItemsInfos(const std::vector<BaseContainer*>& containers) {
  std::vector<ValidTripleItemsInfo> infos;  // first-met order; few ids, so a linear find is enough
  for (const BaseContainer* container : containers) {
    if (container->IsCollected() || !container->IsUnlocked() || !IsGatheredKind(container->Kind())) continue;
    const std::vector<ContainerLayer*>& layers = container->ContainerLayerList();
    for (size_t k = 0; k < layers.size(); ++k) {
      for (Item* item : layers[k]->IdleItems()) {
        auto info = std::find_if(infos.begin(), infos.end(), [&](auto& i) { return i.itemId == item->ItemId(); });
        if (info == infos.end()) {
          // A new id takes its flag from the layer of its first item; one later item from a deeper
          // layer clears it for good.
          infos.push_back({item->ItemId(), {}, 0, k == 0});
          info = std::prev(infos.end());
        }
        info->items.push_back(item);
        if (k != 0)
          info->isAllFirstLayer = false;
        else
          info->firstLayerItemCount = static_cast<int>(info->items.size());
      }
    }
  }
  engine::LogInfo("validTripleItemsInfos : {}", infos.size());
  return infos;
}

std::vector<ValidTripleItemsInfo> BoardGoods::GetCanMergeValidTripleItemsInfosOrderByLayer(
    const std::vector<BaseContainer*>& containers, bool isAllFirstLayer, bool isNeedThree) {
  std::vector<ValidTripleItemsInfo> candidates = GetValidItemsInfos(containers);
  std::erase_if(candidates, [&](const ValidTripleItemsInfo& info) {
    const size_t n = info.items.size();
    // Six goods of an id pass by default but drop out under isNeedThree; four drop out either way.
    if (n == 0 || n % 3 != 0 || (isNeedThree && n != 3)) return true;
    return isAllFirstLayer && !info.isAllFirstLayer;
  });
  // The sort is stable so that sets equal in both keys stay in the order they were met, which
  // std::sort would not promise.
  std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
    if (a.isAllFirstLayer != b.isAllFirstLayer) return a.isAllFirstLayer;
    return a.firstLayerItemCount > b.firstLayerItemCount;
  });
  return candidates;
}

std::vector<Item*> BoardGoods::GetNormalAndMoveContainerAllItems(const std::vector<BaseContainer*>& containers,
                                                                 bool isIncludeLock) {
  std::vector<Item*> items;
  for (const BaseContainer* container : containers) {
    if (container->IsCollected() || !IsGatheredKind(container->Kind())) continue;
    if (!isIncludeLock && !container->IsUnlocked()) continue;
    for (const ContainerLayer* layer : container->ContainerLayerList())
      items.insert(items.end(), layer->IdleItems().begin(), layer->IdleItems().end());
  }
  return items;
}

std::vector<ItemInContainerInfo> BoardGoods::GetPlaces(const std::vector<Item*>& items) {
  std::vector<ItemInContainerInfo> places;
  places.reserve(items.size());
  for (Item* item : items) {
    ContainerLayer* layer = item->BelongContainerLayer();
    places.push_back({layer->BelongContainer(), layer, item, item->Index()});
  }
  return places;
}

engine::Vec3 BoardGoods::ScreenCenter() {
  engine::Engine& engine = engine::Engine::Current();
  const engine::Camera* camera = engine::Camera::Main(engine);
  if (camera == nullptr) return {0, 0, kCenterZ};
  const engine::Vec3 center = camera->ViewportToWorldPoint({0.5f, 0.5f, 0});
  // Only x and y come from the camera; the fixed z makes all flights end at one depth.
  return {center.x, center.y, kCenterZ};
}

void BoardGoods::FlyToScreenCenter(const std::vector<Item*>& items, engine::Node* parent, engine::Random& random,
                                   const std::function<void(Item*)>& onArrive) {
  const engine::Vec3 center = ScreenCenter();
  engine::World& world = engine::Engine::Current().world;
  for (Item* item : items) {
    // Braces fix the order of the draws, x before y and then the delay, so the same random
    // sequence gives the same flights.
    const engine::Vec3 offset{random.Range(-kCenterSpread, kCenterSpread), random.Range(-kCenterSpread, kCenterSpread), 0};
    const float delay = random.Range(kMinFlightDelay, kMaxFlightDelay);
    // The item may be gone before its flight ends, so the callback keeps a handle and looks the
    // item up on arrival; if the lookup fails, onArrive is not called. The world is captured by
    // reference and has to outlive the flight.
    const engine::NodeHandle handle = item->GetHandle();
    item->MoveToScreenCenter(parent, center + offset, true, delay, [handle, &world, onArrive] {
      if (!onArrive) return;
      if (engine::Node* node = world.Get(handle))
        if (auto* arrived = node->GetComponent<Item>()) onArrive(arrived);
    });
  }
}

}  // namespace game
