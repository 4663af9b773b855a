#include "engine/Input.h"

namespace engine {

void Input::PointerDown(Vec2 screen) { queue_.push_back({Kind::Down, screen}); }
void Input::PointerMove(Vec2 screen) {
  // Consecutive moves collapse into the latest one.
  if (!queue_.empty() && queue_.back().kind == Kind::Move) {
    queue_.back().position = screen;
    return;
  }
  queue_.push_back({Kind::Move, screen});
}
void Input::PointerUp(Vec2 screen) { queue_.push_back({Kind::Up, screen}); }
void Input::PointerCancel() { queue_.push_back({Kind::Cancel, pointer_}); }

const Touch& Input::GetTouch(int) const {
  static const Touch none{};
  return touch_ ? *touch_ : none;
}

void Input::BeginFrame() {
  // A finished touch disappears in the frame after it ended.
  if (touch_ && (touch_->phase == TouchPhase::Ended || touch_->phase == TouchPhase::Canceled)) touch_.reset();
  const Vec2 before = touch_ ? touch_->position : pointer_;
  if (touch_) touch_->phase = TouchPhase::Stationary;

  // Each phase change takes a frame of its own, so a drag always shows Began, Moved, Ended.
  while (!queue_.empty()) {
    const Event e = queue_.front();
    queue_.pop_front();
    pointer_ = e.position;
    if (!down_) {
      if (e.kind != Kind::Down) continue;  // hovering moves and stray releases make no touch
      down_ = true;
      touch_ = Touch{0, e.position, {}, TouchPhase::Began};
      break;
    }
    if (e.kind == Kind::Down) continue;  // a second press without release
    touch_->position = e.position;
    if (e.kind == Kind::Move) {
      touch_->phase = TouchPhase::Moved;
    } else {
      down_ = false;
      touch_->phase = e.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
    }
    break;
  }
  if (touch_) {
    touch_->deltaPosition = touch_->phase == TouchPhase::Began ? Vec2{} : touch_->position - before;
    if (touch_->phase == TouchPhase::Moved && touch_->deltaPosition == Vec2{}) touch_->phase = TouchPhase::Stationary;
  }
}

}  // namespace engine
