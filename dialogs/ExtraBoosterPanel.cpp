/*
 * Fills the shared top-up layout with one booster's texts and picture, and sends each purchase to
 * the callback for its kind of payment. Show keeps the type and the two purchase hooks pass it on,
 * so the callbacks learn which booster was bought.
 */
#include "dialogs/ExtraBoosterPanel.h"

#include <optional>

#include "engine/Engine.h"
#include "powerups/BoosterManager.h"

namespace game {

void ExtraBoosterPanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = BuildLayout(e, parent, "ExtraBoosterPanel", "Game/ExtraBooster/Title");
    panel->AddComponent<ExtraBoosterPanel>();
    return panel;
  });
}

void ExtraBoosterPanel::Show(BoosterType boosterType, int getNeedCurrencyCount, int getBoosterCount) {
  _boosterType = boosterType;
  std::optional<Description> description;
  // Without a config the description stays null, and ShowStock leaves the name, text and picture
  // as they are.
  if (const BoosterConfig* config = BoosterManager::Instance()->GetBoosterConfigByType(boosterType))
    description = Description{config->Name(), config->Desc(), config->UseBoosterImage()};
  ShowStock(description ? &*description : nullptr, getNeedCurrencyCount, getBoosterCount);
}

void ExtraBoosterPanel::SellToStock(std::function<void(bool)> showCallback) {
  SetShowCallback(std::move(showCallback));
  // Coins and video share this handler: either way one purchase adds EXTRA_ADD_BOOSTER_COUNT.
  auto add = [](BoosterType type) {
    BoosterManager::Instance()->AddBoosterAmount(type, EXTRA_ADD_BOOSTER_COUNT, false);
  };
  SetGetByCurrencyCallback(add);
  SetGetByVideoCallback(add);
}

void ExtraBoosterPanel::OnGetByCurrency() {
  if (_getByCurrencyCallback) _getByCurrencyCallback(_boosterType);
}

void ExtraBoosterPanel::OnGetByVideo() {
  if (_getByVideoCallback) _getByVideoCallback(_boosterType);
}

}  // namespace game
