/*
 * Holds the constants that the widget builders read for colours, sizes and textures, and maps a
 * button style to its pair of colours. Everything is static and constexpr, so no Theme object is
 * needed and the values can serve as default arguments. A change here reaches each widget built
 * from then on.
 */
#pragma once
// The one look of every dialog and bar: colours, fonts, text sizes, spacing and button styles.
// Sizes are canvas units of the 720 x 1280 design canvas.
#include "engine/Math.h"

namespace game {

// A new style also needs a case in Theme::Colors, or its buttons get the white and black pair at
// the end of that function.
enum class ButtonStyle { Green, Gold, Blue, Red, Orange };

struct ButtonColors {
  engine::Color face;
  engine::Color lip;  // the darker edge under the face
};

struct Theme {
  static constexpr const char* FONT = "Fonts/DejaVuSans";
  static constexpr const char* FONT_BOLD = "Fonts/DejaVuSans-Bold";
  // Drawn through SlicedImage, which takes the corners from the quarters of the texture and
  // stretches its centre, so the rounding has to stay clear of the centre lines.
  static constexpr const char* ROUND_BOX = "Textures/UI/RoundBox";
  static constexpr const char* MARK = "Textures/UI/Mark";

  static constexpr float TITLE_SIZE = 50;
  static constexpr float BUTTON_TEXT_SIZE = 42;
  static constexpr float BODY_SIZE = 36;
  static constexpr float SMALL_SIZE = 28;

  // The window's inner fill uses the radius less the border, 44 - 10 = 34, which keeps the border
  // evenly wide around the corners. The border therefore has to stay smaller than the radius.
  static constexpr float WINDOW_RADIUS = 44;
  static constexpr float WINDOW_BORDER = 10;
  static constexpr float BUTTON_RADIUS = 34;
  // Applied in halves: the face moves up by 4 and loses 4 in height, while the lip moves down by 4
  // and gains 4.
  static constexpr float BUTTON_LIP = 8;
  static constexpr float SPACING = 24;
  static constexpr float TEXT_OUTLINE = 3;

  static constexpr engine::Color BACKDROP{0.02f, 0.03f, 0.08f, 0.68f};
  static constexpr engine::Color WINDOW_FILL = engine::Color::FromBytes(0xFF, 0xF6, 0xE4);
  static constexpr engine::Color WINDOW_EDGE = engine::Color::FromBytes(0xC9, 0x7A, 0x3A);
  static constexpr engine::Color WELL_FILL = engine::Color::FromBytes(0xF3, 0xE0, 0xC0);
  static constexpr engine::Color RIBBON = engine::Color::FromBytes(0xFF, 0x8A, 0x3D);
  static constexpr engine::Color RIBBON_EDGE = engine::Color::FromBytes(0xB8, 0x50, 0x16);
  static constexpr engine::Color TEXT_DARK = engine::Color::FromBytes(0x5A, 0x3A, 0x1E);
  static constexpr engine::Color TEXT_LIGHT = engine::Color::White();
  static constexpr engine::Color OUTLINE = engine::Color::FromBytes(0x4A, 0x26, 0x0C);
  // The fourth byte is the alpha: 0xE6 is 230 of 255, about 0.9, so a little of the scene shows
  // through.
  static constexpr engine::Color BAR_FILL = engine::Color::FromBytes(0x2B, 0x2F, 0x4A, 0xE6);
  static constexpr engine::Color TOAST_FILL = engine::Color::FromBytes(0x1C, 0x1F, 0x33, 0xEB);
  static constexpr engine::Color DISABLED_TINT{0.62f, 0.62f, 0.62f, 0.85f};
  static constexpr engine::Color PRESSED_TINT{0.82f, 0.82f, 0.82f, 1};
  // A tab that is not the shown one.
  static constexpr ButtonColors TAB_IDLE{engine::Color::FromBytes(0xD9, 0xB8, 0x94),
                                         engine::Color::FromBytes(0xA8, 0x84, 0x60)};

  // Orange repeats the bytes of RIBBON and RIBBON_EDGE as separate literals, so change both places
  // to keep buttons and ribbons alike.
  static constexpr ButtonColors Colors(ButtonStyle style) {
    switch (style) {
      case ButtonStyle::Green:
        return {engine::Color::FromBytes(0x45, 0xC2, 0x5E), engine::Color::FromBytes(0x23, 0x84, 0x38)};
      case ButtonStyle::Gold:
        return {engine::Color::FromBytes(0xFF, 0xBE, 0x2E), engine::Color::FromBytes(0xC2, 0x77, 0x00)};
      case ButtonStyle::Blue:
        return {engine::Color::FromBytes(0x3C, 0x9D, 0xF2), engine::Color::FromBytes(0x1D, 0x5F, 0xAE)};
      case ButtonStyle::Red:
        return {engine::Color::FromBytes(0xF2, 0x55, 0x4E), engine::Color::FromBytes(0xA3, 0x25, 0x22)};
      case ButtonStyle::Orange:
        return {engine::Color::FromBytes(0xFF, 0x8A, 0x3D), engine::Color::FromBytes(0xB8, 0x50, 0x16)};
    }
    // Reached only by a value that has no case. Leaving out a default label lets compilers warn
    // about a style that was forgotten.
    return {engine::Color::White(), engine::Color::Black()};
  }
};

}  // namespace game
