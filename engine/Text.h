#pragma once
// A line of UI text inside the element's rectangle, aligned left, centre or right and centred
// vertically. fontSize is in canvas units; font is a resource path of a .ttf. Optional outline
// (outlineWidth canvas units) or drop shadow. Texts do not catch the pointer unless asked.
#include <string>

#include "engine/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  explicit Text(std::string value, float size = 40) : Text() {
    text = std::move(value);
    fontSize = size;
  }

  std::string text;
  std::string font = "Fonts/DejaVuSans";
  float fontSize = 40;
  TextAlign align = TextAlign::Center;
  Color outlineColor = Color::Black();
  float outlineWidth = 0;
  Color shadowColor{0, 0, 0, 0};
  Vec2 shadowOffset{3, -3};

  void Collect(const Canvas& canvas, const UIState& state, std::vector<DrawCommand>& out) const override;
};

}  // namespace engine
