#pragma once
// Paces busy frames on a fixed grid of deadlines one period apart, so frames reach the screen at
// an even rate whatever each one cost to compute: the window waits until the deadline, then shows
// the frame. A frame that is ready only after its deadline is shown at once and starts a new grid
// there (no burst of catch-up frames). The first frame after a rest is shown at once too.
namespace engine {

class FramePacer {
 public:
  // When to show the frame that is ready at `now` (seconds on a steady clock), for frames
  // `period` seconds apart; never earlier than `now`.
  double Deadline(double now, double period);
  // The frames stop (a still screen): the next one starts a new grid.
  void Rest() { _running = false; }

 private:
  double _deadline = 0;
  bool _running = false;
};

}  // namespace engine
