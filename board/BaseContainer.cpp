/*
 * Builds a shelf from its layout entry and keeps its stack of depth layers supplied with goods.
 * Awake collects the slot points, so it has to run before Init, which sizes layers and place
 * points by them. Init queues the layout's layers, creates the empty depth layers and deals the
 * first goods into them. Later calls of CheckAndFillContainerLayer act once the front layer is
 * empty: goods step forward and the queue feeds the back. Each fill reports how many filled layers
 * remain, and a Drop shelf with nothing left takes itself off the board.
 */
#include "board/BaseContainer.h"

#include <cmath>

#include "board/ContainerLayer.h"
#include "board/ContainerLock.h"
#include "board/GameConfigs.h"
#include "board/GamePrefabs.h"
#include "board/GoodsSortLevel.h"
#include "board/Item.h"
#include "common/AudioManager.h"
#include "common/GameAudioClips.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace game {

void BaseContainer::Awake() {
  engine::Node& node = GetNode();
  _layerAnchor = node.Find("Layers");
  _leftContainer = node.Find("Left");
  _middleContainer = node.Find("Middle");
  _rightContainer = node.Find("Right");
  // The order of the children under "Points" gives the slot indexes; without that node the shelf
  // has zero slots.
  _pointList.clear();
  if (engine::Node* points = node.Find("Points"))
    for (engine::Node* point : points->Children()) _pointList.push_back(point);
}

// Meant to run once per shelf: the waiting queue and the layer list are appended to, not cleared.
void BaseContainer::Init(const ContainerInfo& containerInfo, int index) {
  _containerInfo = containerInfo;
  _index = index;
  _containerType = static_cast<ContainerType>(containerInfo.containerType);
  _containerMoveType = static_cast<ContainerMoveType>(containerInfo.moveType);
  _moveSpeed = containerInfo.speed;
  if (!std::isfinite(_moveSpeed) || _moveSpeed < 0) {
    // A mover running the wrong way would never wrap and leave the screen for good.
    engine::LogWarn("Container {}: speed {} is not a distance per second; it stands still", index, _moveSpeed);
    _moveSpeed = 0;
  }
  // The raw value stays in _containerType, so Type() still returns it, while Kind() and all that
  // is sized by it use Normal.
  if (Kind() != _containerType)
    engine::LogWarn("Container {}: kind {} is unknown; it is built and plays as a Normal shelf", index,
                    containerInfo.containerType);
  if (containerInfo.moveType < 0 || containerInfo.moveType > static_cast<int>(ContainerMoveType::Vertical_Up))
    engine::LogWarn("Container {}: move type {} is unknown; it stands still", index, containerInfo.moveType);
  _layerCount = TemplateLayerCount(Kind());
  for (const ItemsInLayer& layer : containerInfo.itemsInLayer) _waitItemsInLayerList.push_back(layer);
  // The layers must exist before the first fill, which returns at once when the list is empty.
  InitContainerLayers();
  InitPlacePoints();
  CheckAndFillContainerLayer(true);
  _status = ContainerStatus::Idle;
}

void BaseContainer::InitContainerLayers() {
  engine::Node* parent = _layerAnchor != nullptr ? _layerAnchor : &GetNode();
  for (int k = 0; k < _layerCount; ++k) {
    engine::Node* node = GetEngine().resources.Instantiate(GetEngine(), GamePrefabs::ContainerLayer, parent);
    auto* layer = node != nullptr ? node->GetComponent<ContainerLayer>() : nullptr;
    // A layer that cannot be created is left out, so the list may be shorter than _layerCount; the
    // fills go by the list's size.
    if (layer == nullptr) continue;
    layer->Init(this, SlotCount(), k == 0);
    node->SetLocalPosition({0, 0, GameConfigs::LAYER_DEPTH_STEP * static_cast<float>(k)});
    node->SetSiblingIndex(0);  // deeper layers draw first, behind the ones in front
    _containerLayerList.push_back(layer);
  }
}

void BaseContainer::InitPlacePoints() {
  _placePointLocalPositionDict.clear();
  for (int i = 0; i < SlotCount(); ++i) _placePointLocalPositionDict[i] = GetBaseLocalPositionByIndex(i);
}

void BaseContainer::CheckAndFillContainerLayer(bool isInit) {
  engine::LogInfo("CheckAndFillContainerLayer");
  if (_containerLayerList.empty() || !_containerLayerList[0]->IsEmpty()) return;
  // The first deal goes straight from the queue: with two layers and five waiting entries, two are
  // dealt and three keep waiting. It returns before the Drop check, so a shelf that starts empty
  // is not collected here.
  if (isInit) {
    for (size_t k = 0; k < _containerLayerList.size(); ++k)
      if (auto layer = PopFirstItemsInLayer()) _containerLayerList[k]->GenerateItems(*layer, k == 0);
    UpdateContainerLayerInfo();
    return;
  }
  FillContainerLayers();
  // Tested after the fill, when goods from the queue have had their chance to arrive.
  if (_containerMoveType == ContainerMoveType::Drop && IsEmpty()) BeCollected();
}

// Front to back, each empty layer takes the goods of the layer right behind it; the last layer
// takes the next waiting layer. An empty layer behind leaves the gap for a later fill.
void BaseContainer::FillContainerLayers() {
  const size_t layers = _containerLayerList.size();
  // The order matters: a layer that has just given its goods forward is looked at next, and if it
  // is empty by then it refills in the same pass.
  for (size_t i = 0; i < layers; ++i) {
    ContainerLayer* layer = _containerLayerList[i];
    if (!layer->IsEmpty()) continue;
    if (i + 1 == layers) {
      if (auto next = PopFirstItemsInLayer()) layer->GenerateItems(*next, i == 0);
      continue;
    }
    // Only idle goods move up. The list is a copy, so the loop does not depend on what the layer
    // behind holds while its goods leave.
    const std::vector<Item*> moving = _containerLayerList[i + 1]->IdleItems();
    for (Item* item : moving) layer->MoveToOtherContainerLayer(item);
  }
  UpdateContainerLayerInfo();
}

std::optional<ItemsInLayer> BaseContainer::PopFirstItemsInLayer() {
  engine::LogInfo("PopFirstItemsInLayer");
  if (_waitItemsInLayerList.empty()) return std::nullopt;
  ItemsInLayer head = std::move(_waitItemsInLayerList.front());
  _waitItemsInLayerList.pop_front();
  engine::LogInfo("itemsInLayer : {}", head.items.size());
  return head;
}

// Counts queued layers plus depth layers that hold goods: three waiting and two of three layers
// filled report 5.
void BaseContainer::UpdateContainerLayerInfo() {
  int remaining = static_cast<int>(_waitItemsInLayerList.size());
  for (ContainerLayer* layer : _containerLayerList)
    if (!layer->IsEmpty()) ++remaining;
  NotifyContainerLayerUpdate(remaining);
}

// Does nothing on a locked or full shelf; the check also guarantees that the front layer exists.
void BaseContainer::PlaceItem(Item* item) {
  if (IsCanPlaced()) FirstContainerLayer()->PlaceToContainerLayer(item, -1);
}

bool BaseContainer::IsCanPlaced() const {
  const ContainerLayer* front = FirstContainerLayer();
  return _isUnlocked && front != nullptr && !front->IsFill();
}

// Unlike IsCanPlaced, this accepts a shelf whose lock already reports itself open while
// _isUnlocked is still false, before Unlock has run.
bool BaseContainer::HasRoomLeft() const {
  const ContainerLayer* front = FirstContainerLayer();
  const bool open = _isUnlocked || (_containerLock != nullptr && _containerLock->IsUnlock());
  return open && front != nullptr && !front->IsFill();
}

bool BaseContainer::IsCanMerge() const {
  const ContainerLayer* front = FirstContainerLayer();
  return CanMergeKind() && front != nullptr && front->IsLayerCanMerge();
}

// The queue counts too, otherwise a Drop shelf could be collected with layout layers still to
// come.
bool BaseContainer::IsEmpty() const {
  for (const ContainerLayer* layer : _containerLayerList)
    if (!layer->IsEmpty()) return false;
  return _waitItemsInLayerList.empty();
}

ContainerLock* BaseContainer::SetLocked() {
  if (_containerLock != nullptr) return _containerLock;  // one lock per container, never closed again
  _isUnlocked = false;
  engine::Node* node = GetEngine().world.CreateNode("ContainerLock", &GetNode());
  node->SetLocalPosition({0, 0.1f, -0.5f});
  _containerLock = node->AddComponent<ContainerLock>();
  _containerLock->Init(this, true);
  return _containerLock;
}

// _containerLock is kept, so a later SetLocked returns that lock and leaves the shelf open.
void BaseContainer::Unlock() {
  _isUnlocked = true;
  AudioManager::Instance()->PlayOneShot(GameAudioClips::UNLOCK_CONTAINER());
}

// Shows at most one of the three parts; a part the template lacks is skipped.
void BaseContainer::SetContainerRelativeBearing(ContainerRelativeBearing bearing) {
  if (_leftContainer != nullptr) _leftContainer->SetActive(bearing == ContainerRelativeBearing::Left);
  if (_middleContainer != nullptr) _middleContainer->SetActive(bearing == ContainerRelativeBearing::Middle);
  if (_rightContainer != nullptr) _rightContainer->SetActive(bearing == ContainerRelativeBearing::Right);
}

void BaseContainer::BeCollected() {
  engine::LogInfo("被收集");
  _isCollected = true;
  GetNode().SetActive(false);
  // Its timed work (a merge waiting to refill) ends with it.
  StopAllRoutines();
  for (ContainerLayer* layer : _containerLayerList) layer->StopAllRoutines();
  // The board is told last, when the shelf is already marked, hidden and without running routines.
  if (GoodsSortLevel* board = GoodsSortLevel::Of(*this)) board->CollectContainer(this);
}

void BaseContainer::MoveDown() {
  _status = ContainerStatus::Moving;
  engine::Node& node = GetNode();
  engine::TweenManager& tweens = GetEngine().tweens;
  // Finishing the old fall before fromY is read keeps shelves on whole steps. A fall from 5 heads
  // for 2.56; a second call midway jumps there and then aims for 0.12, where starting from the
  // midpoint 3.78 would end at 1.34.
  tweens.KillTweensOf(&node, true);
  // The callbacks look the node up by handle, so they do nothing if the shelf is gone by then.
  const engine::NodeHandle self = GetHandle();
  engine::World& world = node.GetWorld();
  // Only the height is tweened: a row mover keeps travelling sideways while it falls.
  const float fromY = node.LocalPosition().y;
  tweens
      .Value(fromY, fromY - kFallDistance, kFallDuration,
             [self, &world](float y) {
               if (engine::Node* n = world.Get(self)) {
                 engine::Vec3 p = n->LocalPosition();
                 p.y = y;
                 n->SetLocalPosition(p);
               }
             })
      ->SetLink(&node)
      ->OnComplete([self, &world] {
        if (engine::Node* n = world.Get(self))
          if (auto* container = n->GetComponent<BaseContainer>()) container->SetStatus(ContainerStatus::Idle);
      });
}

// Depth is flattened to 0, and an index outside the slots gives the origin, which callers cannot
// tell from a real slot there.
engine::Vec3 BaseContainer::GetBaseLocalPositionByIndex(int index) const {
  if (index < 0 || index >= SlotCount()) return {};
  const engine::Vec3 p = _pointList[static_cast<size_t>(index)]->LocalPosition();
  return {p.x, p.y, 0};
}

engine::Vec3 BaseContainer::GetBasePositionByIndex(int index) const {
  if (index < 0 || index >= SlotCount()) return {};
  const engine::Vec3 p = _pointList[static_cast<size_t>(index)]->Position();
  return {p.x, p.y, 0};
}

}  // namespace game
