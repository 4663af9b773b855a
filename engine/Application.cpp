/*
 * Both setters drop a report of the current state, so the queue holds real transitions: focus
 * false, false, true leaves two entries.
 */
#include "engine/Application.h"

#include <algorithm>

namespace engine {

void Application::SetFocused(bool focused) {
  if (focused == _focused) return;
  _focused = focused;
  _changes.push_back({Change::Kind::Focus, focused});
}

void Application::SetPaused(bool paused) {
  if (paused == _paused) return;
  _paused = paused;
  _changes.push_back({Change::Kind::Pause, paused});
}

std::vector<Application::Change> Application::TakeChanges() {
  std::vector<Change> taken;
  // Swapping empties the queue, so each change is handed out once.
  taken.swap(_changes);
  return taken;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  _targetFrameRate = std::clamp(framesPerSecond, kMinFrameRate, kMaxFrameRate);
}

}  // namespace engine
