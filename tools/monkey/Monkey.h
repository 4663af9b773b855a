#pragma once
// Plays random and state-driven games of the real "GamePlay" scene, headless, over the shipped
// levels and both challenge tracks, starting now and then at home: drags between shelves, restarts
// right after a set lands, stray touches, presses of every button on screen and wall-clock jumps
// both ways. Some episodes run at the longest frame time, so their clock runs out and the revive
// offer and the level-failed dialog come up. After every frame it checks the rules that must always hold and
// reports each broken one with the frame, the level and the seed; among them, that every text on
// screen comes from a term, in the chosen language.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Random.h"

namespace engine {
class Engine;
class ManualWallClock;
}  // namespace engine

namespace game {
class BaseContainer;
class GoodsSortLevel;
}  // namespace game

namespace monkey {

struct MonkeyOptions {
  std::filesystem::path assets;
  uint64_t seed = 1;
  int64_t frames = 200'000;
  int minEpisodeFrames = 600;  // one level is played this long at least, then until it ends
  int maxEpisodeFrames = 4'000;
  std::string language;  // of the texts; empty: the source language
};

struct MonkeyReport {
  int64_t frames = 0;
  int episodes = 0;
  int passed = 0, failed = 0;
  int drags = 0, presses = 0, strayTouches = 0, clockJumps = 0;
  int hardEpisodes = 0, superHardEpisodes = 0, slowEpisodes = 0, restartsAfterMerges = 0;
  int solverChecks = 0;
  std::set<std::string> panels, pressed;  // every dialog seen open, every button pressed
  std::vector<std::string> violations;
};

class Monkey {
 public:
  explicit Monkey(MonkeyOptions options);
  MonkeyReport Run();

 private:
  struct PendingTouch {
    int64_t frame;
    int phase;  // 0 down, 1 move, 2 up
    engine::Vec2 world;
  };
  void StartEpisode(engine::Engine& engine, engine::ManualWallClock& clock);
  void Act(engine::Engine& engine, engine::ManualWallClock& clock, int64_t frame);
  void Drag(int64_t frame);
  void FeedTouches(engine::Engine& engine, int64_t frame);
  void Check(engine::Engine& engine, int64_t frame);
  void CheckWinnable(int64_t frame);
  void Violation(int64_t frame, const std::string& what);

  MonkeyOptions _options;
  MonkeyReport _report;
  engine::Random _random;
  int _level = 1;
  int _levelCount = 1;
  double _dt = 1.0 / 60;  // this episode's frame time
  std::vector<PendingTouch> _touches;
  std::optional<int64_t> _restartAt;  // a restart planned for a moment after a set lands
  std::string _lastAction;            // named in violations
  bool _movedSinceDeal = false;       // a drag since the board was dealt: a player's moves may lose it
  // What the last settled frame saw: goods per kind, and the live containers by layout index with
  // whether each may leave the board (collectable shelves do).
  engine::NodeHandle _board;
  std::map<int, int> _goods;
  std::map<int, bool> _collectable;
  std::set<engine::NodeHandle> _containers;
  std::set<std::string> _untermed;  // texts without a term already reported
};

}  // namespace monkey
