#pragma once
// One thing to draw, in screen pixels (origin bottom-left, y up). The engine collects these each
// frame (DrawList); a backend only turns them into calls of its renderer.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

inline constexpr std::string_view kDefaultFont = "Fonts/DejaVuSans";

// Reset() sets every field back to the value written here.
struct TextStyle {
  std::string font{kDefaultFont};  // resource path of a .ttf
  float pixelSize = 32;                   // font size on the screen
  TextAlign align = TextAlign::Center;
  Color outlineColor{0, 0, 0, 0};  // drawn when outlinePixels > 0
  int outlinePixels = 0;
  Color shadowColor{0, 0, 0, 0};  // drawn when its alpha > 0
  Vec2 shadowOffset{2, -2};       // pixels, y up
  bool operator==(const TextStyle&) const = default;
  // Back to the defaults, keeping the font string's storage.
  void Reset();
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
  // Back to the defaults, keeping the strings' storage.
  void Reset();
};

// Where a frame's commands are collected: slots kept from frame to frame, so a command's
// strings keep their storage and collecting a frame like the last one allocates nothing.
class DrawCommands {
 public:
  explicit DrawCommands(std::vector<DrawCommand>& slots) : _slots(slots) {}
  // A new command at the end, every field at its default.
  DrawCommand& Add();
  // Ends the collection: slots past the commands added are dropped.
  void Finish() { _slots.resize(_count); }

 private:
  std::vector<DrawCommand>& _slots;
  size_t _count = 0;
};

}  // namespace engine
