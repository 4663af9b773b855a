#pragma once
// The state of the board after a run, as one JSON object (see the README for the fields).
#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace app {

class GamePlayController;

nlohmann::ordered_json BuildStateDump(engine::Engine& engine, const GamePlayController* controller);

}  // namespace app
