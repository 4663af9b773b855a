// libFuzzer target: the readers of saved records (JSON text and times in the preference store, and
// the challenge tracks' keyed save files).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "common/SavedValues.h"
#include "content/ContainerDataHelper.h"
#include "content/EnvironmentDataHelper.h"
#include "content/LevelDataHelper.h"
#include "engine/Engine.h"
#include "engine/KeyedSaveFile.h"
#include "powerups/BoosterConstants.h"
#include "powerups/BoosterHelper.h"
#include "powerups/FunctionUseInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built on the first input and reused for the later ones, so the preferences carry over between
  // inputs until the loop below overwrites them.
  static engine::Engine* engine = [] {
    engine::EngineOptions options;
    options.echoLog = false;
    return new engine::Engine(options);  // in memory; lives for the whole run
  }();
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The same raw bytes go under every key, so one input reaches all the readers below. The key
  // "time" is this target's own and is read back by GetTime.
  for (const char* key : {game::LevelDataHelper::kLevelDataKey, game::LevelDataHelper::kUnlockedLevelsKey,
                          game::ContainerDataHelper::kKey, game::EnvironmentDataHelper::kKey,
                          game::BoosterConstants::BOOSTER_NOT_ENOUGH_USE_DATA_KEY, "time"})
    engine->prefs.SetString(key, text);
  (void)game::LevelDataHelper::GetLevelRecordDataInfosByLevel();
  (void)game::LevelDataHelper::GetUnlockedLevels();
  (void)game::ContainerDataHelper::GetContainerRecordDataInfosByContainer();
  (void)game::EnvironmentDataHelper::GetEnvironmentRecordDataInfosByEnvironment();
  (void)game::SavedValues::GetTime("time");
  (void)game::FunctionUseInfo::ListFromJsonText(text);
  (void)game::BoosterHelper::GetBoosterNotEnoughUseCount(game::BoosterType::RemoveItems);

  // The process id in the name keeps fuzzing processes that run side by side from overwriting each
  // other's file.
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("shelftrio-fuzz-save-" + std::to_string(::getpid()) + ".json");
  // The temporary stream closes at the end of this statement, so the bytes are on file before the
  // save file is opened. Truncating removes the tail of a longer earlier input.
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(size));
  engine::KeyedSaveFile save(file);
  (void)save.Get("level_data");
  return 0;
}
