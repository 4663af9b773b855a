#pragma once
// The settings record of the consent check ("GDRPSettings"): the scene it opens with, whether it
// asks in test mode (the device then counts as one where consent is required) and the picture
// shown while the form loads.
#include <string>

#include "common/JsonRecord.h"

namespace game {

struct GDRPSettings {
  static constexpr const char* PATH = "GDRPSettings";

  std::string openSceneName = "Game";
  bool isOpenTest = false;
  std::string loadingSprite;
};
GAME_JSON_RECORD_WITH_DEFAULT(GDRPSettings, openSceneName, isOpenTest, loadingSprite)

}  // namespace game
