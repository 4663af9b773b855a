#pragma once
// Delayed callbacks on the main loop, independent of scenes: next frame, after a wait of game
// time, or a whole routine. Pending calls die with the manager.
#include <functional>

#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace game {

// Names one scheduled call; the default value is the null handle.
struct DelayedCallHandle {
  engine::RoutineId id = 0;
  explicit operator bool() const { return id != 0; }
};

class DelayedCallManager : public engine::SceneSingleton<DelayedCallManager> {
 public:
  static void CallLater(std::function<void()> callback);
  // Game time: the wait stops while the time scale is 0.
  static DelayedCallHandle SetTimeout(double waitSeconds, std::function<void()> callback);
  // A null handle or a call that already ran is ignored.
  static void ClearTimeout(DelayedCallHandle handle);
  // No handle and nothing runs when there is no engine.
  static DelayedCallHandle AddRoutine(engine::Routine routine);
  static void RemoveRoutine(DelayedCallHandle handle);
};

}  // namespace game
