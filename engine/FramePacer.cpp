/*
 * Derives each deadline from the one before and moves the grid after a late showing.
 */
#include "engine/FramePacer.h"

#include <algorithm>

namespace engine {

double FramePacer::Deadline(double now, double period) {
  const double next = _running ? std::max(_grid + period, now) : now;
  // Measured from _deadline because Shown may have moved _grid.
  _interval = _running ? std::optional(next - _deadline) : std::nullopt;
  _grid = _deadline = next;
  _period = period;
  _running = true;
  return next;
}

void FramePacer::Shown(double at) {
  if (_running && at - _grid > _period / 2) _grid = at;
}

}  // namespace engine
