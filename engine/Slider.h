#pragma once
// A horizontal slider over its rectangle: pressing or dragging sets the value from the pointer's
// x. The optional fill node's Image shows the value as its fillAmount; the optional handle node
// moves along the rectangle.
#include <functional>

#include "engine/UIElement.h"

namespace engine {

class Slider : public UIElement {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  NodeHandle fill;
  NodeHandle handle;
  std::function<void(float)> onValueChanged;

  float Value() const { return _value; }
  // Clamps (and rounds with wholeNumbers); calls onValueChanged when the value changes and notify.
  void SetValue(float value, bool notify = true);
  // 0 at minValue, 1 at maxValue.
  float NormalizedValue() const;

  void Start() override { Refresh(); }
  bool IsPressable() const override { return true; }
  void OnPointerDown(const Canvas& canvas, Vec2 screen) override { SetFromPointer(canvas, screen); }
  void OnPointerDrag(const Canvas& canvas, Vec2 screen, bool) override { SetFromPointer(canvas, screen); }

 private:
  void SetFromPointer(const Canvas& canvas, Vec2 screen);
  void Refresh();
  float _value = 0;
};

}  // namespace engine
