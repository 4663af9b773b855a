/*
 * Maps a pointer position to a value, and the value back to the fill and the handle. Pointer input
 * ends in SetValue, which stores and redraws before it notifies, so a listener finds the slider
 * already up to date.
 */
#include "engine/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Image.h"

namespace engine {

float Slider::NormalizedValue() const { return maxValue > minValue ? (_value - minValue) / (maxValue - minValue) : 0; }

void Slider::SetValue(float value, bool notify) {
  // std::clamp needs its low bound first, so the two ends are put in order.
  value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) value = std::round(value);
  const bool changed = value != _value;
  _value = value;
  Refresh();
  if (changed && notify && onValueChanged) onValueChanged(_value);
}

void Slider::SetFromPointer(const Canvas& canvas, Vec2 screen) {
  const Rect r = LocalRect();
  const float t = r.w > 0 ? std::clamp((ScreenToLocal(canvas, screen).x - r.x) / r.w, 0.f, 1.f) : 0;
  // From 10 to 20, a pointer a quarter along gives 12.5, or 13 with wholeNumbers.
  SetValue(minValue + t * (maxValue - minValue));
}

void Slider::Refresh() {
  World& world = GetEngine().world;
  const float t = NormalizedValue();
  if (Node* f = world.Get(fill))
    if (auto* image = f->GetComponent<Image>()) image->fillAmount = t;
  if (Node* h = world.Get(handle)) {
    Vec3 p = h->LocalPosition();
    p.x = LocalRect().x + t * size.x;
    h->SetLocalPosition(p);
  }
}

}  // namespace engine
