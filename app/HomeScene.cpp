#include "app/HomeScene.h"

#include "app/SceneBase.h"
#include "content/FunctionManagementModuleManager.h"
#include "dialogs/FeaturePrefabs.h"
#include "engine/Engine.h"
#include "features/FeatureModules.h"
#include "features/FunctionModuleManager.h"
#include "home/HomeGameManager.h"
#include "home/HomeUIManager.h"
#include "play/FlowPrefabs.h"

namespace app {

using namespace engine;

void RegisterHomeScene(Engine& engine) {
  game::FlowPrefabs::Register(engine);
  game::FeaturePrefabs::Register(engine);
  engine.scenes.Register(kHomeScene, [](Engine& e) {
    BuildSceneBase(e);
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
