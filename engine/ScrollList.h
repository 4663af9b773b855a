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
  float ScrollOffset() const { return _offset; }
  void SetScrollOffset(float offset);
  float MaxScrollOffset() const;
  bool IsDragging() const { return _dragging; }

  void Update(float dt) override;
  bool IsPressable() const override { return true; }
  void OnPointerDown(const Canvas& canvas, Vec2 screen) override;
  void OnPointerDrag(const Canvas& canvas, Vec2 screen, bool inside) override;
  void OnPointerUp(const Canvas& canvas, Vec2 screen, bool inside) override;

 private:
  void Place();
  float _offset = 0;
  float _velocity = 0;  // canvas units per second
  float _lastY = 0;
  float _moved = 0;  // since the last update
  bool _dragging = false;
};

}  // namespace engine
