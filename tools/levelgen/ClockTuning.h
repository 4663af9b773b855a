#pragma once
// Clocks set across a track once all its levels are made, each within its level's fair range and
// its casual loss band: every boss tightened until its casual losses stand above the nine levels
// before it, every challenge level until it loses more than the easier track at its depth, a block
// of thirty levels that loses less than the one before tightened, and no other clock more than
// CurveTargets::kClockJump times its neighbours' (the jumper tightened, else its neighbours
// loosened). A mover level's clock is weighed without the planner's wait for the movers.
#include <vector>

#include "tools/levelgen/LevelGenerator.h"

namespace game {

struct TrackLevel {
  GeneratedLevel* level = nullptr;  // none when the level could not be made
  bool boss = false;
  // The planned band of casual losses: no tightening takes a level above it, no loosening below it.
  double minLoss = 0, maxLoss = 1;
};

class ClockTuning {
 public:
  // `easier` is the track this one must beat (level k against its level depthStep * k); empty: none.
  static void Tune(std::vector<TrackLevel>& track, const std::vector<TrackLevel>& easier = {}, int depthStep = 1);
};

}  // namespace game
