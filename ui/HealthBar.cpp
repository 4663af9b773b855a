/*
 * Shows the lives and their countdown from the health manager and the stored count. Health events
 * refresh everything through UpdateHealthUI, while Update refreshes just the countdown, and only
 * while a timer runs. Create finishes and renames the nodes before adding the component, since
 * Awake finds them by path.
 */
#include "ui/HealthBar.h"

#include <algorithm>

#include "economy/HealthConstants.h"
#include "economy/HealthDataManager.h"
#include "economy/HealthEvents.h"
#include "economy/HealthManager.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "ui/ClickSound.h"
#include "ui/CounterWidget.h"
#include "ui/ThemeWidgets.h"

namespace game {

HealthBar* HealthBar::Create(engine::Node* parent, engine::Vec2 at, bool withAddButton) {
  const CounterWidget w = CounterWidget::Make(parent, "HealthBar", at, "Textures/UI/Heart", withAddButton, 250);
  // The unlimited heart takes the same place and size as the normal one; UpdateHealthUI shows one
  // or the other.
  ThemeWidgets::MakeIcon(w.root, "Unlimited", "Textures/UI/InfinityHeart", w.icon->LocalPosition().XY(), {84, 84});
  ThemeWidgets::MakeOutlinedText(w.icon, "Count", "", {0, 4}, {70, 60}, 34);
  // The shared widget names its text Value, but Awake looks for Countdown.
  w.text->GetNode().SetName("Countdown");
  return w.root->AddComponent<HealthBar>();
}

void HealthBar::Awake() {
  engine::Node& node = GetNode();
  if (engine::Node* n = node.Find("Icon/Count")) _count = n->GetComponent<engine::Text>();
  if (engine::Node* n = node.Find("Countdown")) _countdown = n->GetComponent<engine::Text>();
  _unlimited = node.Find("Unlimited");
  if (engine::Node* add = node.Find("AddBtn")) {
    _addButton = add->GetComponent<engine::Button>();
    ClickSound::Bind(_addButton, [this] {
      if (_addCallback) _addCallback();
    });
  }
  _countListener = HealthEvents::Instance().HealthChanged.Subscribe([this](int) { UpdateHealthUI(); });
  _unlimitedListener = HealthEvents::Instance().InfinityHealthChanged.Subscribe([this](bool) { UpdateHealthUI(); });
  UpdateHealthUI();
}

void HealthBar::Update(float) {
  const HealthManager* health = HealthManager::Instance();
  // With both timers run out there is nothing to count down; later changes arrive through the
  // health events.
  if (health->InfinityHealthRemainingTime() <= 0 && health->HealthRemainingTime() <= 0) return;
  UpdateHealthCountdownUI();
}

void HealthBar::ShowAddBtn(bool isShow) {
  if (_addButton != nullptr) _addButton->GetNode().SetActive(isShow);
}

bool HealthBar::ShowsUnlimited() const { return _unlimited != nullptr && _unlimited->ActiveSelf(); }

void HealthBar::UpdateHealthUI() {
  const bool unlimited = HealthManager::Instance()->IsInfinityHealth();
  if (_count != nullptr) {
    _count->GetNode().SetActive(!unlimited);
    // A stored count above the maximum is shown as the maximum.
    _count->text = std::to_string(std::min(HealthDataManager::GetHealthCount(), HealthConstants::MAX_HEALTH_COUNT));
  }
  if (_unlimited != nullptr) _unlimited->SetActive(unlimited);
  // Only the heart's own graphic is switched off and its node stays active; the count inside it is
  // switched separately above.
  if (engine::Node* heart = GetNode().Find("Icon")) heart->GetComponent<engine::Graphic>()->SetEnabled(!unlimited);
  UpdateHealthCountdownUI();
}

void HealthBar::UpdateHealthCountdownUI() {
  if (_countdown == nullptr) return;
  const HealthManager* health = HealthManager::Instance();
  std::string shown;
  // Unlimited lives come before the full check, so their remaining time shows even when the count
  // is at its maximum.
  if (health->IsInfinityHealth()) {
    shown = health->GetInfinityHealthRemainingTimeShowText();
  } else if (HealthDataManager::GetHealthCount() >= HealthConstants::MAX_HEALTH_COUNT) {
    shown = FULL_TEXT;
  } else {
    shown = health->GetHealthRemainingTimeShowText();
  }
  // An empty text is let through because _shownCountdown also starts empty, so equality then does
  // not prove that the label was ever written.
  if (shown == _shownCountdown && !shown.empty()) return;  // asked every frame: only a change redraws
  _shownCountdown = shown;
  _countdown->SetTermOrText(shown);
}

}  // namespace game
