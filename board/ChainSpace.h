#pragma once
// The physics world of the board's chains and the chains in it, in the order they were made. The
// board's chain world and every chain hold it, so it outlives whichever of them goes first.
#include <box2d/box2d.h>

#include <vector>

namespace game {

class ChainSimulation;

struct ChainSpace {
  static constexpr float kGravity = -9.8f;
  b2World world{b2Vec2(0, kGravity)};
  std::vector<ChainSimulation*> chains;
  bool unsettled = false;  // a chain was made since the last step: let it come to rest first
};

}  // namespace game
