/*
 * Shows the star count in a counter and keeps it up to date. Awake finds the text, subscribes to
 * changes and then reads the present count once, since a notification only comes with a later
 * change.
 */
#include "ui/StarBar.h"

#include "economy/StarEvents.h"
#include "economy/StarManager.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "ui/CounterWidget.h"

namespace game {

StarBar* StarBar::Create(engine::Node* parent, engine::Vec2 at) {
  const CounterWidget w = CounterWidget::Make(parent, "StarBar", at, "Textures/UI/Star", false, 200);
  return w.root->AddComponent<StarBar>();
}

void StarBar::Awake() {
  if (engine::Node* value = GetNode().Find("Value")) _text = value->GetComponent<engine::Text>();
  // The callback captures this, so it must not run after the component is gone; the subscription
  // is kept in a member.
  _listener = StarEvents::Instance().StarChanged.Subscribe([this](int star) { UpdateStar(star, false); });
  UpdateUI();
}

void StarBar::UpdateStar(int star, bool showAnimation) {
  // Without a "Value" text the updates do nothing.
  if (_text == nullptr) return;
  _text->text = std::to_string(star);
  if (showAnimation) CounterWidget::Bounce(*_text);
}

// The star manager repairs a negative saved count to 0 as it reads it.
void StarBar::UpdateUI() { UpdateStar(StarManager::Instance()->GetStar(), false); }

}  // namespace game
