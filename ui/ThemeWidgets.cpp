/*
 * Assembles dialog pieces as small trees of named nodes, each made through MakeNode and then given
 * its component. Larger pieces are composed of the simpler ones, and later children are drawn over
 * earlier ones, so the order of the calls is the layering. The node names are a contract:
 * resizing, tab colouring and the lookups find the parts again by name. Decorations let presses
 * pass, so that the button or window they belong to receives them.
 */
#include "ui/ThemeWidgets.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/SlicedImage.h"

namespace game {

// The parent must not be null: its world creates the node, and the position is relative to it.
engine::Node* ThemeWidgets::MakeNode(engine::Node* parent, const std::string& name, engine::Vec2 at) {
  engine::Node* node = parent->GetWorld().CreateNode(name, parent);
  node->SetLocalPosition({at.x, at.y, 0});
  return node;
}

// Unlike the icons and boxes, this picture keeps its raycast target, which is how it stops
// presses.
engine::Image* ThemeWidgets::Backdrop(engine::Node* panel) {
  auto* image = MakeNode(panel, "Backdrop")->AddComponent<engine::Image>();
  image->size = FULL_SCREEN;
  image->color = Theme::BACKDROP;
  return image;
}

SlicedImage* ThemeWidgets::MakeBox(engine::Node* parent, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                                   engine::Color color, float radius) {
  auto* box = MakeNode(parent, name, at)->AddComponent<SlicedImage>(Theme::ROUND_BOX, radius);
  box->size = size;
  box->color = color;
  // Off by default so that a box laid over a button does not take its presses; Window turns it on
  // again for its edge.
  box->raycastTarget = false;
  return box;
}

// Half the track's height as radius gives round ends: a track 20 high gets radius 10. The caller
// keeps the returned fill to set its progress.
engine::Image* ThemeWidgets::MakeBar(engine::Node* parent, engine::Vec2 at, engine::Vec2 trackSize,
                                     engine::Vec2 fillSize, engine::Color trackColor, engine::Color fillColor) {
  MakeBox(parent, "Track", at, trackSize, trackColor, trackSize.y / 2);
  auto* fill = MakeNode(parent, "Fill", at)->AddComponent<engine::Image>();
  fill->size = fillSize;
  fill->color = fillColor;
  return fill;
}

engine::Node* ThemeWidgets::Window(engine::Node* parent, engine::Vec2 at, engine::Vec2 size, const std::string& title) {
  engine::Node* window = MakeNode(parent, "Window", at);
  // The window itself catches presses so they do not fall through to the backdrop.
  auto* edge = MakeBox(window, "Edge", {0, 0}, size, Theme::WINDOW_EDGE, Theme::WINDOW_RADIUS);
  edge->raycastTarget = true;
  const float b = Theme::WINDOW_BORDER;
  MakeBox(window, "Fill", {0, 0}, {size.x - 2 * b, size.y - 2 * b}, Theme::WINDOW_FILL, Theme::WINDOW_RADIUS - b);
  // In a window 600 by 800 the ribbon is 468 wide and centred at y 392. It covers 340 to 444 and
  // so stands 44 above the window's top edge at 400.
  const engine::Vec2 ribbonAt{0, size.y / 2 - 8};
  const engine::Vec2 ribbonSize{size.x * 0.78f, 104};
  // The same shape 6 units lower, made first, shows as a dark rim under the ribbon.
  MakeBox(window, "RibbonEdge", ribbonAt + engine::Vec2{0, -6}, ribbonSize, Theme::RIBBON_EDGE, 40);
  MakeBox(window, "Ribbon", ribbonAt, ribbonSize, Theme::RIBBON, 40);
  MakeOutlinedText(window, "Title", title, ribbonAt, {ribbonSize.x - 24, ribbonSize.y}, Theme::TITLE_SIZE);
  return window;
}

// The window grows both ways from its centre, so its top edge moves by half the difference: from
// 800 to 900 the listed parts rise by 50. Other children stay where they are. "Edge" and "Fill"
// must exist, while the parts in the list may be absent.
void ThemeWidgets::SetWindowHeight(engine::Node* window, float height) {
  auto* edge = window->Find("Edge")->GetComponent<SlicedImage>();
  // Must be worked out before the edge's old height is overwritten.
  const float shift = (height - edge->size.y) / 2;
  edge->size.y = height;
  window->Find("Fill")->GetComponent<SlicedImage>()->size.y = height - 2 * Theme::WINDOW_BORDER;
  for (const char* part : {"RibbonEdge", "Ribbon", "Title", "CloseBtn"})
    if (engine::Node* node = window->Find(part)) {
      const engine::Vec3 at = node->LocalPosition();
      node->SetLocalPosition({at.x, at.y + shift, at.z});
    }
}

engine::Button* ThemeWidgets::MakeButton(engine::Node* parent, const std::string& name, ButtonStyle style,
                                         engine::Vec2 at, engine::Vec2 size, const std::string& label,
                                         const std::string& icon) {
  engine::Node* node = MakeNode(parent, name, at);
  node->AddComponent<engine::CanvasGroup>();
  auto* button = node->AddComponent<engine::Button>();
  button->size = size;
  button->pressedTint = Theme::PRESSED_TINT;
  button->disabledTint = Theme::DISABLED_TINT;
  const ButtonColors colors = Theme::Colors(style);
  // For a height of 100 the lip covers y from -56 to 48 and the face from -44 to 52, which leaves
  // 12 units of lip visible below the face.
  MakeBox(node, "Lip", {0, -Theme::BUTTON_LIP / 2}, {size.x, size.y + Theme::BUTTON_LIP / 2}, colors.lip,
          Theme::BUTTON_RADIUS);
  MakeBox(node, "Face", {0, Theme::BUTTON_LIP / 2}, {size.x, size.y - Theme::BUTTON_LIP / 2}, colors.face,
          Theme::BUTTON_RADIUS);
  // A soft highlight on the upper half of the face.
  MakeBox(node, "Shine", {0, size.y / 4}, {size.x - 28, size.y / 2 - 14}, {1, 1, 1, 0.18f}, Theme::BUTTON_RADIUS - 10);
  // With an icon the label's box starts right of it, so a label never runs under the icon.
  const float iconSize = size.y * 0.62f;
  // A button of 300 by 100 with an icon has iconSize 62 and an icon from -126 to -64; the label's
  // box runs from -60 to 138. Without an icon it runs from -138 to 138 and is centred.
  const float left = -size.x / 2 + (icon.empty() ? 12 : 28 + iconSize), right = size.x / 2 - 12;
  if (!icon.empty())
    MakeIcon(node, "Icon", icon, {-size.x / 2 + 24 + iconSize / 2, Theme::BUTTON_LIP / 2}, {iconSize, iconSize});
  // On a button too narrow for icon and label, left passes right; the width is then held at 0
  // instead of going negative.
  MakeOutlinedText(node, "Label", label, {(left + right) / 2, Theme::BUTTON_LIP / 2},
                   {std::max(right - left, 0.f), size.y},
                   Theme::BUTTON_TEXT_SIZE);
  return button;
}

// Only recolours the face and lip that MakeButton made, so it can be called again at each change
// of tab.
void ThemeWidgets::ShowTab(engine::Button* tab, bool shown) {
  const ButtonColors colors = shown ? Theme::Colors(ButtonStyle::Orange) : Theme::TAB_IDLE;
  engine::Node& node = tab->GetNode();
  if (engine::Node* face = node.Find("Face")) face->GetComponent<SlicedImage>()->color = colors.face;
  if (engine::Node* lip = node.Find("Lip")) lip->GetComponent<SlicedImage>()->color = colors.lip;
  // Also makes a tab pressable again that had been disabled before.
  tab->interactable = true;
}

engine::Node* ThemeWidgets::MakeMark(engine::Node* button, engine::Vec2 at) {
  return &MakeIcon(button, "Mark", Theme::MARK, at, {40, 40})->GetNode();
}

// The name "CloseBtn" is the one SetWindowHeight looks for, so the button moves with the top edge
// if its parent is the window.
engine::Button* ThemeWidgets::MakeCloseButton(engine::Node* parent, engine::Vec2 at) {
  engine::Node* node = MakeNode(parent, "CloseBtn", at);
  node->AddComponent<engine::CanvasGroup>();
  auto* button = node->AddComponent<engine::Button>();
  button->size = {92, 92};
  button->pressedTint = Theme::PRESSED_TINT;
  button->disabledTint = Theme::DISABLED_TINT;
  const ButtonColors colors = Theme::Colors(ButtonStyle::Red);
  // Each radius is half the box's height, which makes the shapes round. The lip reaches down to
  // -42 and the face to -36, so 6 units of lip show.
  MakeBox(node, "Ring", {0, 0}, {92, 92}, engine::Color::White(), 46);
  MakeBox(node, "Lip", {0, -3}, {78, 78}, colors.lip, 39);
  MakeBox(node, "Face", {0, 1}, {78, 74}, colors.face, 37);
  MakeOutlinedText(node, "Label", "\xE2\x9C\x95", {0, 2}, {80, 80}, 46);
  return button;
}

// Here size is the font size and box the area for the text; the component's own size field takes
// the box.
engine::Text* ThemeWidgets::MakeText(engine::Node* parent, const std::string& name, const std::string& text,
                                     engine::Vec2 at, engine::Vec2 box, float size, engine::Color color, bool bold) {
  auto* t = MakeNode(parent, name, at)->AddComponent<engine::Text>("", size);
  // Lets callers pass either a term, such as "Common/Setting/Music", or plain text, such as an
  // amount.
  t->SetTermOrText(text);
  t->size = box;
  t->color = color;
  t->font = bold ? Theme::FONT_BOLD : Theme::FONT;
  return t;
}

engine::Text* ThemeWidgets::MakeOutlinedText(engine::Node* parent, const std::string& name, const std::string& text,
                                             engine::Vec2 at, engine::Vec2 box, float size) {
  auto* t = MakeText(parent, name, text, at, box, size, Theme::TEXT_LIGHT, true);
  t->outlineColor = Theme::OUTLINE;
  t->outlineWidth = Theme::TEXT_OUTLINE;
  return t;
}

engine::Image* ThemeWidgets::MakeIcon(engine::Node* parent, const std::string& name, const std::string& texture,
                                      engine::Vec2 at, engine::Vec2 size) {
  auto* image = MakeNode(parent, name, at)->AddComponent<engine::Image>(texture);
  image->size = size;
  // A press on the picture goes on to the button under it.
  image->raycastTarget = false;
  return image;
}

engine::Text* ThemeWidgets::Label(engine::Button* button) { return FindText(button->GetNode(), "Label"); }

// Gives nullptr both when the path leads nowhere and when the node there has no Text, so one check
// by the caller covers both.
engine::Text* ThemeWidgets::FindText(const engine::Node& root, const std::string& path) {
  engine::Node* node = root.Find(path);
  return node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
}

engine::Button* ThemeWidgets::FindButton(const engine::Node& root, const std::string& path) {
  engine::Node* node = root.Find(path);
  return node != nullptr ? node->GetComponent<engine::Button>() : nullptr;
}

}  // namespace game
