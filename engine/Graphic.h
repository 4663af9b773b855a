#pragma once
// A UI element that draws: a colour whose alpha fade tweens drive, multiplied by what the
// element inherits (CanvasGroup alpha, Button tint) when drawn.
#include "engine/Fadeable.h"
#include "engine/UIElement.h"

namespace engine {

class Graphic : public UIElement, public Fadeable {
 public:
  Color color = Color::White();

  float GetAlpha() const override { return color.a; }
  void SetAlpha(float alpha) override { color.a = alpha; }

 protected:
  // The colour to draw with; alpha 0 means there is nothing to draw.
  Color DrawColor(const UIState& state) const {
    Color c = color * state.tint;
    c.a *= state.alpha;
    return c;
  }
  // Adds a command with the colour and clip filled in.
  DrawCommand& AddCommand(const UIState& state, DrawCommands& out) const;
};

}  // namespace engine
