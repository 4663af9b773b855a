/*
 * Builds a counter's node tree from theme parts and plays the bounce on its number. The bars
 * search for the node names Icon, Value and AddBtn afterwards, so a rename here has to be matched
 * in their Awake.
 */
#include "ui/CounterWidget.h"

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/Theme.h"
#include "ui/ThemeWidgets.h"

namespace game {

CounterWidget CounterWidget::Make(engine::Node* parent, const std::string& name, engine::Vec2 at,
                                  const std::string& icon, bool withAddButton, float width) {
  CounterWidget w;
  w.root = ThemeWidgets::MakeNode(parent, name, at);
  ThemeWidgets::MakeBox(w.root, "Pill", {0, 0}, {width, 64}, Theme::BAR_FILL, 32);
  // With the default width of 230 the icon's centre lies at x = -107, the text box is 120 wide and
  // the add button sits at x = 109.
  w.icon = &ThemeWidgets::MakeIcon(w.root, "Icon", icon, {-width / 2 + 8, 0}, {84, 84})->GetNode();
  w.text = ThemeWidgets::MakeOutlinedText(w.root, "Value", "", {10, 0}, {width - 110, 60}, Theme::BODY_SIZE);
  if (withAddButton) {
    engine::Node* add = ThemeWidgets::MakeNode(w.root, "AddBtn", {width / 2 - 6, 0});
    add->AddComponent<engine::CanvasGroup>();
    w.addButton = add->AddComponent<engine::Button>();
    w.addButton->size = {64, 64};
    w.addButton->pressedTint = Theme::PRESSED_TINT;
    ThemeWidgets::MakeIcon(add, "Plus", "Textures/UI/Plus", {0, 0}, {60, 60});
  }
  return w;
}

void CounterWidget::Bounce(engine::Text& text) {
  engine::Node& node = text.GetNode();
  engine::TweenManager& tweens = node.GetEngine().tweens;
  // A bounce still running is stopped and the scale reset, so quick changes do not start from an
  // in-between size.
  tweens.KillTweensOf(&node);
  node.SetLocalScale(1.f);
  auto bounce = tweens.MakeSequence();
  bounce->Append(tweens.Scale(&node, 1.25f, 0.1));
  bounce->Append(tweens.Scale(&node, 1.f, 0.15));
  bounce->SetLink(&node);
}

}  // namespace game
