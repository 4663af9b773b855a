#pragma once
// The state of the game after a run, as one JSON object (see the README for the fields).
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace game {
class GameManager;
}

namespace app {

// Indented JSON text; bytes that are not UTF-8 (a damaged saved string) become U+FFFD instead of
// stopping the game.
std::string JsonText(const nlohmann::ordered_json& json);

nlohmann::ordered_json BuildStateDump(engine::Engine& engine, const game::GameManager* flow);

}  // namespace app
