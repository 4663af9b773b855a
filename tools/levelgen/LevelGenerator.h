#pragma once
// Builds layouts that are solvable by construction: it plays a level backwards from the empty
// board (undoing merges and moves), so the moves it undid, replayed forwards, win the level. The
// result is replayed under the real rules and proved for every lock placement before it is kept.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/LevelConfig.h"
#include "tools/levelcheck/LevelAnalysis.h"

namespace game {

struct ShelfSpec {
  int posX = 0;
  int posY = 0;
  ContainerType kind = ContainerType::Normal;
  ContainerMoveType move = ContainerMoveType::None;
  float speed = 0;
};

struct GeneratorParams {
  std::vector<ShelfSpec> shelves;
  int goodsKinds = 1;
  // The goods pool in table order: the board's goods take its ids in the order the board meets
  // them, so a track's first level, played with its layout's own ids, shows real goods. Empty: 1, 2, 3...
  std::vector<int> goodsIds;
  int triples = 1;          // merges the level needs; every kind gets at least one
  int shuffles = 0;         // extra moves undone between merges: they scatter goods over the shelves
  double hideChance = 0.5;  // how often an undone move buries goods under the shelf's front layer
  int maxLayers = 4;        // layout layers per shelf at most
  int locks = 0;
  // The level's time: the slowest lock placement's solution played at this pace (never below the
  // track's pace that the checker proves with), plus a margin, rounded up to 5 s.
  double secondsPerMove = 3.0;
  double trackPace = PlayerPace::kCampaign;
  int minTime = 30;
  double minStuck = 0.0;  // wanted share of casual play-throughs that get stuck
  double maxStuck = 1.0;
  // Wanted difficulty score; among the attempts inside the stuck band the closest is kept (0: the first).
  double targetDifficulty = 0;
  int64_t maxProofPositions = 20'000;  // keeps the checker's proof of the level quick
  uint64_t name = 1;                   // the layout name: it seeds the measurement, as in the checker
  uint64_t seed = 1;
  int attempts = 150;
};

struct GeneratedLevel {
  LevelConfig config;
  LevelAnalysis analysis;
  float orthographicSize = 0;
  int attempt = 0;  // which attempt of the seed's sequence was kept
  bool outsideBand = false;
};

class LevelGenerator {
 public:
  // None, with a reason, when no attempt gives a level that is solvable for every lock placement.
  // A level outside its stuck band is still returned, with outsideBand set.
  static std::optional<GeneratedLevel> Generate(const GeneratorParams& params, std::string& error);
  static constexpr int kTimeMargin = 10;  // seconds on top of the slowest solution
};

}  // namespace game
