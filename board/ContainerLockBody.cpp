/*
 * Drives the lock picture from one counter, _remainUnlockCount, which starts at kStrength and only
 * goes down. Awake finds the child nodes by name, hangs the chains and draws the first state. A
 * hit lowers the counter, runs the effect that belongs to the new value, lets UpdateStatus switch
 * the pictures and tells the caller last. Child nodes are optional: null checks skip the part of a
 * missing one.
 */
#include "board/ContainerLockBody.h"

#include <fmt/format.h>

#include "board/ChainSimulation.h"
#include "board/GamePrefabs.h"
#include "board/GameTextures.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ParticleBurst.h"
#include "engine/SpriteRenderer.h"

namespace game {

namespace {
std::vector<engine::Node*> ChildrenOf(engine::Node* node) {
  return node != nullptr ? node->Children() : std::vector<engine::Node*>{};
}
}  // namespace

void ContainerLockBody::Awake() {
  engine::Node& node = GetNode();
  _lockObj = node.Find("Lock");
  _infoBar = node.Find("Lock/InfoBar");
  if (engine::Node* text = node.Find("Lock/InfoBar/InfoText")) _infoText = text->GetComponent<engine::SpriteRenderer>();
  _fullGlass = node.Find("FullGlass");
  _crackedGlass1 = node.Find("CrackedGlass_1");
  _crackedGlass2 = node.Find("CrackedGlass_2");
  if (engine::Node* burst = node.Find("CrackedGlassPS")) {
    _crackedGlassPs = burst->GetComponent<engine::ParticleBurst>();
    burst->SetActive(false);
  }
  _centerPoint = node.Find("CenterPoint");
  _connectPoints = ChildrenOf(node.Find("ConnectPoints"));
  _lockConnectPoints = ChildrenOf(node.Find("Lock/LockConnectPoints"));
  if (_connectPoints.size() != _lockConnectPoints.size())
    engine::LogWarn("Lock body has {} frame anchors and {} padlock anchors; only full pairs get a chain",
                    _connectPoints.size(), _lockConnectPoints.size());

  engine::Engine& engine = GetEngine();
  // Chain i joins frame anchor i to padlock anchor i, so the child order of both groups decides
  // which chains fall first. With 4 and 3 anchors, 3 chains are made.
  const size_t pairs = std::min(_connectPoints.size(), _lockConnectPoints.size());
  for (size_t i = 0; i < pairs; ++i) {
    engine::Node* chainNode = engine.resources.Instantiate(engine, GamePrefabs::ChainSimulation, &node);
    auto* chain = chainNode != nullptr ? chainNode->GetComponent<ChainSimulation>() : nullptr;
    if (chain == nullptr) continue;
    if (chain->Init(_connectPoints[i], _lockConnectPoints[i]))
      _chainSimulations.push_back(chain);
    else
      engine.world.Destroy(chainNode);
  }
  UpdateStatus();
}

// Forgets the entry even when its Ref no longer finds a chain. A position past the end is ignored,
// which covers a body that got fewer chains.
void ContainerLockBody::ReleaseChainAt(size_t position) {
  if (position >= _chainSimulations.size()) return;
  if (ChainSimulation* chain = _chainSimulations[position].Get()) chain->ReleaseAll();
  _chainSimulations.erase(_chainSimulations.begin() + static_cast<std::ptrdiff_t>(position));
}

void ContainerLockBody::ReleaseAllChains() {
  for (const auto& ref : _chainSimulations)
    if (ChainSimulation* chain = ref.Get()) chain->ReleaseAll();
  _chainSimulations.clear();
}

// The decrement comes first, so the cases name the strength left after the hit, and default is
// reached at 0.
void ContainerLockBody::UnChainConnect(const std::function<void(int)>& callback) {
  if (IsUnlock()) return;
  --_remainUnlockCount;
  switch (_remainUnlockCount) {
    case 3:
      if (_lockObj != nullptr) {
        // With the padlock at a local y of 0.05, the slide ends at -0.25.
        const engine::Vec3 at = _lockObj->LocalPosition();
        GetEngine().tweens.MoveLocal(_lockObj, at - engine::Vec3{0, kPadlockSlide, 0}, kPadlockSlideDuration);
      }
      break;
    case 2:
      // Erasing position 0 shifts the rest down, so position 1 then holds the chain that began at
      // 2. Of chains 0, 1, 2 and 3, this drops 0 and 2; 1 and 3 stay for the next hit.
      ReleaseChainAt(0);
      ReleaseChainAt(1);
      break;
    case 1: ReleaseAllChains(); break;
    default:
      if (_crackedGlassPs != nullptr) {
        _crackedGlassPs->GetNode().SetActive(true);
        _crackedGlassPs->Play();
      }
      break;
  }
  UpdateStatus();
  if (callback) callback(_remainUnlockCount);
}

void ContainerLockBody::UnAllChainConnect(const std::function<void(int)>& callback) {
  if (IsUnlock()) return;
  _remainUnlockCount = 0;
  ReleaseAllChains();
  UpdateStatus();
  if (callback) callback(0);
}

// Works from the counter alone, so it must run after each change of it. At most one pane is
// active: whole at 4, first crack at 3, second at 2 and 1, none at 0.
void ContainerLockBody::UpdateStatus() {
  if (_remainUnlockCount <= 0) {
    if (_lockObj != nullptr) _lockObj->SetActive(false);
    if (_infoBar != nullptr) _infoBar->SetActive(false);
  }
  if (_infoText != nullptr) _infoText->texture = fmt::format("{}{}", GameTextures::Digit, _remainUnlockCount);
  if (_fullGlass != nullptr) _fullGlass->SetActive(_remainUnlockCount == 4);
  if (_crackedGlass1 != nullptr) _crackedGlass1->SetActive(_remainUnlockCount == 3);
  if (_crackedGlass2 != nullptr) _crackedGlass2->SetActive(_remainUnlockCount == 2 || _remainUnlockCount == 1);
}

int ContainerLockBody::GlassState() const {
  if (_fullGlass != nullptr && _fullGlass->ActiveSelf()) return 0;
  if (_crackedGlass1 != nullptr && _crackedGlass1->ActiveSelf()) return 1;
  if (_crackedGlass2 != nullptr && _crackedGlass2->ActiveSelf()) return 2;
  return -1;
}

}  // namespace game
