#pragma once
// The module loader: creates, once, the manager of every module the game lists, so a feature
// exists only when listed. The list is the settings record "ModuleSettings/ManagementModules"
// ({"useModules": [2, 7, 102, 103, 106]}); modules of higher layers are made through their
// registered makers (ManagementModuleMakers); types without a manager are ignored.
#include <vector>

#include "content/ManagementModuleType.h"
#include "engine/Singleton.h"

namespace game {

class FunctionManagementModuleManager : public engine::SceneSingleton<FunctionManagementModuleManager> {
 public:
  static constexpr const char* SETTINGS_PATH = "ModuleSettings/ManagementModules";

  void Awake() override;
  // Creates the managers of the listed modules (once each) and marks the loader loaded.
  void Load(const std::vector<ManagementModuleType>& useModules);
  bool IsLoaded() const { return _isLoaded; }

 private:
  bool _isLoaded = false;
};

}  // namespace game
