#include "engine/Input.h"

namespace engine {

void Input::PointerDown(Vec2 screen) { _queue.push_back({Kind::Down, screen}); }
void Input::PointerMove(Vec2 screen) {
  // Consecutive moves collapse into the latest one.
  if (!_queue.empty() && _queue.back().kind == Kind::Move) {
    _queue.back().position = screen;
    return;
  }
  _queue.push_back({Kind::Move, screen});
}
void Input::PointerUp(Vec2 screen) { _queue.push_back({Kind::Up, screen}); }
void Input::PointerCancel() { _queue.push_back({Kind::Cancel, _pointer}); }

const Touch& Input::GetTouch(int) const {
  static const Touch none{};
  return _touch ? *_touch : none;
}

void Input::BeginFrame() {
  // A finished touch disappears in the frame after it ended.
  if (_touch && (_touch->phase == TouchPhase::Ended || _touch->phase == TouchPhase::Canceled)) _touch.reset();
  const Vec2 before = _touch ? _touch->position : _pointer;
  if (_touch) _touch->phase = TouchPhase::Stationary;

  // Each phase change takes a frame of its own, so a drag always shows Began, Moved, Ended.
  while (!_queue.empty()) {
    const Event e = _queue.front();
    _queue.pop_front();
    _pointer = e.position;
    if (!_down) {
      if (e.kind != Kind::Down) continue;  // hovering moves and stray releases make no touch
      _down = true;
      _touch = Touch{0, e.position, {}, TouchPhase::Began};
      break;
    }
    if (e.kind == Kind::Down) continue;  // a second press without release
    _touch->position = e.position;
    if (e.kind == Kind::Move) {
      _touch->phase = TouchPhase::Moved;
    } else {
      _down = false;
      _touch->phase = e.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
    }
    break;
  }
  if (_touch) {
    _touch->deltaPosition = _touch->phase == TouchPhase::Began ? Vec2{} : _touch->position - before;
    if (_touch->phase == TouchPhase::Moved && _touch->deltaPosition == Vec2{}) _touch->phase = TouchPhase::Stationary;
  }
}

}  // namespace engine
