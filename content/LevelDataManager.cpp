/*
 * Keeps the position as one integer in the engine preferences; reading raises it to at least 1,
 * writing stores it unchanged.
 */
#include "content/LevelDataManager.h"

#include <algorithm>

#include "engine/Engine.h"

namespace game {

int LevelDataManager::GetLevel() { return std::max(engine::Engine::Current().prefs.GetInt(kLevelKey, 1), 1); }

void LevelDataManager::SetLevel(int level) { engine::Engine::Current().prefs.SetInt(kLevelKey, level); }

}  // namespace game
