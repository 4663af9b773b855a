/*
 * Binds the shared top-up layout to one function type: Show looks up its texts and picture, and
 * after a purchase the matching callback receives that type.
 */
#include "dialogs/ExtraFunctionPanel.h"

#include <optional>

#include "engine/Engine.h"
#include "powerups/FunctionManager.h"

namespace game {

void ExtraFunctionPanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = BuildLayout(e, parent, "ExtraFunctionPanel", "Game/ExtraFunction/Title");
    panel->AddComponent<ExtraFunctionPanel>();
    return panel;
  });
}

void ExtraFunctionPanel::Show(FunctionType functionType, int getNeedCurrencyCount, int getFunctionCount) {
  _functionType = functionType;
  std::optional<Description> description;
  if (const FunctionConfig* config = FunctionManager::Instance()->GetFunctionConfigByType(functionType))
    description = Description{config->Name(), config->Desc(), config->UseFunctionImage()};
  // The pointer refers to a local, so it is good for this call only; null stands for a type
  // without a config.
  ShowStock(description ? &*description : nullptr, getNeedCurrencyCount, getFunctionCount);
}

void ExtraFunctionPanel::OnGetByCurrency() {
  // Calling an empty std::function would throw, so an unset callback is skipped.
  if (_getByCurrencyCallback) _getByCurrencyCallback(_functionType);
}

void ExtraFunctionPanel::OnGetByVideo() {
  if (_getByVideoCallback) _getByVideoCallback(_functionType);
}

}  // namespace game
