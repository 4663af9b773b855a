#pragma once
// The layout record of one level, as stored in assets/Levels/{name}.json.
#include <optional>
#include <string>
#include <vector>

namespace game {

enum class ContainerType : int { Normal = 0, Single = 1, OneSlot = 2, Move = 3 };

enum class ContainerMoveType : int {
  None = 0,
  Drop = 1,
  Horizontal_Right = 2,
  Horizontal_Left = 3,
  Vertical_Down = 4,
  Vertical_Up = 5,
};

// One depth layer: entry i is the goods id of slot i, 0 for an empty slot.
struct ItemsInLayer {
  std::vector<int> items;
  bool operator==(const ItemsInLayer&) const = default;
};

// One shelf. containerType and moveType stay plain ints so that unknown values survive a round trip.
struct ContainerInfo {
  int posX = 0;
  int posY = 0;
  int containerType = 0;
  int numberLayer = 0;
  int moveType = 0;
  float speed = 0.0f;
  std::vector<ItemsInLayer> itemsInLayer;  // front layer first, then the layers behind and the queue
  bool operator==(const ContainerInfo&) const = default;
};

struct LevelConfig {
  int time = 0;
  int lockContainerCount = 0;
  int hiddenItemCount = 0;
  std::vector<ContainerInfo> containers;
  bool operator==(const LevelConfig&) const = default;
};

// Parse result: the record, or an error naming the offending field.
struct LevelConfigParse {
  std::optional<LevelConfig> config;
  std::string error;
};

LevelConfigParse ParseLevelConfig(const std::string& jsonText);
LevelConfigParse LoadLevelConfigFile(const std::string& path);
// Indented JSON with the fields in record order.
std::string LevelConfigToJson(const LevelConfig& config);

}  // namespace game
