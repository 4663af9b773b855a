#pragma once
// The hand-over between the scenes: the home screen writes the level to play, its track and the
// boosters chosen for it; the game scene reads them when it starts. One record per engine, made on
// first access and destroyed with the engine.
#include <optional>
#include <string>
#include <vector>

#include "board/BoardTypes.h"
#include "board/LevelConfig.h"
#include "content/BoosterType.h"
#include "engine/Service.h"

namespace game {

class GlobalData : public engine::Service<GlobalData> {
 public:
  // Back to the start values (tests, and a fresh session in the same process).
  static void Reset() { Instance() = GlobalData(); }

  int GetCurrentLevel() const { return _currentLevel; }
  void SetCurrentLevel(int level) { _currentLevel = level; }
  LevelType GetCurrentLevelType() const { return _currentLevelType; }
  void SetCurrentLevelType(LevelType type) { _currentLevelType = type; }
  const std::vector<BoosterType>& GetStartBoosterTypes() const { return _startBoosterTypes; }
  void SetStartBoosterTypes(std::vector<BoosterType> types) { _startBoosterTypes = std::move(types); }
  bool GetIsBoosterByVideo() const { return _isBoosterByVideo; }
  void SetIsBoosterByVideo(bool byVideo) { _isBoosterByVideo = byVideo; }

  // The development hook: while set, the game scene plays this board instead of the catalogue's.
  bool GetIsTestLevel() const { return _testLevel.has_value(); }
  const std::optional<LevelConfig>& GetTestLevel() const { return _testLevel; }
  const std::string& GetTestLevelName() const { return _testLevelName; }
  void SetTestLevel(std::optional<LevelConfig> level, std::string name = "Test") {
    _testLevel = std::move(level);
    _testLevelName = std::move(name);
  }

  // A campaign level chosen for this session (the command line's --level) in place of the saved
  // one; a pass moves it on to the next level.
  const std::optional<int>& GetLevelOverride() const { return _levelOverride; }
  void SetLevelOverride(std::optional<int> level) { _levelOverride = level; }

 private:
  int _currentLevel = 1;
  LevelType _currentLevelType = LevelType::Normal;
  std::vector<BoosterType> _startBoosterTypes;
  bool _isBoosterByVideo = false;
  std::optional<LevelConfig> _testLevel;
  std::string _testLevelName = "Test";
  std::optional<int> _levelOverride;
};

}  // namespace game
