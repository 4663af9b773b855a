#pragma once
// A vertical list seen through the element's rectangle. The content node's origin sits at the
// top edge of the view; rows go below it (negative y) down to contentHeight. Dragging scrolls,
// a release keeps the speed and slows down; the scroll stays within the content. A drag that
// starts on a button inside the list scrolls the list instead of clicking. Children are clipped
// to the view.
#include "engine/UIElement.h"

namespace engine {

class ScrollList : public UIElement {
 public:
  NodeHandle content;
  float contentHeight = 0;
  float deceleration = 6;  // per second: the speed falls by e each 1/deceleration s

  // 0 shows the top of the content; grows as the list scrolls towards the bottom.
  float ScrollOffset() const { return offset_; }
  void SetScrollOffset(float offset);
  float MaxScrollOffset() const;
  bool IsDragging() const { return dragging_; }

  void Update(float dt) override;
  bool IsPressable() const override { return true; }
  void OnPointerDown(const Canvas& canvas, Vec2 screen) override;
  void OnPointerDrag(const Canvas& canvas, Vec2 screen, bool inside) override;
  void OnPointerUp(const Canvas& canvas, Vec2 screen, bool inside) override;

 private:
  void Place();
  float offset_ = 0;
  float velocity_ = 0;  // canvas units per second
  float lastY_ = 0;
  float moved_ = 0;  // since the last update
  bool dragging_ = false;
};

}  // namespace engine
