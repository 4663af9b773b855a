#pragma once
// One shelf: a fixed stack of depth layers (entry 0 in front), the queue of layout layers still
// to come, its slots, its kind and movement, and its lock.
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "board/BoardTypes.h"
#include "board/ContainerKinds.h"
#include "board/LevelConfig.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class ContainerLayer;
class ContainerLock;
class Item;

class BaseContainer : public engine::Behaviour {
 public:
  void Awake() override;

  virtual void Init(const ContainerInfo& containerInfo, int index);
  virtual void NotifyContainerLayerUpdate(int remainLayerCount) = 0;

  void InitContainerLayers();
  void InitPlacePoints();
  void CheckAndFillContainerLayer(bool isInit = false);
  void FillContainerLayers();
  std::optional<ItemsInLayer> PopFirstItemsInLayer();
  void UpdateContainerLayerInfo();
  void PlaceItem(Item* item);
  void PutOutItem(Item*) {}

  // Takes a drop: unlocked, and a front with a free slot.
  bool IsCanPlaced() const;
  // Room for the end check: a free front slot on an open shelf or one whose lock is broken.
  bool HasRoomLeft() const;
  bool IsCanMerge() const;
  bool CanMergeKind() const { return CanMerge(Kind()); }
  bool IsEmpty() const;
  bool IsIdle() const { return _status == ContainerStatus::Idle; }
  void SetStatus(ContainerStatus status) { _status = status; }
  bool IsUnlocked() const { return _isUnlocked; }
  void SetUnlockStatus(bool isUnlocked) { _isUnlocked = isUnlocked; }
  bool IsLockedAndUnlockByVideo() const { return !_isUnlocked; }
  // Locks the container and hangs a lock with its strength on it.
  ContainerLock* SetLocked();
  void Unlock();
  void SetContainerRelativeBearing(ContainerRelativeBearing bearing);
  // Hides the container and takes it off the board (collectable shelves).
  void BeCollected();
  // Falls one shelf height (a fall still running first ends where it was going).
  void MoveDown();
  static constexpr float kFallDistance = 4 * 0.61f;
  static constexpr double kFallDuration = 0.2;
  bool IsCollected() const { return _isCollected; }

  engine::Vec3 GetBaseLocalPositionByIndex(int index) const;
  engine::Vec3 GetBasePositionByIndex(int index) const;
  int SlotCount() const { return static_cast<int>(_pointList.size()); }

  ContainerLayer* FirstContainerLayer() const { return _containerLayerList.empty() ? nullptr : _containerLayerList[0]; }
  const std::vector<ContainerLayer*>& ContainerLayerList() const { return _containerLayerList; }
  const std::deque<ItemsInLayer>& WaitItemsInLayerList() const { return _waitItemsInLayerList; }
  const ContainerInfo& GetContainerInfo() const { return _containerInfo; }
  ContainerType Type() const { return _containerType; }
  // The kind the shelf plays as: a value outside the known kinds plays as Normal.
  ContainerType Kind() const { return KindOf(static_cast<int>(_containerType)); }
  int Index() const { return _index; }
  ContainerMoveType MoveType() const { return _containerMoveType; }
  float MoveSpeed() const { return _moveSpeed; }
  Point CurrentPoint() const { return _currentPoint; }
  void SetCurrentPoint(Point point) { _currentPoint = point; }
  ContainerLock* GetContainerLock() const { return _containerLock; }
  const std::map<int, engine::Vec3>& PlacePointLocalPositionDict() const { return _placePointLocalPositionDict; }

 protected:
  int _layerCount = 1;  // depth layers of the kind, set at Init

 private:
  std::vector<engine::Node*> _pointList;
  engine::Node* _leftContainer = nullptr;
  engine::Node* _middleContainer = nullptr;
  engine::Node* _rightContainer = nullptr;
  engine::Node* _layerAnchor = nullptr;

  bool _isUnlocked = true;
  bool _isCollected = false;
  ContainerStatus _status = ContainerStatus::Init;
  ContainerInfo _containerInfo;
  int _index = 0;
  ContainerType _containerType = ContainerType::Normal;
  ContainerMoveType _containerMoveType = ContainerMoveType::None;
  float _moveSpeed = 0;
  std::vector<ContainerLayer*> _containerLayerList;
  std::deque<ItemsInLayer> _waitItemsInLayerList;
  std::map<int, engine::Vec3> _placePointLocalPositionDict;
  Point _currentPoint;
  ContainerLock* _containerLock = nullptr;
};

// Normal, Single and Move shelves differ only in what their kind allows.
class NormalContainer : public BaseContainer {
 public:
  void NotifyContainerLayerUpdate(int) override {}
};
class SingleContainer : public BaseContainer {
 public:
  void NotifyContainerLayerUpdate(int) override {}
};
class MoveContainer : public BaseContainer {
 public:
  void NotifyContainerLayerUpdate(int) override {}
};

}  // namespace game
