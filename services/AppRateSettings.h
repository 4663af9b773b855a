#pragma once
// The settings record of the rating dialogs ("FunctionManagementSettings/AppRateSettings"): the
// address of the feedback mail and whether fewer than five stars lead to the feedback form.
#include <optional>
#include <string>

#include "common/JsonRecord.h"

namespace game {

struct AppRateSettings {
  static constexpr const char* PATH = "FunctionManagementSettings/AppRateSettings";
  static constexpr const char* MISSING = "AppRateSettings不存在";

  std::string ContactEmail;
  bool IsOpenFeedback = false;

  // The shipped record; nothing (with the error line MISSING) when it is missing or unreadable.
  static std::optional<AppRateSettings> Load();
};
GAME_JSON_RECORD_WITH_DEFAULT(AppRateSettings, ContactEmail, IsOpenFeedback)

}  // namespace game
