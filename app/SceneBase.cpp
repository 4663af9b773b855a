#include "app/SceneBase.h"

#include "economy/HealthManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "play/WorldManager.h"
#include "services/QuorilBehaviour.h"
#include "ui/StorageAlert.h"

namespace app {

using namespace engine;

void BuildSceneBase(Engine& e) {
  game::QuorilBehaviour::Instance();  // the service layer starts with the first scene and stays
  game::HealthManager::Instance();    // lives regained while the game was closed are counted first
  game::StorageAlert::Instance();     // tells the player when progress cannot be read or saved
  Node* cameraNode = e.world.CreateNode("Main Camera");
  cameraNode->SetLocalPosition({0, 0, -10});
  cameraNode->AddComponent<Camera>()->backgroundColor = Color::FromHex("F3D9B1");
  e.world.CreateNode("World")->AddComponent<game::WorldManager>();
}

}  // namespace app
