#pragma once
// Base of every interface element: a rectangle of `size` canvas units centred on its node.
// Elements with raycastTarget catch the pointer (IsPointerOverUI); a press goes to the nearest
// pressable element at or above the one hit (a Button over its Image, a ScrollList over its rows).
#include <vector>

#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/DrawCommand.h"

namespace engine {

class UIElement : public Behaviour {
 public:
  Vec2 size{100, 100};
  bool raycastTarget = true;

  // The element's rectangle in its node's local space.
  Rect LocalRect() const { return {-size.x / 2, -size.y / 2, size.x, size.y}; }
  bool ContainsScreenPoint(const Canvas& canvas, Vec2 screen) const;
  // Corners on the screen: bottom-left, bottom-right, top-right, top-left.
  void ScreenCorners(const Canvas& canvas, Rect local, Vec2 out[4]) const;
  // Axis-aligned screen rectangle around the element.
  Rect ScreenBounds(const Canvas& canvas) const;
  // A point in screen pixels as a point of the node's local space.
  Vec2 ScreenToLocal(const Canvas& canvas, Vec2 screen) const;

  // Drawing: appends the element's commands (nothing for elements that only handle input).
  virtual void Collect(const Canvas&, const UIState&, DrawCommands&) const {}

  // Pointer handling, called by the UI system for the element that took the press.
  virtual bool IsPressable() const { return false; }
  virtual void OnPointerDown(const Canvas&, Vec2 /*screen*/) {}
  virtual void OnPointerDrag(const Canvas&, Vec2 /*screen*/, bool /*inside*/) {}
  // inside: the release happened over the element; canceled touches report false.
  virtual void OnPointerUp(const Canvas&, Vec2 /*screen*/, bool /*inside*/) {}
  // A drag that a scrolling ancestor takes over ends the press without a click.
  virtual void OnPressStolen() {}
};

}  // namespace engine
