#pragma once
// Paces busy frames on a fixed grid of deadlines one period apart, so frames reach the screen at
// an even rate whatever each one cost to compute: a frame asks for its deadline as it begins, is
// stepped by the time since the last frame's deadline (how far apart the two are seen) and shown
// at its deadline. A frame begun after its deadline would have come is shown at once and starts a
// new grid there (no burst of catch-up frames); so does a frame shown more than half a period
// late, whose successor then comes a whole period after it rather than right behind it. The first
// frame after a rest is shown at once too.
#include <optional>

namespace engine {

class FramePacer {
 public:
  // When to show the frame that begins at `now` (seconds on a steady clock), for frames `period`
  // seconds apart; never earlier than `now`.
  double Deadline(double now, double period);
  // How much game time the frame last asked for covers: from the deadline before its own to its
  // own; none for the first frame after a rest.
  std::optional<double> Interval() const { return _interval; }
  // The frame last asked for reached the screen at `at`.
  void Shown(double at);
  // The frames stop (a still screen): the next one starts a new grid.
  void Rest() {
    _running = false;
    _interval.reset();
  }

 private:
  double _grid = 0;      // the last deadline, or the late showing that replaced it
  double _deadline = 0;  // the last deadline asked for
  double _period = 0;
  std::optional<double> _interval;
  bool _running = false;
};

}  // namespace engine
