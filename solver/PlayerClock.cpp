/*
 * Estimates how long a solution takes to play on a board whose shelves may move. Seconds tries
 * several starting moments, FromPhase walks the solution from each of them, and NextChance finds
 * when both shelves of a move can be touched. They share one record of visible shelves, which
 * Touchable extends as later frames are asked for.
 */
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
    : _motion(BoardGeometry::Place(config, ScreenView::At(orthographicSize)), ScreenView::At(orthographicSize)) {
  _moving = !_motion.Lines().empty();
  _cycleFrames = static_cast<int>(_motion.CycleSeconds() / kFrame);
}

bool PlayerClock::Touchable(int frame, int container) {
  if (!_moving) return true;
  // The motion only steps forward, so each frame is recorded before the step and later phases read
  // earlier frames from the record.
  while (_lastFrame <= frame) {
    std::vector<bool> seen(_motion.Shelves().size());
    for (size_t c = 0; c < seen.size(); ++c) seen[c] = _motion.OnScreen(static_cast<int>(c));
    _onScreen.push_back(std::move(seen));
    _motion.Step(static_cast<float>(kFrame));
    ++_lastFrame;
  }
  return _onScreen[frame][container];
}

int PlayerClock::NextChance(int from, int a, int b) {
  // A shelf off screen comes back within one cycle of its line, or never.
  const int last = from + std::min(_cycleFrames + kDragFrames + 1, kWatchFrames);
  int run = 0;
  for (int frame = from; frame <= last; ++frame) {
    run = Touchable(frame, a) && Touchable(frame, b) ? run + 1 : 0;
    // The drag needs kDragFrames + 1 visible frames in a row. If it lasts 30 frames and the run
    // reaches 31 at frame 40, the touch was at frame 10.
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
  // The pace includes the drag: at 3.0 seconds per move, 2.5 are left for thinking.
  const int thinkFrames = static_cast<int>(std::ceil(std::max(0.0, pace - kDragSeconds) / kFrame));
  for (size_t i = 1; i < solution.size(); ++i) {
    frame = NextChance(frame + kDragFrames + thinkFrames, solution[i].from, solution[i].to);
    if (frame < 0) return -1;
  }
  return (frame + kDragFrames - start) * kFrame + kSettleSeconds;
}

double PlayerClock::Seconds(const std::vector<BoardMove>& solution, double pace) {
  const int phases = _moving ? kStartPhases : 1;
  double worst = 0;
  for (int p = 0; p < phases; ++p) {
    // Spreads the starts evenly: a cycle of 400 frames is tried from 0, 100, 200 and 300.
    const double seconds = FromPhase(solution, pace, _cycleFrames * p / phases);
    if (seconds < 0) return -1;
    worst = std::max(worst, seconds);
  }
  return worst;
}

}  // namespace game
