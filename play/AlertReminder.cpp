/*
 * Builds four glow strips and a text line under one canvas group, hidden at first, and lets
 * SetLight switch them together. Lighting fits the strips to the present window and then fades the
 * whole group, so strips and text pulse in step. The strips are found again by the names Create
 * gave them, so both places must use the same names.
 */
#include "play/AlertReminder.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "ui/SlicedImage.h"
#include "ui/ThemeWidgets.h"

namespace game {

AlertReminder* AlertReminder::Create(engine::Node* canvas) {
  engine::Node* node = ThemeWidgets::MakeNode(canvas, "LowTimeAlert");
  node->AddComponent<engine::CanvasGroup>();
  const engine::Color glow{1, 0.2f, 0.15f, 0.35f};
  const float w = engine::Canvas::kWidth, h = engine::Canvas::kHeight;
  // Each strip is placed by its centre, so it sits half its thickness, 18 units, inside the edge.
  ThemeWidgets::MakeBox(node, "Top", {0, h / 2 - kEdge / 2}, {w, kEdge}, glow, 0);
  ThemeWidgets::MakeBox(node, "Bottom", {0, -h / 2 + kEdge / 2}, {w, kEdge}, glow, 0);
  ThemeWidgets::MakeBox(node, "Left", {-w / 2 + kEdge / 2, 0}, {kEdge, h}, glow, 0);
  ThemeWidgets::MakeBox(node, "Right", {w / 2 - kEdge / 2, 0}, {kEdge, h}, glow, 0);
  engine::Text* text = ThemeWidgets::MakeOutlinedText(node, "HurryText", "Game/Alert/HurryUp", {0, h / 2 - 300},
                                                      {500, 50}, Theme::BODY_SIZE);
  text->color = engine::Color::FromHex("FF5A4E");
  node->SetActive(false);
  return node->AddComponent<AlertReminder>();
}

// Also restarts when already lit: the old pulse is killed first, so two never fade the same node.
void AlertReminder::SetLight(bool isLight) {
  _isLight = isLight;
  engine::Node& node = GetNode();
  if (_pulse) _pulse->Kill();
  _pulse.reset();
  node.SetActive(isLight);
  if (!isLight) return;
  FitEdgesToWindow();
  // A killed pulse can leave the group dimmed; starting from 1 gives each pulse its full range.
  node.GetComponent<engine::CanvasGroup>()->alpha = 1;
  // Yoyo runs from 1 to 0.35 in half a second and back in the next, one second a cycle.
  _pulse = GetEngine()
               .tweens.Fade(&node, 0.35f, PULSE_SECONDS)
               ->SetEase(engine::Ease::InOutSine)
               ->SetLoops(-1, engine::LoopType::Yoyo)
               ->SetLink(&node);
}

// The glow lies along the window's own edges: a wide desktop window shows more than the canvas's
// width beside it, a tall one more than its height.
void AlertReminder::FitEdgesToWindow() {
  engine::Node& node = GetNode();
  const engine::Canvas* canvas = engine::Canvas::Of(node);
  if (canvas == nullptr) return;
  const engine::Rect window = canvas->WindowRect();
  const float midX = window.x + window.w / 2, midY = window.y + window.h / 2;
  const auto place = [&node](const char* name, engine::Vec2 at, engine::Vec2 size) {
    engine::Node* edge = node.Find(name);
    if (edge == nullptr) return;
    edge->SetLocalPosition({at.x, at.y, 0});
    edge->GetComponent<SlicedImage>()->size = size;
  };
  // The window's y grows upwards from its lower edge. With x = -600 and a width of 1200, the left
  // strip is centred at -582 and the right one at 582.
  place("Top", {midX, window.y + window.h - kEdge / 2}, {window.w, kEdge});
  place("Bottom", {midX, window.y + kEdge / 2}, {window.w, kEdge});
  place("Left", {window.x + kEdge / 2, midY}, {kEdge, window.h});
  place("Right", {window.x + window.w - kEdge / 2, midY}, {kEdge, window.h});
}

}  // namespace game
