#pragma once
// One finger: touch 0 with the phases Began, Moved, Stationary, Ended, Canceled. Backends and
// tests report pointer events (screen pixels, origin at the bottom-left, y up); at the start of
// each frame the queued events become the touch of that frame. A press and a release in the
// same frame still give one frame of Began and one of Ended.
#include <deque>
#include <optional>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  void PointerDown(Vec2 screen);
  void PointerMove(Vec2 screen);
  void PointerUp(Vec2 screen);
  void PointerCancel();

  // Engine: turns queued events into this frame's touch.
  void BeginFrame();

  int TouchCount() const { return _touch ? 1 : 0; }
  // Touch 0; only valid while TouchCount() is 1.
  const Touch& GetTouch(int index = 0) const;
  bool IsPressed() const { return _down; }
  Vec2 PointerPosition() const { return _pointer; }
  bool HasPendingEvents() const { return !_queue.empty(); }

 private:
  enum class Kind { Down, Move, Up, Cancel };
  struct Event {
    Kind kind;
    Vec2 position;
  };
  std::deque<Event> _queue;
  std::optional<Touch> _touch;
  Vec2 _pointer;
  bool _down = false;
};

}  // namespace engine
