/*
 * Converts level layouts between JSON text and LevelConfig records. The small readers check one
 * value each and throw a FieldError naming its path, so the first bad field ends the reading.
 * ParseLevelConfig catches that error and returns its text in place of a record, and
 * LoadLevelConfigFile feeds it a file's contents. LevelConfigToJson writes the same fields back.
 */
#include "board/LevelConfig.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "board/ContainerKinds.h"
#include "engine/JsonRead.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Thrown while reading; carries the path of the field ("containers[3].speed").
struct FieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// path is a ready prefix with its trailing dot, or empty at the root, so a message reads
// "containers[3].speed: missing". The returned reference points into object and lives no longer
// than it does.
const Json& Member(const Json& object, const std::string& path, const char* name) {
  const auto it = object.find(name);
  if (it == object.end()) throw FieldError(path + name + ": missing");
  return *it;
}

int ReadInt(const Json& value, const std::string& path) {
  // A number written with a fraction, even 3.0, is refused here; an integer that does not fit an
  // int is refused below.
  if (!value.is_number_integer()) throw FieldError(path + ": not an integer");
  const std::optional<int> n = engine::JsonNumber<int>(value);
  if (!n) throw FieldError(path + ": out of range");
  return *n;
}

int ReadIntMember(const Json& object, const std::string& prefix, const char* name) {
  return ReadInt(Member(object, prefix, name), prefix + name);
}

const Json& ReadArrayMember(const Json& object, const std::string& prefix, const char* name) {
  const Json& value = Member(object, prefix, name);
  if (!value.is_array()) throw FieldError(prefix + name + ": not a list");
  return value;
}

void RequireObject(const Json& value, const std::string& path) {
  // The root has an empty path and is reported as "layout".
  if (!value.is_object()) throw FieldError((path.empty() ? "layout" : path) + ": not an object");
}

ContainerInfo ReadContainer(const Json& value, const std::string& path) {
  RequireObject(value, path);
  const std::string prefix = path + ".";
  ContainerInfo info;
  info.posX = ReadIntMember(value, prefix, "posX");
  info.posY = ReadIntMember(value, prefix, "posY");
  // Must be read before the layers, because the slot count that limits them follows from it.
  // numberLayer is stored as read and not compared with the length of itemsInLayer.
  info.containerType = ReadIntMember(value, prefix, "containerType");
  info.numberLayer = ReadIntMember(value, prefix, "numberLayer");
  info.moveType = ReadIntMember(value, prefix, "moveType");
  const Json& speed = Member(value, prefix, "speed");
  // Unlike the other fields, speed may be written either as an integer or with a fraction.
  if (!speed.is_number()) throw FieldError(prefix + "speed: not a number");
  const std::optional<float> speedValue = engine::JsonNumber<float>(speed);
  if (!speedValue) throw FieldError(prefix + "speed: out of range");
  info.speed = *speedValue;
  const Json& layers = ReadArrayMember(value, prefix, "itemsInLayer");
  for (size_t l = 0; l < layers.size(); ++l) {
    const std::string layerPath = prefix + "itemsInLayer[" + std::to_string(l) + "]";
    RequireObject(layers[l], layerPath);
    const Json& items = ReadArrayMember(layers[l], layerPath + ".", "items");
    ItemsInLayer layer;
    const size_t slots = static_cast<size_t>(SlotCount(KindOf(info.containerType)));
    // Too many goods are refused, but a shorter list passes and is kept short, not padded. On a
    // shelf of three slots, four ids give "4 goods for 3 slots".
    if (items.size() > slots)
      throw FieldError(layerPath + ".items: " + std::to_string(items.size()) + " goods for " + std::to_string(slots) +
                       " slots");
    for (size_t i = 0; i < items.size(); ++i) {
      const std::string itemPath = layerPath + ".items[" + std::to_string(i) + "]";
      const int id = ReadInt(items[i], itemPath);
      // Zero passes, since it marks an empty slot; -1 does not.
      if (id < 0) throw FieldError(itemPath + ": negative goods id");
      layer.items.push_back(id);
    }
    info.itemsInLayer.push_back(std::move(layer));
  }
  return info;
}

}  // namespace

LevelConfigParse ParseLevelConfig(const std::string& jsonText) {
  // Numbers beyond a double (1e999) and nesting past the bound are refusals as well.
  const Json root = engine::ParseJson(jsonText);
  // A failed parse arrives as a discarded value, not an exception, so it is tested before any
  // field is read.
  if (root.is_discarded()) return {std::nullopt, "not valid JSON, a number out of range, or nested too deep"};
  try {
    RequireObject(root, "");
    LevelConfig config;
    config.time = ReadIntMember(root, "", "time");
    // A time of 0 is accepted.
    if (config.time < 0) throw FieldError("time: negative");
    // Any count reads: 0 or less locks nothing, more than the Normal shelves locks them all.
    config.lockContainerCount = ReadIntMember(root, "", "lockContainerCount");
    config.hiddenItemCount = ReadIntMember(root, "", "hiddenItemCount");
    const Json& containers = ReadArrayMember(root, "", "containers");
    // The index in the path counts from 0, so a fault in the third shelf is reported under
    // "containers[2]".
    for (size_t c = 0; c < containers.size(); ++c) {
      config.containers.push_back(ReadContainer(containers[c], "containers[" + std::to_string(c) + "]"));
    }
    return {std::move(config), {}};
  } catch (const FieldError& e) {
    // The partly filled config is dropped, so a caller gets either a whole record or an error.
    return {std::nullopt, e.what()};
  }
}

LevelConfigParse LoadLevelConfigFile(const std::string& path) {
  // Binary mode hands the bytes to the parser without newline translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, "cannot be read"};
  std::ostringstream text;
  text << in.rdbuf();
  return ParseLevelConfig(text.str());
}

// The ordered JSON type keeps keys in the order they are inserted, so the order of the
// initialisers below is the order in the file.
std::string LevelConfigToJson(const LevelConfig& config) {
  Json containers = Json::array();
  for (const ContainerInfo& info : config.containers) {
    Json layers = Json::array();
    for (const ItemsInLayer& layer : info.itemsInLayer) layers.push_back(Json{{"items", layer.items}});
    // The speed is rounded to three decimals because widening a float exposes its error: 1.1f
    // becomes about 1.10000002, times 1000 rounds to 1100, and 1.1 is written. Finer digits are
    // lost, so 0.0004 is stored as 0.
    containers.push_back(Json{{"posX", info.posX},
                              {"posY", info.posY},
                              {"containerType", info.containerType},
                              {"numberLayer", info.numberLayer},
                              {"moveType", info.moveType},
                              {"speed", std::round(static_cast<double>(info.speed) * 1000.0) / 1000.0},
                              {"itemsInLayer", std::move(layers)}});
  }
  const Json root{{"time", config.time},
                  {"lockContainerCount", config.lockContainerCount},
                  {"hiddenItemCount", config.hiddenItemCount},
                  {"containers", std::move(containers)}};
  return root.dump(2) + "\n";
}

}  // namespace game
