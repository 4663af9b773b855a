#include "engine/Text.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Node.h"

namespace engine {

void Text::SetTerm(std::string termName, std::vector<TextArg> args) {
  _term = std::move(termName);
  _termArgs = std::move(args);
  Relocalize();
}

void Text::SetTermOrText(const std::string& value) {
  if (GetEngine().localization.Has(value)) {
    SetTerm(value);
    return;
  }
  _term.clear();
  _termArgs.clear();
  text = value;
}

void Text::Relocalize() {
  if (!_term.empty()) text = GetEngine().localization.Format(_term, _termArgs);
}

void Text::Collect(const Canvas& canvas, const UIState& state, std::vector<DrawCommand>& out) const {
  DrawCommand cmd = MakeCommand(state);
  if (cmd.color.a <= 0 || text.empty() || fontSize <= 0) return;
  cmd.kind = DrawCommand::Kind::Text;
  cmd.text = text;
  ScreenCorners(canvas, LocalRect(), cmd.corners);
  const float scale = canvas.ScaleFactor() * GetNode().LossyScale().y;
  cmd.style.font = font;
  cmd.style.pixelSize = fontSize * scale;
  cmd.style.align = align;
  if (outlineWidth > 0) {
    cmd.style.outlineColor = outlineColor;
    cmd.style.outlineColor.a *= cmd.color.a;
    cmd.style.outlinePixels = std::max(1, static_cast<int>(std::lround(outlineWidth * scale)));
  }
  if (shadowColor.a > 0) {
    cmd.style.shadowColor = shadowColor;
    cmd.style.shadowColor.a *= cmd.color.a;
    cmd.style.shadowOffset = shadowOffset * scale;
  }
  out.push_back(std::move(cmd));
}

}  // namespace engine
