#pragma once
// The picture of a container lock: a glass pane over the shelf, a padlock with a strength plate,
// and chains from the shelf's frame to the padlock. Each hit cracks the glass further, slides
// the padlock or lets chains fall; at 0 the glass bursts.
#include <functional>
#include <vector>

#include "board/BaseContainerElementBody.h"
#include "engine/Ref.h"

namespace engine {
class ParticleBurst;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ChainSimulation;

class ContainerLockBody : public BaseContainerElementBody {
 public:
  static constexpr int kStrength = 4;
  static constexpr float kPadlockSlide = 0.3f;
  static constexpr double kPadlockSlideDuration = 0.3;

  // Hangs one chain per anchor pair and shows the closed glass.
  void Awake() override;

  // One hit; callback gets the strength left. An open lock takes no more hits.
  void UnChainConnect(const std::function<void(int)>& callback);
  // Opens at once, without the glass burst; callback gets 0.
  void UnAllChainConnect(const std::function<void(int)>& callback);

  int RemainUnlockCount() const { return _remainUnlockCount; }
  bool IsUnlock() const { return _remainUnlockCount <= 0; }
  const std::vector<engine::Ref<ChainSimulation>>& ChainSimulations() const { return _chainSimulations; }
  engine::Node* LockObj() const { return _lockObj; }
  engine::Node* CenterPoint() const { return _centerPoint; }
  // The glass picture showing now: 0 whole, 1 and 2 cracked, -1 none.
  int GlassState() const;

 private:
  void ReleaseChainAt(size_t position);
  void ReleaseAllChains();
  void UpdateStatus();

  int _remainUnlockCount = kStrength;
  std::vector<engine::Node*> _connectPoints;
  std::vector<engine::Node*> _lockConnectPoints;
  std::vector<engine::Ref<ChainSimulation>> _chainSimulations;  // fallen chains leave this node
  engine::Node* _lockObj = nullptr;
  engine::Node* _infoBar = nullptr;
  engine::SpriteRenderer* _infoText = nullptr;
  engine::Node* _fullGlass = nullptr;
  engine::Node* _crackedGlass1 = nullptr;
  engine::Node* _crackedGlass2 = nullptr;
  engine::ParticleBurst* _crackedGlassPs = nullptr;
  engine::Node* _centerPoint = nullptr;
};

}  // namespace game
