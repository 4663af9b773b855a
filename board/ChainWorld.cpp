#include "board/ChainWorld.h"

#include <algorithm>
#include <cmath>

#include "board/CameraManager.h"
#include "board/ChainSimulation.h"
#include "board/ChainSpace.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace game {

namespace {
constexpr float kBelowScreenMargin = 1;
}  // namespace

void ChainWorld::Awake() { _space = std::make_shared<ChainSpace>(); }

ChainWorld* ChainWorld::Above(engine::Node& node) {
  for (engine::Node* n = &node; n != nullptr; n = n->Parent())
    if (auto* chains = n->GetComponent<ChainWorld>()) return chains;
  return nullptr;
}

void ChainWorld::Run(int steps, float step) {
  for (int s = 0; s < steps; ++s) {
    for (ChainSimulation* chain : _space->chains) chain->FollowAnchors(step);
    _space->world.Step(step, kVelocityIterations, kPositionIterations);
  }
}

void ChainWorld::Update(float dt) {
  if (dt <= 0 || _space->chains.empty()) return;
  // New chains are laid out straight between their anchors; they are shown hanging at rest, not
  // falling into place, so a still board is still from its first frames.
  if (_space->unsettled) {
    _space->unsettled = false;
    Run(static_cast<int>(kSettleSeconds / kMaxStep), kMaxStep);
  }
  const int steps = std::max(1, static_cast<int>(std::ceil(dt / kMaxStep)));
  Run(steps, dt / static_cast<float>(steps));
  const float bottom = CameraManager::Instance()->RecordedBottomRightCorner().y - kBelowScreenMargin;
  std::vector<ChainSimulation*> gone;
  for (ChainSimulation* chain : _space->chains) {
    if (chain->GetNode().IsDestroyed()) continue;
    chain->SyncPieces();
    if (chain->IsReleased() && chain->IsBelow(bottom)) gone.push_back(chain);
  }
  for (ChainSimulation* chain : gone) GetNode().GetWorld().Destroy(&chain->GetNode());
}

}  // namespace game
