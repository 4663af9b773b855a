#pragma once
// One thing to draw, in screen pixels (origin bottom-left, y up). The engine collects these each
// frame (DrawList); a backend only turns them into calls of its renderer.
#include <optional>
#include <string>

#include "engine/Math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  std::string font = "Fonts/DejaVuSans";  // resource path of a .ttf
  float pixelSize = 32;                   // font size on the screen
  TextAlign align = TextAlign::Center;
  Color outlineColor{0, 0, 0, 0};          // drawn when outlinePixels > 0
  int outlinePixels = 0;
  Color shadowColor{0, 0, 0, 0};           // drawn when its alpha > 0
  Vec2 shadowOffset{2, -2};                // pixels, y up
  bool operator==(const TextStyle&) const = default;
};

struct DrawCommand {
  enum class Kind { Quad, Text };
  Kind kind = Kind::Quad;
  // Corners in order bottom-left, bottom-right, top-right, top-left.
  Vec2 corners[4];
  Color color;
  // Quad: texture resource path ("Textures/NewItems/7"); empty fills with the colour.
  std::string texture;
  // Texture region: u left to right, v top to bottom, both 0..1.
  Rect uv{0, 0, 1, 1};
  // Text: the string, drawn inside the corners' bounding box, centred vertically.
  std::string text;
  TextStyle style;
  // Screen rectangle outside which nothing of this command shows.
  std::optional<Rect> clip;

  bool operator==(const DrawCommand&) const = default;
};

}  // namespace engine
