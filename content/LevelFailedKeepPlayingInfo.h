#pragma once
// The texts of the keep-playing offer after a lost level. contentObj is the template path of the
// picture shown inside the dialog (empty for none).
#include <string>

#include "common/JsonRecord.h"

namespace game {

struct LevelFailedKeepPlayingInfo {
  std::string title;
  std::string message;
  bool isShowContent = false;
  std::string contentObj;
};
GAME_JSON_RECORD_WITH_DEFAULT(LevelFailedKeepPlayingInfo, title, message, isShowContent, contentObj)

}  // namespace game
