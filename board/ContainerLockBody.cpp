/*
 * Shows a lock's remaining strength through its glass, digit, padlock and chains. Awake finds the
 * parts by path and strings one chain per pair of frame and padlock anchors. Each hit lowers the
 * count, plays the effect for the new count, refreshes the pictures and then reports the count;
 * opening at once jumps to 0 by the same last steps.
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
  lockObj = node.Find("Lock");
  infoBar = node.Find("Lock/InfoBar");
  if (engine::Node* text = node.Find("Lock/InfoBar/InfoText")) infoText = text->GetComponent<engine::SpriteRenderer>();
  fullGlass = node.Find("FullGlass");
  crackedGlass_1 = node.Find("CrackedGlass_1");
  crackedGlass_2 = node.Find("CrackedGlass_2");
  if (engine::Node* burst = node.Find("CrackedGlassPS")) {
    crackedGlassPS = burst->GetComponent<engine::ParticleBurst>();
    // Kept inactive until the last hit switches it on.
    burst->SetActive(false);
  }
  centerPoint = node.Find("CenterPoint");
  connectPoints = ChildrenOf(node.Find("ConnectPoints"));
  lockConnectPoints = ChildrenOf(node.Find("Lock/LockConnectPoints"));
  if (connectPoints.size() != lockConnectPoints.size())
    engine::LogWarn("Lock body has {} frame anchors and {} padlock anchors; only full pairs get a chain",
                    connectPoints.size(), lockConnectPoints.size());

  engine::Engine& engine = GetEngine();
  const size_t pairs = std::min(connectPoints.size(), lockConnectPoints.size());
  for (size_t i = 0; i < pairs; ++i) {
    // Created under this node because Init searches the parents for the chain world.
    engine::Node* chainNode = engine.resources.Instantiate(engine, GamePrefabs::ChainSimulation, &node);
    auto* chain = chainNode != nullptr ? chainNode->GetComponent<ChainSimulation>() : nullptr;
    if (chain == nullptr) continue;
    // Only chains that passed Init are kept; a failed one is destroyed here.
    if (chain->Init(connectPoints[i], lockConnectPoints[i]))
      _chainSimulations.push_back(chain);
    else
      engine.world.Destroy(chainNode);
  }
  UpdateStatus();
}

// Erasing moves later chains down one place, so the next call counts in the shortened list: with
// four chains, positions 0 and then 1 take the first and the third.
void ContainerLockBody::ReleaseChainAt(size_t position) {
  if (position >= _chainSimulations.size()) return;
  if (ChainSimulation* chain = _chainSimulations[position].Get()) chain->ReleaseAll();
  _chainSimulations.erase(_chainSimulations.begin() + static_cast<std::ptrdiff_t>(position));
}

void ContainerLockBody::ReleaseAllChains() {
  // A chain may have been destroyed on its own, so each reference is tested.
  for (const auto& ref : _chainSimulations)
    if (ChainSimulation* chain = ref.Get()) chain->ReleaseAll();
  _chainSimulations.clear();
}

void ContainerLockBody::UnChainConnect(const std::function<void(int)>& callback) {
  if (IsUnlock()) return;
  --_remainUnlockCount;
  switch (_remainUnlockCount) {
    case 3:
      if (lockObj != nullptr) {
        const engine::Vec3 at = lockObj->LocalPosition();
        // The padlock anchors are children of the sliding node, so the attached chain ends follow
        // it down.
        GetEngine().tweens.MoveLocal(lockObj, at - engine::Vec3{0, kPadlockSlide, 0}, kPadlockSlideDuration);
      }
      break;
    case 2:
      ReleaseChainAt(0);
      ReleaseChainAt(1);
      break;
    case 1: ReleaseAllChains(); break;
    // A hit that leaves 0 lands here. UnAllChainConnect does not play this burst.
    default:
      if (crackedGlassPS != nullptr) {
        crackedGlassPS->GetNode().SetActive(true);
        crackedGlassPS->Play();
      }
      break;
  }
  // Refreshed before the callback, so the callback sees the pictures for the new count.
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

void ContainerLockBody::UpdateStatus() {
  if (_remainUnlockCount <= 0) {
    if (lockObj != nullptr) lockObj->SetActive(false);
    if (infoBar != nullptr) infoBar->SetActive(false);
  }
  // The digit's texture name is the common prefix plus the count, so each count shown needs its
  // own texture.
  if (infoText != nullptr) infoText->texture = fmt::format("{}{}", GameTextures::Digit, _remainUnlockCount);
  // At most one pane is active: 4 is whole, 3 the first crack, 2 and 1 the second. At 0 none is,
  // and GlassState returns -1.
  if (fullGlass != nullptr) fullGlass->SetActive(_remainUnlockCount == 4);
  if (crackedGlass_1 != nullptr) crackedGlass_1->SetActive(_remainUnlockCount == 3);
  if (crackedGlass_2 != nullptr) crackedGlass_2->SetActive(_remainUnlockCount == 2 || _remainUnlockCount == 1);
}

int ContainerLockBody::GlassState() const {
  if (fullGlass != nullptr && fullGlass->ActiveSelf()) return 0;
  if (crackedGlass_1 != nullptr && crackedGlass_1->ActiveSelf()) return 1;
  if (crackedGlass_2 != nullptr && crackedGlass_2->ActiveSelf()) return 2;
  return -1;
}

}  // namespace game
