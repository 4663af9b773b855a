/*
 * Wraps callbacks in small routines that run on the manager. Scheduling ends in AddRoutine and
 * cancelling in RemoveRoutine; empty callbacks are turned away first, so the routines call theirs
 * unchecked.
 */
#include "common/DelayedCallManager.h"

namespace game {
namespace {

// Taken by value, so the suspended routine owns the callback after the caller has returned.
engine::Routine AfterNextFrame(std::function<void()> callback) {
  co_await engine::NextFrame{};
  callback();
}

engine::Routine AfterWait(double seconds, std::function<void()> callback) {
  co_await engine::Wait(seconds);
  callback();
}

}  // namespace

void DelayedCallManager::CallLater(std::function<void()> callback) {
  if (callback) AddRoutine(AfterNextFrame(std::move(callback)));
}

DelayedCallHandle DelayedCallManager::SetTimeout(double waitSeconds, std::function<void()> callback) {
  if (!callback) return {};
  return AddRoutine(AfterWait(waitSeconds, std::move(callback)));
}

void DelayedCallManager::ClearTimeout(DelayedCallHandle handle) { RemoveRoutine(handle); }

DelayedCallHandle DelayedCallManager::AddRoutine(engine::Routine routine) {
  if (engine::Engine::TryCurrent() == nullptr) return {};
  return {Instance()->StartRoutineWithId(std::move(routine))};
}

void DelayedCallManager::RemoveRoutine(DelayedCallHandle handle) {
  if (!handle) return;
  // With no manager, no call is pending and nothing needs stopping.
  if (DelayedCallManager* manager = TryInstance()) manager->StopRoutine(handle.id);
}

}  // namespace game
