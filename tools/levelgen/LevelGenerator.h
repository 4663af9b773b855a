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
  // The level's time: at least the slowest lock placement's solution played at this pace (never
  // below the track's pace that the checker proves with) plus a margin, and the planner's win over
  // at most the fair share of the clock; within that, the clock that brings the casual losses
  // nearest their target. Rounded up to 5 s.
  double secondsPerMove = 3.0;
  double trackPace = PlayerPace::kCampaign;
  int minTime = 30;
  double minLoss = 0.0;  // wanted share of casual plays lost, for time or space
  double maxLoss = 1.0;
  double targetLoss = -1;       // the share aimed at inside the band; below 0: the band's middle
  double minSpaceShare = 0.0;   // least share of the casual losses that should be for space
  double minFrontFill = 0.0;    // least share of the front slots filled at the start
  bool fullLayers = false;      // goods behind the front stand in full layers only (a merge refills it)
  int freeSlots = 0;            // front slots left free at the start, as near as the builds come; 0: any
  double minClockUse = 0.5;     // the most generous clock: the planner's win uses at least this share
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
  // The clocks the level may have: the least fair to the planner and its proof, the most generous
  // its plan allows (the casual plays are recorded up to it).
  int leastTime = 0, mostTime = 0;
  bool outsideBand = false;  // the casual losses (or their space share) miss the plan
};

class LevelGenerator {
 public:
  // None, with a reason, when no attempt gives a level that is solvable for every lock placement
  // and won by the planning player. A level outside its loss band is still returned, with outsideBand set.
  static std::optional<GeneratedLevel> Generate(const GeneratorParams& params, std::string& error);
  // A shipped layout measured as Generate measures its own: the players' plays, and the clocks it may
  // have (never excluding its own). None, with a reason, when it is not solvable or the planner loses it.
  static std::optional<GeneratedLevel> Measure(const GeneratorParams& params, const LevelConfig& config,
                                               float orthographicSize, std::string& error);
  static constexpr int kTimeMargin = 10;  // seconds on top of the slowest solution
  // Gives the level another clock within its least and most, its casual shares measured anew.
  static void SetTime(GeneratedLevel& level, int seconds);
};

}  // namespace game
