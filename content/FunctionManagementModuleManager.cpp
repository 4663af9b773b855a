/*
 * Turns a list of module numbers into running managers: Awake reads the list from the settings and
 * hands it to Load, which can also be called directly with another list.
 */
#include "content/FunctionManagementModuleManager.h"

#include "content/ContainerManager.h"
#include "content/EnvironmentManager.h"
#include "content/ManagementModuleMakers.h"
#include "engine/JsonRead.h"
#include "engine/Log.h"

namespace game {

void FunctionManagementModuleManager::Awake() {
  std::vector<ManagementModuleType> modules;
  if (const auto json = GetEngine().resources.LoadJson(SETTINGS_PATH)) {
    const auto list = json->find("useModules");
    if (list != json->end() && list->is_array())
      for (const auto& entry : *list)
        if (const auto type = engine::JsonNumber<int>(entry))
          modules.push_back(static_cast<ManagementModuleType>(*type));
  }
  // Runs even when the record or its list is absent, so the loader still counts as loaded, with no
  // managers made.
  Load(modules);
}

void FunctionManagementModuleManager::Load(const std::vector<ManagementModuleType>& useModules) {
  for (ManagementModuleType type : useModules) {
    switch (type) {
      // The returned instance is ignored; the call is made for its effect of creating the manager.
      case ManagementModuleType::Environment: EnvironmentManager::Instance(); break;
      case ManagementModuleType::Container: ContainerManager::Instance(); break;
      default:
        if (!ManagementModuleMakers::Instance().Make(type))
          engine::LogInfo("FunctionManagementModuleManager: module {} has no manager here", static_cast<int>(type));
    }
  }
  _isLoaded = true;
}

}  // namespace game
