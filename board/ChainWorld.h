#pragma once
// Steps the board's chains with the frame time: holders move to their anchors, the physics world
// advances, the pieces take their new places, and released chains that left the screen go.
#include <memory>

#include "engine/Component.h"

namespace game {

struct ChainSpace;

class ChainWorld : public engine::Behaviour {
 public:
  static constexpr float kMaxStep = 1.0f / 60;  // longer frames run in several steps
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
  static constexpr float kSettleSeconds = 8;  // physics time new chains get to come to rest

  void Awake() override;
  void Update(float dt) override;

  const std::shared_ptr<ChainSpace>& Space() const { return _space; }
  // The chain world on node or one of its parents; nullptr when there is none.
  static ChainWorld* Above(engine::Node& node);

 private:
  void Run(int steps, float step);

  std::shared_ptr<ChainSpace> _space;
};

}  // namespace game
