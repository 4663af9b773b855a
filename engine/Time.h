#pragma once
// Frame time, fed by the app (clamped against stalls) or by tests with a fixed step.
#include <cstdint>

namespace engine {

struct Time {
  float deltaTime = 0;  // scaled by timeScale
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  double gameTime = 0;  // sum of scaled frame times
  double realTime = 0;  // app clock: unscaled seconds since the engine started
  uint64_t frameCount = 0;
  // Set by a window that steps by the real clock. Otherwise (tests, headless runs, recordings and
  // their replays) every frame advances by a set step, and nothing may depend on how long work takes.
  bool realTimeFrames = false;

  static constexpr double kMaxFrameTime = 0.1;  // a long stall counts as one slow frame
};

}  // namespace engine
