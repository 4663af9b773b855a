/*
 * Works out what a label shows and turns it into a draw command. The term setters store a phrase,
 * and perhaps a line number, and Relocalize renders them into text, so running it again picks up a
 * new language. Literal values go straight into text with no phrase, and Collect reads only the
 * result.
 */
#include "engine/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace engine {

void Text::SetTerm(std::string termName, std::vector<TextArg> args) {
  SetPhrase(Phrase::Term(std::move(termName), {args.begin(), args.end()}));
}

void Text::SetPhrase(Phrase phrase) {
  _phrase = std::move(phrase);
  _termLine = -1;
  if (!_phrase.IsSet()) text.clear();  // no phrase: nothing to show
  Relocalize();
}

void Text::SetTermLine(std::string termName, int line) {
  _phrase = Phrase::Term(std::move(termName));
  _termLine = std::max(0, line);
  Relocalize();
}

void Text::SetTermOrText(const std::string& value) {
  if (GetEngine().localization.Has(value)) {
    SetTerm(value);
    return;
  }
  // Without a phrase, a later Relocalize returns early and leaves this literal alone.
  _phrase = {};
  text = value;
}

void Text::SetTermLineOrText(const std::string& value, int line) {
  if (GetEngine().localization.Has(value)) {
    SetTermLine(value, line);
    return;
  }
  // The chosen line may itself name a term, so it gets its own lookup.
  SetTermOrText(LineOf(value, line));
}

void Text::Relocalize() {
  if (!_phrase.IsSet()) return;
  std::string shown = _phrase.Render(GetEngine().localization);
  if (_termLine >= 0) shown = LineOf(shown, _termLine);
  // Both copies match here; ShowsTerm compares them to notice a later direct write to text.
  text = _termText = std::move(shown);
}

std::string LineOf(const std::string& text, int line) {
  size_t start = 0;
  for (int i = 0; i < line; ++i) {
    start = text.find('\n', start);
    if (start == std::string::npos) return {};
    ++start;
  }
  const size_t end = text.find('\n', start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

namespace {

bool HoldsWord(const std::string& value) {
  int run = 0;
  // Unsigned, because std::isalpha is undefined for negative values.
  for (unsigned char c : value) {
    run = std::isalpha(c) ? run + 1 : 0;
    if (run >= 2) return true;
  }
  return false;
}

std::string PathOf(const Node& node) {
  return node.Parent() != nullptr ? PathOf(*node.Parent()) + "/" + node.Name() : node.Name();
}

}  // namespace

std::vector<std::string> TextsWithoutTerm(const World& world) {
  std::vector<std::string> found;
  std::vector<Text*> texts;
  for (Node* root : world.Roots())
    if (root->ActiveSelf()) root->GetComponentsInChildren(texts, false);
  for (const Text* t : texts)
    if (t->IsEnabled() && !t->ShowsTerm() && HoldsWord(t->text))
      found.push_back(PathOf(t->GetNode()) + ": '" + t->text + "'");
  return found;
}

void Text::Collect(const Canvas& canvas, const UIState& state, DrawCommands& out) const {
  if (DrawColor(state).a <= 0 || text.empty() || fontSize <= 0) return;
  DrawCommand& cmd = AddCommand(state, out);
  cmd.kind = DrawCommand::Kind::Text;
  cmd.text = text;
  ScreenCorners(canvas, LocalRect(), cmd.corners);
  const float scale = canvas.ScaleFactor() * GetNode().LossyScale().y;
  cmd.style.font = font;
  cmd.style.pixelSize = fontSize * scale;
  cmd.style.align = align;
  if (outlineWidth > 0) {
    cmd.style.outlineColor = outlineColor;
    // The outline fades along with the text.
    cmd.style.outlineColor.a *= cmd.color.a;
    // A thin outline stays visible: width 1 at scale 0.4 rounds to 0 and is raised to 1 pixel.
    cmd.style.outlinePixels = std::max(1, static_cast<int>(std::lround(outlineWidth * scale)));
  }
  if (shadowColor.a > 0) {
    cmd.style.shadowColor = shadowColor;
    cmd.style.shadowColor.a *= cmd.color.a;
    cmd.style.shadowOffset = shadowOffset * scale;
  }
}

}  // namespace engine
