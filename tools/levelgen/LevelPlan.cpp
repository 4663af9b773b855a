/*
 * Turns the JSON level plan into three lists of PlannedLevel, one per track. Load parses the text
 * and calls ReadTrack for the three tracks, which sends its entries one by one through ReadLevel;
 * ReadShelves turns the drawn grid into shelf positions for it. The text built in "where", such as
 * hard[2] for the third entry, travels down these calls so that an error names its place. Nothing
 * is shared between entries, and the first bad one ends the whole load with an exception.
 */
#include "tools/levelgen/LevelPlan.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/JsonRead.h"

namespace game {
namespace {

using Json = nlohmann::json;

// Layout units between neighbouring shelves. It is even, so centring a row by half a column stays
// a whole number.
constexpr int kColumnSpacing = 6;
constexpr int kRowSpacing = 4;

// 'D' gives the same kind as 'N'; the drop itself is a movement, which ReadShelves sets next to
// this call. '.' never arrives here because the caller skips it.
ContainerType KindFromLetter(char letter, const std::string& where) {
  switch (letter) {
    case 'N':
    case 'D': return ContainerType::Normal;
    case 'S': return ContainerType::Single;
    case 'O': return ContainerType::OneSlot;
    case 'M': return ContainerType::Move;
    default: throw std::runtime_error(where + ": unknown shelf letter '" + std::string(1, letter) + "'");
  }
}

// Drop is not accepted by name, since it comes from the letter 'D' in the grid.
ContainerMoveType MoveFromName(const std::string& name, const std::string& where) {
  if (name == "left") return ContainerMoveType::Horizontal_Left;
  if (name == "right") return ContainerMoveType::Horizontal_Right;
  if (name == "up") return ContainerMoveType::Vertical_Up;
  if (name == "down") return ContainerMoveType::Vertical_Down;
  throw std::runtime_error(where + ": movers direction must be left, right, up or down");
}

// The grid lists rows top first; each letter is a shelf six columns from the previous one, '.' none,
// 'D' a Normal shelf that drops away when emptied. Rows are centred on one another, so a shorter
// row stands in the middle of a longer one.
std::vector<ShelfSpec> ReadShelves(const Json& entry, const std::string& where) {
  const std::vector<std::string> grid = entry.at("grid").get<std::vector<std::string>>();
  size_t widest = 0;
  for (const std::string& row : grid) widest = std::max(widest, row.size());
  std::vector<ShelfSpec> shelves;
  for (size_t r = 0; r < grid.size(); ++r) {
    // Dots count towards a row's length. With a widest row of 5, a row of 4 is indented (5 - 4) *
    // 6 / 2 = 3 units.
    const int indent = static_cast<int>(widest - grid[r].size()) * kColumnSpacing / 2;
    for (size_t c = 0; c < grid[r].size(); ++c) {
      if (grid[r][c] == '.') continue;
      ShelfSpec shelf;
      shelf.posX = indent + static_cast<int>(c) * kColumnSpacing;
      // posY grows upwards: in a grid of three rows the top one gets 8 and the bottom one 0.
      shelf.posY = static_cast<int>(grid.size() - 1 - r) * kRowSpacing;
      shelf.kind = KindFromLetter(grid[r][c], where + ".grid");
      if (grid[r][c] == 'D') shelf.move = ContainerMoveType::Drop;
      shelves.push_back(shelf);
    }
  }
  // A mover gives its movement to a whole row, counted from 0 at the top. It is applied after the
  // grid, so it replaces the Drop of a 'D' shelf in that row, and a later mover for the same row
  // wins.
  for (const Json& mover : entry.value("movers", Json::array())) {
    const int row = engine::JsonTo<int>(mover.at("row"));
    const ContainerMoveType move = MoveFromName(mover.at("move").get<std::string>(), where + ".movers");
    const float speed = engine::JsonTo<float>(mover.at("speed"));
    // The row is found by comparing heights, so this formula has to stay the same as the one that
    // placed the shelves.
    const int posY = static_cast<int>(grid.size() - 1 - row) * kRowSpacing;
    for (ShelfSpec& shelf : shelves) {
      if (shelf.posY == posY) {
        shelf.move = move;
        shelf.speed = speed;
      }
    }
  }
  return shelves;
}

// An entry must have name, grid, kinds, merges and seed. The other members fall back to defaults,
// and the literal ones repeat those in GeneratorParams, so a default changed there must be changed
// here too.
PlannedLevel ReadLevel(const Json& entry, const std::string& where, double trackPace) {
  PlannedLevel level;
  level.name = engine::JsonTo<int>(entry.at("name"));
  GeneratorParams& p = level.params;
  p.name = static_cast<uint64_t>(level.name);
  p.trackPace = trackPace;
  p.shelves = ReadShelves(entry, where);
  p.goodsKinds = engine::JsonTo<int>(entry.at("kinds"));
  p.triples = engine::JsonTo<int>(entry.at("merges"));
  p.shuffles = engine::JsonMemberOr(entry, "shuffles", 0);
  p.hideChance = engine::JsonMemberOr(entry, "hide", 0.5);
  p.maxLayers = engine::JsonMemberOr(entry, "maxLayers", 4);
  p.locks = engine::JsonMemberOr(entry, "locks", 0);
  // Without its own pace a level is timed at its track's pace, not at the default in
  // GeneratorParams.
  p.secondsPerMove = engine::JsonMemberOr(entry, "pace", trackPace);
  p.minTime = engine::JsonMemberOr(entry, "minTime", 30);
  p.minLoss = engine::JsonMemberOr(entry, "minLoss", 0.0);
  p.maxLoss = engine::JsonMemberOr(entry, "maxLoss", 1.0);
  p.targetLoss = engine::JsonMemberOr(entry, "loss", -1.0);
  p.minSpaceShare = engine::JsonMemberOr(entry, "minSpace", 0.0);
  p.minFrontFill = engine::JsonMemberOr(entry, "minFill", 0.0);
  p.freeSlots = engine::JsonMemberOr(entry, "freeSlots", 0);
  p.fullLayers = engine::JsonMemberOr(entry, "fullLayers", false);
  p.minClockUse = engine::JsonMemberOr(entry, "minClockUse", p.minClockUse);
  p.seed = engine::JsonTo<uint64_t>(entry.at("seed"));
  p.attempts = engine::JsonMemberOr(entry, "attempts", p.attempts);
  p.maxProofPositions = engine::JsonMemberOr(entry, "maxProof", p.maxProofPositions);
  level.difficulty = engine::JsonMemberOr(entry, "boss", 0);
  level.remark = entry.value("remark", std::string());
  level.levelGroupId = engine::JsonMemberOr(entry, "group", 0);
  // A pair of type and condition. The key is tested first because operator[] on a const JSON
  // object must not be given a missing key.
  if (entry.contains("unlock")) {
    level.unlockType = engine::JsonTo<int>(entry["unlock"].at(0));
    level.unlockConditions = engine::JsonTo<int>(entry["unlock"].at(1));
  }
  if (entry.contains("open")) {
    level.openType = engine::JsonTo<int>(entry["open"].at(0));
    level.openCondition = engine::JsonTo<int>(entry["open"].at(1));
  }
  level.rewards = entry.value("rewards", std::string());
  return level;
}

std::vector<PlannedLevel> ReadTrack(const Json& root, const char* track, double pace) {
  std::vector<PlannedLevel> levels;
  const Json& entries = root.at(track);
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string where = std::string(track) + "[" + std::to_string(i) + "]";
    try {
      levels.push_back(ReadLevel(entries[i], where, pace));
    } catch (const Json::exception& e) {
      throw std::runtime_error(where + ": " + e.what());
    }
  }
  return levels;
}

}  // namespace

LevelPlan LevelPlan::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  const Json root = engine::ParseJson(text.str(), &error);
  if (root.is_discarded()) throw std::runtime_error(path + ": " + error);
  // A braced list is evaluated from left to right, so a fault in the campaign is reported before
  // one in the later tracks.
  return {ReadTrack(root, "campaign", PlayerPace::kCampaign), ReadTrack(root, "hard", PlayerPace::kHard),
          ReadTrack(root, "superhard", PlayerPace::kSuperHard)};
}

}  // namespace game
