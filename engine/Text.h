#pragma once
// A line of UI text inside the element's rectangle, aligned left, centre or right and centred
// vertically. fontSize is in canvas units; font is a resource path of a .ttf. Optional outline
// (outlineWidth canvas units) or drop shadow. Texts do not catch the pointer unless asked.
#include <string>
#include <vector>

#include "engine/Graphic.h"
#include "engine/Phrase.h"

namespace engine {

class World;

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
  // One line of a term's text (0-based; empty past its last line), for texts laid out a line a box.
  void SetTermLine(std::string termName, int line);
  // SetTermLine for a term of the catalogue, else that line of the value as it stands.
  void SetTermLineOrText(const std::string& value, int line);
  // A text made of several terms (a list of prizes, a rule with a term inside), redrawn like SetTerm.
  void SetPhrase(Phrase phrase);
  const std::string& Term() const { return _phrase.HeadTerm(); }
  // Whether the text shows what its term gave it (and was not overwritten since).
  bool ShowsTerm() const { return _phrase.IsSet() && text == _termText; }
  void Relocalize();

  void Collect(const Canvas& canvas, const UIState& state, DrawCommands& out) const override;

 private:
  Phrase _phrase;
  int _termLine = -1;     // -1: the whole text
  std::string _termText;  // what the term gave, to tell it from text written over it
};

// The active texts under the world's roots that show words no term gave them, one line each:
// "Canvas/Window/PlayBtn/Label: 'Play'". Numbers and signs with at most a single letter in a row
// ("x2", "+5", "12:30") need no term.
std::vector<std::string> TextsWithoutTerm(const World& world);

// Line `line` (0-based) of a text of '\n'-separated lines; empty past the last.
std::string LineOf(const std::string& text, int line);

}  // namespace engine
