#pragma once
// A line of UI text inside the element's rectangle, aligned left, centre or right and centred
// vertically. fontSize is in canvas units; font is a resource path of a .ttf. Optional outline
// (outlineWidth canvas units) or drop shadow. Texts do not catch the pointer unless asked.
#include <string>
#include <vector>

#include "engine/Graphic.h"
#include "engine/Localization.h"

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

  // Shows the term's text in the current language, with its arguments, and again after every
  // change of language.
  void SetTerm(std::string termName, std::vector<TextArg> args = {});
  // A term of the catalogue shows as SetTerm does; anything else (numbers, times, symbols) shows
  // as it stands.
  void SetTermOrText(const std::string& value);
  const std::string& Term() const { return _term; }
  void Relocalize();

  void Collect(const Canvas& canvas, const UIState& state, std::vector<DrawCommand>& out) const override;

 private:
  std::string _term;
  std::vector<TextArg> _termArgs;
};

}  // namespace engine
