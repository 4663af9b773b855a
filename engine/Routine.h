#pragma once
// Routines are C++20 coroutines: a routine `co_await`s a wait and the engine resumes it in the
// routine pass of the frame in which the wait is over.
//
//   Routine Blink(Node* n) { for (;;) { co_await Wait(0.3f); n->SetActive(!n->ActiveSelf()); } }
//
// A Routine object owns its coroutine frame; destroying it ends the routine and runs the
// destructors of its locals. Routines may await other routines.
#include "engine/Coroutine.h"
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Engine;

enum class WaitKind { None, GameTime, RealTime, NextFrame, Until, Child };

class Routine {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct promise_type {
    Engine* engine = nullptr;
    WaitKind wait = WaitKind::None;
    double until = 0;    // game or real seconds
    uint64_t frame = 0;  // frame number at which a NextFrame wait was made
    std::function<bool()> predicate;
    Handle child;  // the routine this one awaits (owned by the awaiting expression)

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : _handle(h) {}
  Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      _handle = std::exchange(o._handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool IsValid() const { return static_cast<bool>(_handle); }
  bool IsDone() const { return !_handle || _handle.done(); }
  void Reset() {
    if (_handle) _handle.destroy();
    _handle = {};
  }

  // Binds to the engine and runs up to the first wait.
  void Begin(Engine& engine);
  // Resumes when the current wait is over; returns true while the routine is still going.
  bool Tick();

  // Awaiting a routine runs it as a child: the parent continues when the child has finished.
  bool await_ready() const noexcept { return IsDone(); }
  template <class P>
  bool await_suspend(coro::coroutine_handle<P> parent) {
    _handle.promise().engine = parent.promise().engine;
    parent.promise().wait = WaitKind::Child;
    parent.promise().child = _handle;
    _handle.resume();
    return !_handle.done();
  }
  void await_resume() const noexcept {}

 private:
  static bool WaitOver(promise_type& p);
  Handle _handle;
};

// co_await Wait(s): s seconds of game time (stops while the time scale is 0).
struct Wait {
  double seconds;
  explicit Wait(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// co_await WaitRealtime(s): s seconds of the unscaled app clock.
struct WaitRealtime {
  double seconds;
  explicit WaitRealtime(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// co_await NextFrame{}: resumes in the next frame's routine pass.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// co_await WaitUntil(pred): checked once per routine pass, from the next frame on.
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const { return predicate && predicate(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

}  // namespace engine
