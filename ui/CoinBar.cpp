/*
 * Shows the coin amount on a bar built from the shared counter shape. Create builds the nodes
 * before adding the component, because Awake finds the text, icon and add button by node name.
 * Coin events and UpdateUI both write the number through UpdateCoin.
 */
#include "ui/CoinBar.h"

#include "economy/CoinEvents.h"
#include "economy/CoinManager.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "ui/ClickSound.h"
#include "ui/CounterWidget.h"

namespace game {

CoinBar* CoinBar::Create(engine::Node* parent, engine::Vec2 at, bool withAddButton) {
  const CounterWidget w = CounterWidget::Make(parent, "CoinBar", at, "Textures/UI/Coin", withAddButton);
  return w.root->AddComponent<CoinBar>();
}

void CoinBar::Awake() {
  engine::Node& node = GetNode();
  if (engine::Node* value = node.Find("Value")) _text = value->GetComponent<engine::Text>();
  _icon = node.Find("Icon");
  if (engine::Node* add = node.Find("AddBtn")) {
    _addButton = add->GetComponent<engine::Button>();
    // The callback is read at click time, so SetAddCallback may come after Awake; without one a
    // click only plays the sound.
    ClickSound::Bind(_addButton, [this] {
      if (_addCallback) _addCallback();
    });
  }
  _listener = CoinEvents::Instance().CoinChanged.Subscribe([this](int coin) { UpdateCoin(coin, false); });
  UpdateUI();
}

void CoinBar::ShowAddBtn(bool isShow) {
  if (_addButton != nullptr) _addButton->GetNode().SetActive(isShow);
}

void CoinBar::UpdateCoin(int coin, bool showAnimation) {
  if (_text == nullptr) return;
  _text->text = std::to_string(coin);
  if (showAnimation) CounterWidget::Bounce(*_text);
}

void CoinBar::UpdateUI() { UpdateCoin(CoinManager::Instance()->GetCoin(), false); }

engine::Vec3 CoinBar::CoinIconPosition() const { return _icon != nullptr ? _icon->Position() : GetNode().Position(); }

}  // namespace game
