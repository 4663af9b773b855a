#include "engine/FramePacer.h"

namespace engine {

double FramePacer::Deadline(double now, double period) {
  _deadline = _running ? _deadline + period : now;
  _running = true;
  if (_deadline < now) _deadline = now;
  return _deadline;
}

}  // namespace engine
