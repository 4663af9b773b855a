#pragma once
// Turns level numbers into level beans and builds the board of a level.
#include <optional>
#include <vector>

#include "board/BoardTypes.h"
#include "board/LevelConfig.h"
#include "engine/Singleton.h"

namespace game {

class BoardScreen;
class GoodsSortLevel;
class PlayFlow;
class ShuffleJudge;

class GameLevelManager : public engine::SceneSingleton<GameLevelManager, false> {
 public:
  void InitData();
  std::optional<LevelBean> GetLevelData(LevelType levelType, int level);
  bool IsBossLevel(LevelType levelType, int level);
  // The level a track's number plays: a challenge number beyond its table wraps round to the row
  // it plays, which is the level it is recorded and paid under. Campaign numbers stay as they are.
  static int PlayedLevel(LevelType levelType, int level);

  // Destroys the current board and builds the one of the level; nullptr when there is no bean.
  GoodsSortLevel* CreateLevel(LevelType levelType, int level);
  void Reset();

  // The test-board hook: while set, CreateLevel plays this layout as a Normal level named `name`.
  void SetTestLayout(std::optional<LevelConfig> layout, std::string name = "Test");

  GoodsSortLevel* CurrentLevelModel() const;
  const std::optional<LevelBean>& CurrentLevelBean() const { return currentBean_; }

  // The play flow and the in-game screen the board reports to (the scene that owns them sets them).
  void SetPlayFlow(PlayFlow* flow) { playFlow_ = flow; }
  void SetBoardScreen(BoardScreen* screen) { boardScreen_ = screen; }
  PlayFlow* GetPlayFlow() const { return playFlow_; }
  BoardScreen* GetBoardScreen() const { return boardScreen_; }
  // Who picks a refresh's deal; without one a refresh makes its first deal.
  void SetShuffleJudge(ShuffleJudge* judge) { shuffleJudge_ = judge; }
  ShuffleJudge* GetShuffleJudge() const { return shuffleJudge_; }

  const std::vector<LevelBean>& NormalLevelList() const { return normalLevels_; }

 private:
  bool initialised_ = false;
  std::vector<LevelBean> normalLevels_;
  std::optional<LevelBean> currentBean_;
  engine::NodeHandle currentLevel_;
  std::optional<LevelConfig> testLayout_;
  std::string testLayoutName_;
  PlayFlow* playFlow_ = nullptr;
  BoardScreen* boardScreen_ = nullptr;
  ShuffleJudge* shuffleJudge_ = nullptr;
};

}  // namespace game
