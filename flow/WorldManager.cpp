/*
 * Turns an environment id into its backdrop path, 2 giving "Textures/Environment/2/Bg", and shows
 * it, starting with the default.
 */
#include "flow/WorldManager.h"

#include <fmt/format.h>

namespace game {

std::string WorldManager::BackgroundPathOf(int environmentId) {
  return fmt::format(fmt::runtime(BG_PATH), environmentId);
}

void WorldManager::Awake() { ShowEnvironment(DEFAULT_ENVIRONMENT_ID); }

void WorldManager::ShowEnvironment(int environmentId) { ShowBackground(BackgroundPathOf(environmentId)); }

}  // namespace game
