#pragma once
// The board of one level: builds itself from a layout, keeps its containers and items, pays
// merges with stars and combos, runs the countdown and decides the end of the level.
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "board/BoardGoods.h"
#include "board/BoardTypes.h"
#include "board/LevelConfig.h"
#include "board/PlayFlow.h"
#include "content/BoosterType.h"
#include "content/LevelConfigDesign.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Random.h"

namespace game {

class BaseContainer;
class BoardScreen;
class ContainerLayer;
class ContainerLock;
class Item;

class GoodsSortLevel : public engine::Behaviour {
 public:
  void Awake() override;
  void Update(float dt) override;

  // layout: a record to play instead of "Levels/{name}" (the test-board hook).
  void InitLevel(LevelType levelType, int level, const GoodsSortLevelBean& levelBean,
                 std::optional<LevelConfig> layout = std::nullopt);
  BaseContainer* GetContainerByIndex(int index) const;
  // The live container whose layout index is `index`, also after others were collected.
  BaseContainer* GetContainerByLayoutIndex(int index) const;

  void StartGame();
  void EndGame(bool isLevelPassed, LevelFailReason levelFailReason = LevelFailReason::None);
  void DoRevive(LevelFailReason levelFailReason);
  void ResumeGame() { _levelStatus = GoodsSortLevelStatus::Normal; }
  void StopCountdown();
  // Freezes the countdown for TIME_FREEZE_DURATION + 1 ticks of normal play; false when frozen.
  bool StartTimeFreeze();

  // The board functions (GoodsSortLevelFunctions.cpp). Each is dropped without an answer unless
  // the board is Normal and the play flow Idle or Playing; otherwise the callback says at once
  // whether the function acts (its shower then runs, the board InFunction until it ends).
  using FunctionCallback = std::function<void(bool)>;
  void DoSmash(FunctionCallback callback);
  void DoMagicStick(FunctionCallback callback);
  void DoTimeFreeze(FunctionCallback callback);
  // Refused (false) while anything is in flight (IsAnythingInFlight).
  void DoRefresh(FunctionCallback callback);
  // Undoes the last drag when CanRecall; the callback as above.
  void DoRecall(FunctionCallback callback);
  // Board Normal, play idle or running, and no function or booster still staging its effect: the
  // first touch of a level sets the board Normal while a shower may still run, and a second
  // request then would take goods already on their way out.
  bool CanUseFunction() const;
  // A function's shower still runs: its goods are on their way, and no drag may take goods until
  // it ends.
  bool IsFunctionRunning() const { return _isFunctionRunning; }

  // The level-start boosters (GoodsSortLevelBoosters.cpp). CheckAndActiveBoosters runs every
  // booster the play flow hands over, at once; each chosen one is spent (unless a video granted
  // it) whatever its effect reported. The board is InBooster while any booster shower runs.
  void CheckAndActiveBoosters();
  void ActiveBooster(BoosterType type);
  void FinishBooster(BoosterType type);
  // Unlike the functions these ask nothing of the board's or the flow's status.
  void DoBoosterRemoveItems(FunctionCallback callback = {});
  void DoBoosterAddTime(FunctionCallback callback = {});
  void DoBoosterDoubleStar(FunctionCallback callback = {});
  const std::vector<BoosterType>& InBoosterList() const { return _inBoosterList; }
  bool IsDoubleStarBooster() const { return _isDoubleStarBooster; }
  // Whether a revive after lack of space would clear goods (and so make room).
  bool CanReviveMakeRoom() const { return !RemovalCandidates(true).empty(); }
  // Every live Normal or Move shelf whose front layer can merge merges it.
  void CheckAllContainerStatus();
  std::vector<ValidTripleItemsInfo> GetValidItemsInfos() const {
    return BoardGoods::GetValidItemsInfos(_idleContainerList);
  }
  std::vector<ValidTripleItemsInfo> GetCanMergeValidTripleItemsInfosOrderByLayer(bool isAllFirstLayer = false,
                                                                                 bool isNeedThree = false) const {
    return BoardGoods::GetCanMergeValidTripleItemsInfosOrderByLayer(_idleContainerList, isAllFirstLayer, isNeedThree);
  }
  std::vector<Item*> GetNormalAndMoveContainerAllItems(bool isIncludeLock = false) const {
    return BoardGoods::GetNormalAndMoveContainerAllItems(_idleContainerList, isIncludeLock);
  }

  // The last drop, kept so that it can be undone while nothing else has changed its shelves.
  void RecordDrag(Item* item, ContainerLayer* fromLayer, int fromSlot);
  // No drop to undo any more, and why (a drop that emptied its front layer, so that the layers
  // behind moved forward, is never kept).
  void ForgetDrag(RecallBlock why) {
    _lastDrag.reset();
    _noDragReason = why;
  }
  void NoteMerge() { ++_mergeCount; }
  bool CanRecall() const { return WhyNoRecall() == RecallBlock::None; }
  // Why the last drop cannot be undone now (None: it can).
  RecallBlock WhyNoRecall() const;

  void FinishMergeItems(Item* centerItem, engine::Vec3 initWorldPosition);
  // The end check: an empty board is won at once; lack of space is judged only when nothing is in
  // flight (a check asked for meanwhile runs once everything has settled). After the first end
  // report the board reports nothing more until a revive.
  void CheckLevelStatus();
  // Goods moving into a slot, or a merge still waiting for its refill. The goods are read where
  // they are owned, in the layers of the live containers.
  bool IsAnythingInFlight() const;
  void CollectContainer(BaseContainer* container);
  // Every live container above the point in its column falls, the highest first.
  void CheckContainerPositions(Point point);
  // Row and column movers travel by the frame time and wrap round behind their line.
  void MoveHorizontalMoveContainers(float dt);
  void MoveVerticalMoveContainers(float dt);
  // After every accepted drop: a running level guide moves on.
  void CheckGuide();
  void UnContainerLockChainConnect();
  void UnlockContainer(ContainerLock* lock);
  void UnContainerAllLockChainConnect(ContainerLock* lock);
  void UnlockContainerByVideo(BaseContainer* container);

  bool IsNormalStatus() const { return _levelStatus == GoodsSortLevelStatus::Normal; }
  bool IsCanSelectScrew() const { return IsNormalStatus(); }
  void UpdateStatus(GoodsSortLevelStatus status) { _levelStatus = status; }
  bool IsOpenCombo() const { return true; }
  virtual void CheckAlertReminderStatus() = 0;
  LevelType LevelTypeInPlay() const { return _levelType; }
  // Half the view height the level was designed for; the board is laid out against it.
  float DesignOrthographicSize() const;
  // Plays the chosen start boosters once no dialog covers the board (the flow asks right after
  // the start's dialogs were requested; the board asks again every frame).
  void StartBoostersWhenSeen();
  // The layout the board was built from (goods ids as placed); none for a level without one.
  const std::optional<LevelConfig>& Layout() const { return _layout; }
  bool IsBossLevel() const { return _levelConfigDesign && _levelConfigDesign->Difficulty > 0; }

  int Countdown() const { return _countdown; }
  int TotalTime() const { return _totalTime; }
  int StarCount() const { return _starCount; }
  int ShowStarCount() const { return _showStarCount; }
  int ComboCount() const { return _comboCount; }
  float ComboCountdown() const { return _comboCountdown; }
  float TotalComboCountdown() const { return _totalComboCountdown; }
  bool IsTimeFreeze() const { return _isTimeFreeze; }
  bool IsSupportCollectAndMoveContainer() const { return _isSupportCollectAndMoveContainer; }
  const std::vector<BaseContainer*>& IdleContainerList() const { return _idleContainerList; }
  const std::vector<ContainerLock*>& IdleContainerLockList() const { return _idleContainerLockList; }
  const std::map<int, std::vector<BaseContainer*>>& IdleMoveContainersByRow() const { return _idleMoveContainersByRow; }
  const std::map<int, std::vector<BaseContainer*>>& IdleMoveContainersByColumn() const {
    return _idleMoveContainersByColumn;
  }
  BaseContainer* GetContainerByPoint(Point point) const;
  // The board a container, layer or item of the board stands on (its nearest ancestor), also
  // while that board is being discarded; nullptr for none.
  static GoodsSortLevel* Of(const engine::Component& part);
  // Stops every routine and tween of the board's subtree at once, and cuts the board off from the
  // play flow and the screen: a board that is left (a restart, the next level) does and reports
  // nothing more, not even in the frame it is left (a star of it still landing included).
  void Discard();
  GoodsSortLevelStatus LevelStatus() const { return _levelStatus; }
  const std::optional<GoodsSortLevelBean>& LevelBean() const { return _levelBean; }
  engine::Node* ContainerParent() const { return _containerParent; }
  engine::Node* CollectItemParent() const { return _collectItemParent; }

  // The goods ids of a layout, replaced by goods drawn from the shuffled id pool: equal ids stay
  // equal, different ids stay different. False when the pool is too small (the layout is kept).
  static bool RemapItemIds(LevelConfig& config, std::vector<int> pool, engine::Random& random);
  // Layout ids kept as written that the goods table does not know are logged (they draw nothing).
  static void WarnUnknownItemIds(const LevelConfig& config, const std::vector<int>& pool);

 protected:
  virtual void StartInitLevel() {}
  virtual void FinishInitLevel() {}
  PlayFlow* Flow() const;
  BoardScreen* Screen() const;

  int _countdown = 0;
  int _totalTime = 0;
  bool _isTimeFreeze = false;
  GoodsSortLevelStatus _levelStatus = GoodsSortLevelStatus::Normal;

 private:
  enum class Axis { Row, Column };
  void MoveLines(const std::map<int, std::vector<BaseContainer*>>& lines, Axis axis, float dt);
  engine::Rect MeasureBoard() const;
  // Fits the camera to the flow's play area when the board or the area changed.
  void FitCameraToPlayArea();
  void AddIdleContainer(BaseContainer* container);
  void RemoveIdleContainer(BaseContainer* container);
  void CollectCoinOrStar(engine::Vec3 uiPosition);
  void AddCombo();
  void ResetComboStatus();
  void UpdateComboDecay(float dt);
  engine::Routine CountdownIE();
  // Starts a function: InFunction, running until its shower ends, the last drag forgotten.
  void BeginFunction();
  void EndFunction() {
    _levelStatus = GoodsSortLevelStatus::Normal;
    _isFunctionRunning = false;
  }
  static std::vector<std::vector<engine::NodeHandle>> HandlesOf(const std::vector<ValidTripleItemsInfo>& sets);
  // Each set is merged out of its layers and pays once, as one merge.
  void MergeOutSets(const std::vector<std::vector<engine::NodeHandle>>& sets);
  // The kinds item removal takes: up to four all-front sets. The revive, which must make room,
  // falls back to sets standing partly behind, the front-most first.
  std::vector<ValidTripleItemsInfo> RemovalCandidates(bool isRevive) const;
  // Item removal on those kinds: false when there are none.
  bool RemoveItems(const std::vector<ValidTripleItemsInfo>& kinds);

  struct LastDrag {
    engine::NodeHandle item;
    engine::NodeHandle fromLayer;
    int fromSlot = 0;
    int fromLayerCount = 0;  // goods left in the source layer right after the drag
    engine::NodeHandle toLayer;
    int toSlot = 0;
    int mergeCount = 0;
  };
  std::optional<LastDrag> _lastDrag;
  RecallBlock _noDragReason = RecallBlock::NothingToUndo;  // while there is no last drop
  int _mergeCount = 0;

  LevelType _levelType = LevelType::Normal;
  int _level = 1;
  std::optional<GoodsSortLevelBean> _levelBean;
  std::optional<LevelConfigDesign> _levelConfigDesign;
  std::optional<LevelConfig> _layout;
  bool _isSupportCollectAndMoveContainer = false;
  bool _isBoosterStartPending = false;
  std::optional<engine::Rect> _boardBounds;  // world, as laid out
  std::optional<engine::Rect> _fittedArea;   // the screen area the camera was last fitted to
  std::vector<BaseContainer*> _idleContainerList;
  std::map<Point, BaseContainer*> _idleContainerDictByPoint;
  std::map<int, RowLeftRightInfo> _rowLeftRightInfoDict;
  std::map<int, std::vector<BaseContainer*>> _idleMoveContainersByRow;
  std::map<int, std::vector<BaseContainer*>> _idleMoveContainersByColumn;
  std::vector<ContainerLock*> _idleContainerLockList;

  engine::RoutineHandle _countdownRoutine;
  int _comboCount = 0;
  float _comboCountdown = 27;
  float _totalComboCountdown = 27;
  int _starCount = 0;
  int _showStarCount = 0;
  bool _isDoubleStarBooster = false;
  std::vector<BoosterType> _inBoosterList;
  bool _isFunctionRunning = false;
  bool _isLevelCheckPending = false;
  bool _isLevelEnded = false;
  bool _isDiscarded = false;
  float _timeFreezeCountdown = 10;

  engine::Node* _containerParent = nullptr;
  engine::Node* _collectItemParent = nullptr;
};

}  // namespace game
