#pragma once
// The "GamePlay" scene: the board camera and background, and the node "GamePlay" with the
// in-game screen (UIManager) and the play flow (GameManager).
#include <optional>
#include <string>

#include "app/TrackLevel.h"
#include "board/LevelConfig.h"

namespace engine {
class Engine;
}

namespace app {

inline constexpr const char* kGamePlayScene = "GamePlay";
inline constexpr const char* kGamePlayNode = "GamePlay";

// What the scene plays: the saved campaign level, a chosen campaign level, a challenge level, or
// one layout file as a Normal level 1.
struct GamePlaySetup {
  std::optional<int> level;
  std::optional<TrackLevel> track;  // a challenge level in place of the campaign
  std::optional<game::LevelConfig> layout;
  std::string layoutName = "Test";
};

// Registers the templates the scene needs and the scene itself; the setup goes into GlobalData.
void RegisterGamePlayScene(engine::Engine& engine, GamePlaySetup setup);

}  // namespace app
