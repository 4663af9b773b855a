#pragma once
// The backdrop of a scene: the picture of the current environment, "Textures/Environment/{id}/Bg".
#include <string>

#include "flow/BaseWorldManager.h"

namespace game {

class WorldManager : public BaseWorldManager {
 public:
  static constexpr const char* BG_PATH = "Textures/Environment/{0}/Bg";
  static constexpr int DEFAULT_ENVIRONMENT_ID = 1;

  static std::string BackgroundPathOf(int environmentId);
  void Awake() override;
  void ShowEnvironment(int environmentId);
};

}  // namespace game
