/*
 * Turns pointer drags into a clamped offset and, after the release, into a glide that dies away.
 * Drag events only gather the distance moved; Update divides it by the frame time to get the speed
 * that goes on once OnPointerUp ends the drag.
 */
#include "engine/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

float ScrollList::MaxScrollOffset() const { return std::max(0.f, contentHeight - size.y); }

void ScrollList::SetScrollOffset(float offset) {
  _offset = std::clamp(offset, 0.f, MaxScrollOffset());
  Place();
}

void ScrollList::Place() {
  if (Node* c = GetEngine().world.Get(content)) {
    Vec3 p = c->LocalPosition();
    p.y = size.y / 2 + _offset;
    c->SetLocalPosition(p);
  }
}

void ScrollList::OnPointerDown(const Canvas& canvas, Vec2 screen) {
  _dragging = true;
  _velocity = _moved = 0;
  _lastY = ScreenToLocal(canvas, screen).y;
}

void ScrollList::OnPointerDrag(const Canvas& canvas, Vec2 screen, bool) {
  const float y = ScreenToLocal(canvas, screen).y;
  // Dragging up moves the content up: further down the list.
  const float before = _offset;
  SetScrollOffset(_offset + (y - _lastY));
  // Counts only what the clamp let through, so pulling against an end builds no speed.
  _moved += _offset - before;
  _lastY = ScreenToLocal(canvas, screen).y;
}

void ScrollList::OnPointerUp(const Canvas&, Vec2, bool) { _dragging = false; }

void ScrollList::Update(float dt) {
  if (dt <= 0) return;
  if (_dragging) {
    _velocity = _moved / dt;
    _moved = 0;
    return;
  }
  if (_velocity == 0) return;
  SetScrollOffset(_offset + _velocity * dt);
  // With deceleration 6 and dt 0.1 the speed keeps exp(-0.6), about 55%.
  _velocity *= std::exp(-deceleration * dt);
  if (std::abs(_velocity) < 5 || _offset <= 0 || _offset >= MaxScrollOffset()) _velocity = 0;
}

}  // namespace engine
