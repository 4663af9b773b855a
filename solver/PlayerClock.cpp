#include "solver/PlayerClock.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {
constexpr double kFrame = BoardGeometry::kFrameSeconds;
const int kDragFrames = static_cast<int>(std::ceil(PlayerClock::kDragSeconds / kFrame));
const int kWatchFrames = static_cast<int>(BoardGeometry::kLongestWatch / kFrame);
}  // namespace

PlayerClock::PlayerClock(const LevelConfig& config, float orthographicSize)
    : motion_(BoardGeometry::Place(config, ScreenView::At(orthographicSize)), ScreenView::At(orthographicSize)) {
  moving_ = !motion_.Lines().empty();
  cycleFrames_ = static_cast<int>(motion_.CycleSeconds() / kFrame);
}

bool PlayerClock::Touchable(int frame, int container) {
  if (!moving_) return true;
  while (lastFrame_ <= frame) {
    std::vector<bool> seen(motion_.Shelves().size());
    for (size_t c = 0; c < seen.size(); ++c) seen[c] = motion_.OnScreen(static_cast<int>(c));
    onScreen_.push_back(std::move(seen));
    motion_.Step(static_cast<float>(kFrame));
    ++lastFrame_;
  }
  return onScreen_[frame][container];
}

int PlayerClock::NextChance(int from, int a, int b) {
  // A shelf off screen comes back within one cycle of its line, or never.
  const int last = from + std::min(cycleFrames_ + kDragFrames + 1, kWatchFrames);
  int run = 0;
  for (int frame = from; frame <= last; ++frame) {
    run = Touchable(frame, a) && Touchable(frame, b) ? run + 1 : 0;
    if (run > kDragFrames) return frame - kDragFrames;
  }
  return -1;
}

double PlayerClock::FromPhase(const std::vector<BoardMove>& solution, double pace, int startFrame) {
  if (solution.empty()) return 0;
  // The countdown starts at the first touch, so waiting for the first move costs nothing.
  int frame = NextChance(startFrame, solution[0].from, solution[0].to);
  if (frame < 0) return -1;
  const int start = frame;
  const int thinkFrames = static_cast<int>(std::ceil(std::max(0.0, pace - kDragSeconds) / kFrame));
  for (size_t i = 1; i < solution.size(); ++i) {
    frame = NextChance(frame + kDragFrames + thinkFrames, solution[i].from, solution[i].to);
    if (frame < 0) return -1;
  }
  return (frame + kDragFrames - start) * kFrame + kSettleSeconds;
}

double PlayerClock::Seconds(const std::vector<BoardMove>& solution, double pace) {
  const int phases = moving_ ? kStartPhases : 1;
  double worst = 0;
  for (int p = 0; p < phases; ++p) {
    const double seconds = FromPhase(solution, pace, cycleFrames_ * p / phases);
    if (seconds < 0) return -1;
    worst = std::max(worst, seconds);
  }
  return worst;
}

}  // namespace game
