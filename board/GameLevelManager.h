#pragma once
// Turns level numbers into level beans and builds the board of a level.
#include <optional>
#include <vector>

#include "board/BoardScreen.h"
#include "board/BoardTypes.h"
#include "board/LevelConfig.h"
#include "board/PlayFlow.h"
#include "board/ShuffleJudge.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"

namespace game {

class GoodsSortLevel;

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
  const std::optional<LevelBean>& CurrentLevelBean() const { return _currentBean; }

  // The play flow and the in-game screen the board reports to (the scene that owns them sets them).
  // The play flow and the in-game screen are components of the layers above, found while they live.
  void SetPlayFlow(PlayFlow* flow) { _playFlow = flow; }
  void SetBoardScreen(BoardScreen* screen) { _boardScreen = screen; }
  PlayFlow* GetPlayFlow() const { return _playFlow.Get(); }
  BoardScreen* GetBoardScreen() const { return _boardScreen.Get(); }
  // Who picks a refresh's deal (a component of the play flow); without one a refresh makes its
  // first deal.
  void SetShuffleJudge(ShuffleJudge* judge) { _shuffleJudge = judge; }
  ShuffleJudge* GetShuffleJudge() const { return _shuffleJudge.Get(); }

  const std::vector<LevelBean>& NormalLevelList() const { return _normalLevels; }

 private:
  bool _initialised = false;
  std::vector<LevelBean> _normalLevels;
  std::optional<LevelBean> _currentBean;
  engine::NodeHandle _currentLevel;
  std::optional<LevelConfig> _testLayout;
  std::string _testLayoutName;
  engine::Ref<PlayFlow> _playFlow;
  engine::Ref<BoardScreen> _boardScreen;
  engine::Ref<ShuffleJudge> _shuffleJudge;
};

}  // namespace game
