/*
 * Builds the piggy button in code and sets its look in one place, Refresh, which runs at start and
 * again whenever the bank reports a changed amount. The tween handle doubles as the record of
 * whether the wobble is running.
 */
#include "home/PiggyBankHomeBtn.h"

#include "content/LevelDataManager.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "features/PiggyBankEvents.h"
#include "features/PiggyBankHelper.h"
#include "features/PiggyBankManager.h"
#include "ui/ThemeWidgets.h"

namespace game {

// The component goes on last, after the children that Awake and Refresh look up by name.
PiggyBankHomeBtn* PiggyBankHomeBtn::Create(engine::Node* parent, engine::Vec2 at) {
  engine::Node* holder = ThemeWidgets::MakeNode(parent, "PiggyBank", at);
  ThemeWidgets::MakeBox(holder, "Glow", {}, {130, 130}, {1, 0.86f, 0.3f, 0.55f}, 65);
  engine::Button* button =
      ThemeWidgets::MakeButton(holder, "PiggyBankBtn", ButtonStyle::Gold, {}, {100, 100}, "", "Textures/UI/Piggy");
  ThemeWidgets::MakeOutlinedText(&button->GetNode(), "Caption", "Home/Button/PiggyBank", {0, -62}, {120, 36},
                                 Theme::SMALL_SIZE);
  return holder->AddComponent<PiggyBankHomeBtn>();
}

void PiggyBankHomeBtn::Awake() {
  if (engine::Node* node = GetNode().Find("PiggyBankBtn")) _button = node->GetComponent<engine::Button>();
  _coinChanged = PiggyBankEvents::Instance().PiggyBankCoinChanged.Subscribe([this](int) { Refresh(); });
}

void PiggyBankHomeBtn::Refresh() {
  const bool shown = LevelDataManager::GetLevel() >= PiggyBankManager::Instance()->GetOpenLevel();
  if (_button != nullptr) _button->GetNode().SetActive(shown);
  // Includes shown, so a hidden piggy neither glows nor wobbles.
  const bool canOpen = shown && PiggyBankHelper::IsPiggyBankCanOpen();
  if (engine::Node* glow = GetNode().Find("Glow")) glow->SetActive(canOpen);
  if (_button == nullptr) return;
  engine::Node& piggy = _button->GetNode();
  // Acts only on a change, so repeated coin events do not stack a second wobble on the first.
  if (canOpen && !_wobble) {
    engine::TweenManager& tweens = GetEngine().tweens;
    auto wobble = tweens.MakeSequence();
    wobble->Append(tweens.Rotate(&piggy, WOBBLE_DEGREES, WOBBLE_SECONDS));
    // From +12 to -12 is twice the way, hence twice the time: 0.15 + 0.30 + 0.15 plus the 0.8
    // pause makes 1.4 seconds a round.
    wobble->Append(tweens.Rotate(&piggy, -WOBBLE_DEGREES, 2 * WOBBLE_SECONDS));
    wobble->Append(tweens.Rotate(&piggy, 0, WOBBLE_SECONDS));
    wobble->AppendInterval(0.8);
    wobble->SetLoops(-1);
    wobble->SetLink(&piggy);
    _wobble = wobble;
  } else if (!canOpen && _wobble) {
    _wobble->Kill();
    _wobble.reset();
    // The kill can stop the piggy in mid-swing, so it is set upright.
    piggy.SetLocalRotation(0);
  }
}

}  // namespace game
