#pragma once
// The "Home" scene: the camera, the backdrop of the current environment (WorldManager) and the
// node "Home" with the home screen (HomeUIManager) and the lives watcher (HomeGameManager).
#include "app/GamePlayScene.h"

namespace engine {
class Engine;
}

namespace app {

inline constexpr const char* kHomeScene = "Home";
inline constexpr const char* kHomeNode = "Home";

// Registers the templates the scene needs and the scene itself.
void RegisterHomeScene(engine::Engine& engine);

// Registers both scenes and answers the one the game opens with: the game scene for a chosen
// level or board, otherwise home, as a player's game starts (which enters level 1 at once on a
// fresh install).
const char* RegisterGameScenes(engine::Engine& engine, GamePlaySetup setup);

}  // namespace app
