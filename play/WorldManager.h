#pragma once
// The backdrop of a scene: the picture of the selected environment,
// "Textures/Environment/{id}/Bg", switched at once when the selection changes. The environment's
// in-game plate ("Textures/Environment/{id}/Plate") is drawn in the same colours.
#include <string>

#include "engine/EventHub.h"
#include "play/BaseWorldManager.h"

namespace game {

class WorldManager : public BaseWorldManager {
 public:
  static constexpr const char* BG_PATH = "Textures/Environment/{0}/Bg";

  static constexpr const char* PLATE_PATH = "Textures/Environment/{0}/Plate";

  static std::string BackgroundPathOf(int environmentId);
  static std::string PlatePathOf(int environmentId);
  void Awake() override;
  void ShowEnvironment(int environmentId);

 private:
  engine::Subscription _environmentChange;
};

}  // namespace game
