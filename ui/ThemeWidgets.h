#pragma once
// Builders for the pieces every dialog and bar is made of, all in the one theme: the dim
// backdrop, a window with its title ribbon, buttons with a darker lip, a label and an optional
// icon, texts, icons and rounded boxes. Positions and sizes are canvas units.
#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/Theme.h"

namespace game {

class SlicedImage;

class ThemeWidgets {
 public:
  // Canvas units that cover the window at any aspect from 1:4 to 4:1 (the canvas keeps its own
  // aspect and is centred in the window), for dims and washes meant to fill it.
  static constexpr engine::Vec2 FULL_SCREEN{engine::Canvas::kHeight * 4, engine::Canvas::kHeight * 4};

  static engine::Node* MakeNode(engine::Node* parent, const std::string& name, engine::Vec2 at = {});
  // A full-screen dim layer that catches every press meant for what lies behind the dialog.
  static engine::Image* Backdrop(engine::Node* panel);
  // A window (edge, fill and a ribbon with the title text node "Title").
  static engine::Node* Window(engine::Node* parent, engine::Vec2 at, engine::Vec2 size, const std::string& title);
  // Gives a window made by Window a new height around its centre: the ribbon, the title and a
  // "CloseBtn" child keep their places at its top edge.
  static void SetWindowHeight(engine::Node* window, float height);
  static SlicedImage* MakeBox(engine::Node* parent, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                              engine::Color color, float radius);
  // A button node with a CanvasGroup (for fades), a lip, a face, the text node "Label" and, when
  // icon is not empty, the picture node "Icon" left of the label.
  static engine::Button* MakeButton(engine::Node* parent, const std::string& name, ButtonStyle style, engine::Vec2 at,
                                    engine::Vec2 size, const std::string& label, const std::string& icon = "");
  // Draws a tab of a tab bar: the shown tab in the bright orange of the theme, the others in a
  // muted sand, so the shown one reads as chosen. Every tab stays pressable.
  static void ShowTab(engine::Button* tab, bool shown);
  // The node "Mark": a round red mark in a white ring at a button's corner, for something waiting
  // there; the ring keeps it visible on red buttons.
  static engine::Node* MakeMark(engine::Node* button, engine::Vec2 at);
  // A round red button with a cross, the usual top-right close of a window.
  static engine::Button* MakeCloseButton(engine::Node* parent, engine::Vec2 at);
  static engine::Text* MakeText(engine::Node* parent, const std::string& name, const std::string& text, engine::Vec2 at,
                                engine::Vec2 box, float size, engine::Color color = Theme::TEXT_DARK,
                                bool bold = false);
  // White bold text with the dark outline, for buttons, ribbons and counters.
  static engine::Text* MakeOutlinedText(engine::Node* parent, const std::string& name, const std::string& text,
                                        engine::Vec2 at, engine::Vec2 box, float size);
  // A progress bar at `at`: a rounded "Track" box and over it the "Fill" picture, whose fillAmount
  // shows the share done.
  static engine::Image* MakeBar(engine::Node* parent, engine::Vec2 at, engine::Vec2 trackSize, engine::Vec2 fillSize,
                                engine::Color trackColor, engine::Color fillColor);
  static engine::Image* MakeIcon(engine::Node* parent, const std::string& name, const std::string& texture,
                                 engine::Vec2 at, engine::Vec2 size);
  // The label text of a button made by MakeButton.
  static engine::Text* Label(engine::Button* button);
  // The text at a path below root, or nullptr.
  static engine::Text* FindText(const engine::Node& root, const std::string& path);
  static engine::Button* FindButton(const engine::Node& root, const std::string& path);
};

}  // namespace game
