/*
 * Reads and writes a track's level records as one JSON object in that track's save file. The file
 * is located afresh on each call and no records are cached here, so the caller's map is the
 * working copy and a save replaces the stored object as a whole.
 */
#include "content/ChallengeLevelDataHelper.h"

#include <string>

#include "common/SavedValues.h"
#include "content/ChallengeLevelConstants.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ParseNumber.h"

namespace game {
namespace {

// Leaves level untouched when the text is not a number.
bool ParseLevel(const std::string& text, int& level) {
  const std::optional<int> value = engine::ParseNumber<int>(text);
  if (value) level = *value;
  return value.has_value();
}

}  // namespace

std::optional<engine::KeyedSaveFile> ChallengeLevelDataHelper::File(ChallengeLevelType type) {
  const std::string path = ChallengeLevelConstants::GetLevelDataSaveFilePath(type);
  const auto& dataDir = engine::Engine::Current().DataDir();
  if (path.empty() || dataDir.empty()) return std::nullopt;
  return engine::KeyedSaveFile(dataDir / (path + engine::KeyedSaveFile::kExtension));
}

ChallengeLevelRecords ChallengeLevelDataHelper::GetLevelRecordDataInfosByLevel(ChallengeLevelType type) {
  auto file = File(type);
  if (!file) return {};
  auto stored = file->Get(ChallengeLevelConstants::kLevelDataKey);
  if (!stored) return {};
  ChallengeLevelRecords records;
  // Reading is all or nothing: one bad key or record throws, and the records gathered so far are
  // dropped with it. With "1" valid and "x" not, the result is empty, not level 1 alone.
  try {
    if (!stored->is_object()) throw std::invalid_argument("not an object");
    for (const auto& [key, value] : stored->items()) {
      int level = 0;
      if (!ParseLevel(key, level)) throw std::invalid_argument("level key '" + key + "'");
      records[level] = SavedValues::ParseExact<ChallengeLevelRecordDataInfo>(value);
    }
  } catch (const std::exception& e) {
    engine::LogWarn("ChallengeLevelDataHelper: {} is damaged ({}); reading it as empty", file->File().string(),
                    e.what());
    return {};
  }
  return records;
}

// Without a file the call does nothing, and the changes live only in the caller's map.
void ChallengeLevelDataHelper::SaveLevelData(ChallengeLevelType type, const ChallengeLevelRecords& records) {
  auto file = File(type);
  if (!file) return;
  // Starts as an explicit object because a default JSON value is null: with no records, null would
  // be stored, and the next read would report it as damaged.
  nlohmann::ordered_json stored = nlohmann::ordered_json::object();
  // The map runs in numeric order and ordered_json keeps insertion order, so level 2 is written
  // before level 10, where sorting by text would put "10" first.
  for (const auto& [level, record] : records) stored[std::to_string(level)] = record;
  file->Set(ChallengeLevelConstants::kLevelDataKey, stored);
}

void ChallengeLevelDataHelper::DeleteLevelData(ChallengeLevelType type) {
  if (auto file = File(type)) file->Delete(ChallengeLevelConstants::kLevelDataKey);
}

}  // namespace game
