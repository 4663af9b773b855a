#pragma once
// The state of the game after a run, as one JSON object (see the README for the fields).
#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace game {
class GameManager;
}

namespace app {

nlohmann::ordered_json BuildStateDump(engine::Engine& engine, const game::GameManager* flow);

}  // namespace app
