#include "play/AlertReminder.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "ui/ThemeWidgets.h"

namespace game {

AlertReminder* AlertReminder::Create(engine::Node* canvas) {
  engine::Node* node = ThemeWidgets::MakeNode(canvas, "LowTimeAlert");
  node->AddComponent<engine::CanvasGroup>();
  const engine::Color glow{1, 0.2f, 0.15f, 0.35f};
  const float w = engine::Canvas::kWidth, h = engine::Canvas::kHeight, edge = 36;
  ThemeWidgets::MakeBox(node, "Top", {0, h / 2 - edge / 2}, {w, edge}, glow, 0);
  ThemeWidgets::MakeBox(node, "Bottom", {0, -h / 2 + edge / 2}, {w, edge}, glow, 0);
  ThemeWidgets::MakeBox(node, "Left", {-w / 2 + edge / 2, 0}, {edge, h}, glow, 0);
  ThemeWidgets::MakeBox(node, "Right", {w / 2 - edge / 2, 0}, {edge, h}, glow, 0);
  engine::Text* text = ThemeWidgets::MakeOutlinedText(node, "HurryText", "Game/Alert/HurryUp", {0, h / 2 - 300},
                                                      {500, 50}, Theme::BODY_SIZE);
  text->color = engine::Color::FromHex("FF5A4E");
  node->SetActive(false);
  return node->AddComponent<AlertReminder>();
}

void AlertReminder::SetLight(bool isLight) {
  _isLight = isLight;
  engine::Node& node = GetNode();
  if (_pulse) _pulse->Kill();
  _pulse.reset();
  node.SetActive(isLight);
  if (!isLight) return;
  node.GetComponent<engine::CanvasGroup>()->alpha = 1;
  _pulse = GetEngine()
               .tweens.Fade(&node, 0.35f, PULSE_SECONDS)
               ->SetEase(engine::Ease::InOutSine)
               ->SetLoops(-1, engine::LoopType::Yoyo)
               ->SetLink(&node);
}

}  // namespace game
