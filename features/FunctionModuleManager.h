#pragma once
// The feature loader: creates the managers of the listed features ("ModuleSettings/FunctionModules",
// {"useModules": [1]}; 1 is the style shop).
#include "engine/Singleton.h"

namespace game {

enum class FunctionModuleType : int { AdvancedShop = 1 };

class FunctionModuleManager : public engine::SceneSingleton<FunctionModuleManager> {
 public:
  static constexpr const char* SETTINGS_PATH = "ModuleSettings/FunctionModules";

  void Awake() override;
  bool IsLoaded() const { return _isLoaded; }

 private:
  bool _isLoaded = false;
};

}  // namespace game
