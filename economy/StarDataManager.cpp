/*
 * Passes the star balance straight to and from the preference store, with 0 when none is saved and
 * no range check.
 */
#include "economy/StarDataManager.h"

#include "economy/StarConstants.h"
#include "engine/Engine.h"

namespace game {

int StarDataManager::GetStar() { return engine::Engine::Current().prefs.GetInt(StarConstants::STAR_KEY, 0); }
void StarDataManager::SetStar(int star) { engine::Engine::Current().prefs.SetInt(StarConstants::STAR_KEY, star); }

}  // namespace game
