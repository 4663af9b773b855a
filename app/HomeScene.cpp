#include "app/HomeScene.h"

#include "content/FunctionManagementModuleManager.h"
#include "economy/HealthManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "features/FeatureModules.h"
#include "features/FeaturePrefabs.h"
#include "features/FunctionModuleManager.h"
#include "features/HomeGameManager.h"
#include "features/HomeUIManager.h"
#include "flow/FlowPrefabs.h"
#include "flow/StorageAlert.h"
#include "flow/WorldManager.h"
#include "services/QuorilBehaviour.h"

namespace app {

using namespace engine;

void RegisterHomeScene(Engine& engine) {
  game::FlowPrefabs::Register(engine);
  game::FeaturePrefabs::Register(engine);
  engine.scenes.Register(kHomeScene, [](Engine& e) {
    game::QuorilBehaviour::Instance();  // the service layer starts with the first scene and stays
    game::HealthManager::Instance();    // lives regained while the game was closed are counted first
    game::StorageAlert::Instance();     // tells the player when progress cannot be read or saved
    Node* cameraNode = e.world.CreateNode("Main Camera");
    cameraNode->SetLocalPosition({0, 0, -10});
    cameraNode->AddComponent<Camera>()->backgroundColor = Color::FromHex("F3D9B1");
    e.world.CreateNode("World")->AddComponent<game::WorldManager>();
    Node* node = e.world.CreateNode(kHomeNode);
    node->AddComponent<game::HomeUIManager>();
    node->AddComponent<game::HomeGameManager>();
  });
}

const char* RegisterGameScenes(Engine& engine, GamePlaySetup setup) {
  // The listed modules (looks, rewards, the wheel, the chests, the style shop) exist for the
  // whole run; the wheel refills its free spin as it is made.
  game::FeatureModules::Register();
  game::FunctionManagementModuleManager::Instance();
  game::FunctionModuleManager::Instance();
  const bool direct = setup.level.has_value() || setup.track.has_value() || setup.layout.has_value();
  RegisterGamePlayScene(engine, std::move(setup));
  RegisterHomeScene(engine);
  return direct ? kGamePlayScene : kHomeScene;
}

}  // namespace app
