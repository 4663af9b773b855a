/*
 * Scrolls a content node by one clamped offset, which both dragging and the glide after release
 * change through SetScrollOffset. Drag events add up the distance moved, and Update turns it into
 * a speed.
 */
#include "engine/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

float ScrollList::MaxScrollOffset() const { return std::max(0.f, contentHeight - size.y); }

void ScrollList::SetScrollOffset(float offset) {
  offset_ = std::clamp(offset, 0.f, MaxScrollOffset());
  Place();
}

void ScrollList::Place() {
  if (Node* c = GetEngine().world.Get(content)) {
    Vec3 p = c->LocalPosition();
    p.y = size.y / 2 + offset_;
    c->SetLocalPosition(p);
  }
}

void ScrollList::OnPointerDown(const Canvas& canvas, Vec2 screen) {
  dragging_ = true;
  velocity_ = moved_ = 0;
  lastY_ = ScreenToLocal(canvas, screen).y;
}

void ScrollList::OnPointerDrag(const Canvas& canvas, Vec2 screen, bool) {
  const float y = ScreenToLocal(canvas, screen).y;
  // Dragging up moves the content up: further down the list.
  const float before = offset_;
  SetScrollOffset(offset_ + (y - lastY_));
  // Counts the change after clamping, so pulling past an end builds no speed.
  moved_ += offset_ - before;
  lastY_ = ScreenToLocal(canvas, screen).y;
}

void ScrollList::OnPointerUp(const Canvas&, Vec2, bool) { dragging_ = false; }

void ScrollList::Update(float dt) {
  if (dt <= 0) return;
  if (dragging_) {
    // 12 units in a 0.02 s frame give 600 per second; a frame without movement gives 0, so holding
    // still before release stops the glide.
    velocity_ = moved_ / dt;
    moved_ = 0;
    return;
  }
  if (velocity_ == 0) return;
  SetScrollOffset(offset_ + velocity_ * dt);
  velocity_ *= std::exp(-deceleration * dt);
  if (std::abs(velocity_) < 5 || offset_ <= 0 || offset_ >= MaxScrollOffset()) velocity_ = 0;
}

}  // namespace engine
