/*
 * Runs coroutines by polling: an awaiter's await_suspend records in the promise what to wait for,
 * and a later Tick resumes the body once that holds. Begin must come first, since it hands the
 * promise the engine whose clock the waits read. Ticking a parent that waits on a child advances
 * the child too.
 */
#include "engine/Routine.h"

#include <exception>

#include "engine/Engine.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // Game code does not raise; an escaping exception is a bug we want to see at once.
  LogError("routine: unhandled exception");
  std::terminate();
}

void Routine::Begin(Engine& engine) {
  if (!_handle) return;
  _handle.promise().engine = &engine;
  _handle.resume();
}

bool Routine::WaitOver(promise_type& p) {
  const Time& time = p.engine->time;
  switch (p.wait) {
    case WaitKind::None: return true;
    case WaitKind::GameTime: return time.gameTime >= p.until;
    case WaitKind::RealTime: return time.realTime >= p.until;
    case WaitKind::NextFrame: return time.frameCount > p.frame;
    case WaitKind::Until: return p.predicate && p.predicate();
    case WaitKind::Child: {
      // The child resumes at most once per call; if that finishes it, the parent continues in the
      // same tick.
      Handle child = p.child;
      if (!child.done() && WaitOver(child.promise())) child.resume();
      return child.done();
    }
  }
  return true;
}

bool Routine::Tick() {
  if (IsDone()) return false;
  promise_type& p = _handle.promise();
  if (!WaitOver(p)) return true;
  // Cleared before resuming, because the body records its next wait during the resume and clearing
  // afterwards would erase it.
  p.wait = WaitKind::None;
  p.predicate = nullptr;
  p.child = {};
  _handle.resume();
  return !_handle.done();
}

void Wait::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.wait = WaitKind::GameTime;
  p.until = p.engine->time.gameTime + seconds;
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.wait = WaitKind::RealTime;
  p.until = p.engine->time.realTime + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.wait = WaitKind::NextFrame;
  // Recorded in frame 10, the wait ends at frame 11, however often it is ticked before.
  p.frame = p.engine->time.frameCount;
}

void WaitUntil::await_suspend(Routine::Handle h) {
  auto& p = h.promise();
  p.wait = WaitKind::Until;
  p.predicate = std::move(predicate);
}

}  // namespace engine
