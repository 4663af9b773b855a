/*
 * Shows the environment selected at wake-up and again for each id the change event sends; both go
 * through ShowEnvironment, which turns the id into a picture path.
 */
#include "play/WorldManager.h"

#include <fmt/format.h>

#include "content/EnvironmentEvents.h"
#include "content/ManagementModuleHelper.h"

namespace game {

std::string WorldManager::BackgroundPathOf(int environmentId) {
  // fmt::runtime defers the pattern check to run time, so a malformed BG_PATH would throw here; id
  // 3 gives "Textures/Environment/3/Bg".
  return fmt::format(fmt::runtime(BG_PATH), environmentId);
}

std::string WorldManager::PlatePathOf(int environmentId) {
  return fmt::format(fmt::runtime(PLATE_PATH), environmentId);
}

void WorldManager::Awake() {
  _environmentChange = EnvironmentEvents::Instance().Change.Subscribe([this](int id) { ShowEnvironment(id); });
  ShowEnvironment(ManagementModuleHelper::GetSelectedItemId(ManagementModuleType::Environment));
}

void WorldManager::ShowEnvironment(int environmentId) { ShowBackground(BackgroundPathOf(environmentId)); }

}  // namespace game
