/*
 * Resets draw commands field by field and hands them out from a vector, reusing old elements
 * before it grows.
 */
#include "engine/DrawCommand.h"

namespace engine {

void TextStyle::Reset() {
  font.assign(kDefaultFont);
  pixelSize = 32;
  align = TextAlign::Center;
  outlineColor = {0, 0, 0, 0};
  outlinePixels = 0;
  shadowColor = {0, 0, 0, 0};
  shadowOffset = {2, -2};
}

void DrawCommand::Reset() {
  kind = Kind::Quad;
  for (Vec2& c : corners) c = {};
  color = {};
  texture.clear();
  uv = {0, 0, 1, 1};
  text.clear();
  style.Reset();
  clip.reset();
}

DrawCommand& DrawCommands::Add() {
  // The returned reference holds only until the next Add, since growing may move the slots.
  if (_count == _slots.size())
    _slots.emplace_back();
  else
    _slots[_count].Reset();
  return _slots[_count++];
}

}  // namespace engine
