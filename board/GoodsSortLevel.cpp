/*
 * Builds the board of a level from its layout and runs it until it is won or lost. InitLevel loads
 * and places the containers, measures them and fits the camera; from then on Update moves the
 * shelf lines and lets the combo run down, while a separate routine ticks the clock once a second.
 * A finished merge comes in through FinishMergeItems, which pays stars, raises the combo, loosens
 * a lock and asks CheckLevelStatus whether the level is over. Time running out and a decided check
 * both end in EndGame. Flow() and Screen() turn null once the board is discarded, so their results
 * are checked before use.
 */
#include "board/GoodsSortLevel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "board/BaseContainer.h"
#include "board/BoardScreen.h"
#include "board/CameraManager.h"
#include "board/ContainerLayer.h"
#include "board/ContainerLock.h"
#include "board/EffectManager.h"
#include "board/GameConfigs.h"
#include "board/GameLevelManager.h"
#include "board/GamePrefabs.h"
#include "board/Item.h"
#include "common/AudioClips.h"
#include "common/AudioManager.h"
#include "common/GameAudioClips.h"
#include "content/ConfigManager.h"
#include "content/LevelManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tween.h"

namespace game {

using engine::Vec3;

namespace {
// A layout gives grid columns and rows; these two factors turn them into world units, for placing
// containers as well as for the gaps between movers.
constexpr float kUnitX = GameConfigs::EACH_CONTAINER_HORIZONAL_UNIT_DISTANCE;
constexpr float kUnitY = GameConfigs::EACH_CONTAINER_VERTICAL_UNIT_DISTANCE;
constexpr float kDefaultOrthographicSize = 10;
constexpr float kDesignAspect = 9.0f / 16.0f;  // the phone screen levels are designed on
constexpr float kBoardMargin = 0.1f;           // world units kept free around the board
}  // namespace

// Looks up the two parent nodes by name and creates whichever is missing, so InitLevel has a
// parent to put the containers under.
void GoodsSortLevel::Awake() {
  _containerParent = GetNode().Find("ContainerParent");
  _collectItemParent = GetNode().Find("CollectItemParent");
  if (_containerParent == nullptr) _containerParent = GetEngine().world.CreateNode("ContainerParent", &GetNode());
  if (_collectItemParent == nullptr) _collectItemParent = GetEngine().world.CreateNode("CollectItemParent", &GetNode());
}

// The null after Discard is what cuts the board off: a late callback or routine finds no flow to
// report to. Callers have to test the result.
PlayFlow* GoodsSortLevel::Flow() const { return _isDiscarded ? nullptr : GameLevelManager::Instance()->GetPlayFlow(); }
BoardScreen* GoodsSortLevel::Screen() const {
  return _isDiscarded ? nullptr : GameLevelManager::Instance()->GetBoardScreen();
}

// Works in two passes so that a failure changes nothing: the first gives each new id the next
// entry of the shuffled pool, the second writes the ids back. Ids 5, 5, 8 with a shuffled pool of
// 31, 12 become 31, 31, 12. Id 0 is passed over and stays 0. The pool is taken by value because it
// is shuffled here.
bool GoodsSortLevel::RemapItemIds(LevelConfig& config, std::vector<int> pool, engine::Random& random) {
  random.Shuffle(pool);
  std::map<int, int> mapped;
  size_t next = 0;
  for (const ContainerInfo& container : config.containers)
    for (const ItemsInLayer& layer : container.itemsInLayer)
      for (int id : layer.items)
        if (id != 0 && !mapped.contains(id)) {
          // Reached with more different ids than pool entries. Nothing has been written to the
          // config yet, so the caller can go on with the layout as it was.
          if (next >= pool.size()) {
            engine::LogError("Layout needs more than the {} goods of the id pool; its own ids are kept", pool.size());
            return false;
          }
          mapped[id] = pool[next++];
        }
  for (ContainerInfo& container : config.containers)
    for (ItemsInLayer& layer : container.itemsInLayer)
      for (int& id : layer.items)
        if (id != 0) id = mapped[id];
  return true;
}

void GoodsSortLevel::WarnUnknownItemIds(const LevelConfig& config, const std::vector<int>& pool) {
  // Without a table to compare with, every id would count as unknown, so nothing is reported.
  if (pool.empty()) return;
  // A set, so an id used on many shelves is named once in the log.
  std::set<int> unknown;
  for (const ContainerInfo& container : config.containers)
    for (const ItemsInLayer& layer : container.itemsInLayer)
      for (int id : layer.items)
        if (id != 0 && std::find(pool.begin(), pool.end(), id) == pool.end()) unknown.insert(id);
  if (!unknown.empty())
    engine::LogWarn("Layout goods ids {} are not in the goods table; they show no picture", fmt::join(unknown, ", "));
}

// The order of the steps matters: camera first, then containers, then the board's own position,
// then whatever reads world positions (bearings, board bounds, camera fit). The status is
// Initializing throughout, which keeps the board from counting as Normal until it is complete.
void GoodsSortLevel::InitLevel(LevelType levelType, int level, const GoodsSortLevelBean& levelBean,
                               std::optional<LevelConfig> layout) {
  engine::Engine& engine = GetEngine();
  _levelBean = levelBean;
  _levelType = levelType;
  _level = level;
  if (const LevelConfigDesign* row = LevelManager::Instance()->GetLevelConfigDesignByLevelName(levelBean.LevelName()))
    _levelConfigDesign = *row;
  // The size feeds the camera and the board's measurements, so a zero, negative, infinite or NaN
  // value is replaced in the board's own copy of the row before anything reads it.
  if (_levelConfigDesign &&
      !(std::isfinite(_levelConfigDesign->OrthographicSize) && _levelConfigDesign->OrthographicSize > 0)) {
    engine::LogError("Level {}: OrthographicSize {} is not a positive number; using {}", levelBean.LevelName(),
                     _levelConfigDesign->OrthographicSize, kDefaultOrthographicSize);
    _levelConfigDesign->OrthographicSize = kDefaultOrthographicSize;
  }
  // A layout handed in by the caller wins over the stored one. If the text is absent or does not
  // parse, layout stays empty and the level goes on without containers, its cause logged.
  if (!layout) {
    const std::string path = "Levels/" + levelBean.LevelName();
    if (auto text = engine.resources.LoadText(path)) {
      LevelConfigParse parsed = ParseLevelConfig(*text);
      if (parsed.config)
        layout = std::move(parsed.config);
      else
        engine::LogError("Layout {}: {}", path, parsed.error);
    } else {
      engine::LogWarn("No layout {}", path);
    }
  }
  _levelStatus = GoodsSortLevelStatus::Initializing;
  _isLevelEnded = _isLevelCheckPending = false;

  // The board is laid out against the level's own camera; the camera then fits it to the screen.
  CameraManager::Instance()->ResetMainCamera(DesignOrthographicSize());
  _boardBounds.reset();
  // Forgetting the last fitted area forces a new fit; otherwise FitCameraToPlayArea would see the
  // same screen area and skip the new board.
  _fittedArea.reset();
  _layout.reset();
  // Hook for derived classes, called before any container of this layout exists; FinishInitLevel
  // is its counterpart once the board stands.
  StartInitLevel();

  if (layout) {
    _totalTime = _countdown = layout->time;
    const std::vector<int>& pool = ConfigManager::Instance()->NewItemIds();
    // Levels below 2 keep the ids written in the layout. From level 2 on they are remapped, and
    // the check for unknown ids runs just when that failed, since remapped ids come from the pool
    // itself.
    if (level < 2 || !RemapItemIds(*layout, pool, engine.random)) WarnUnknownItemIds(*layout, pool);
    // Copied after the remap, so Layout() shows the goods as they were really placed.
    _layout = layout;

    std::vector<BaseContainer*> lockCandidates;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (size_t i = 0; i < layout->containers.size(); ++i) {
      const ContainerInfo& info = layout->containers[i];
      // A single Drop container is enough to switch the whole board to the vertical placement used
      // further down.
      if (info.moveType == static_cast<int>(ContainerMoveType::Drop)) _isSupportCollectAndMoveContainer = true;
      engine::Node* node =
          engine.resources.Instantiate(engine, GamePrefabs::ContainerPrefab(info.containerType), _containerParent);
      auto* container = node != nullptr ? node->GetComponent<BaseContainer>() : nullptr;
      // A container that cannot be created is left out, yet i moves on. From here a container's
      // layout index can differ from its place in _idleContainerList.
      if (container == nullptr) continue;
      node->SetName(fmt::format("Container_{0}\uFF0C{1}", info.posY, info.posX));
      float x = kUnitX * static_cast<float>(info.posX);
      // A OneSlot container is set two horizontal units left of its column's position; its grid
      // point stays the layout's own.
      if (info.containerType == static_cast<int>(ContainerType::OneSlot)) x -= 2 * kUnitX;
      const float y = kUnitY * static_cast<float>(info.posY);
      node->SetLocalPosition({x, y, 0});
      container->Init(info, static_cast<int>(i));
      // Has to come before AddIdleContainer, which files the container under its current point.
      container->SetCurrentPoint({info.posY, info.posX});
      AddIdleContainer(container);
      if (info.containerType == static_cast<int>(ContainerType::Normal)) lockCandidates.push_back(container);

      const float half = GameConfigs::GetContainerWidth(info.containerType) / 2;
      // True just after the first container that was really created. It sets the extents outright,
      // because starting from zero would pull the origin into a board that lies wholly to one side
      // of it.
      if (_idleContainerList.size() == 1) {
        minX = x - half, maxX = x + half, minY = y, maxY = y;
      } else {
        minX = std::min(minX, x - half), maxX = std::max(maxX, x + half);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
      // Starts a row's range with its first column and widens it with later ones: columns 3, 1, 6
      // give a minimum of 1 and a maximum of 6.
      auto [row, added] = _rowLeftRightInfoDict.try_emplace(info.posY, RowLeftRightInfo{info.posX, info.posX});
      if (!added) {
        row->second.minColumn = std::min(row->second.minColumn, info.posX);
        row->second.maxColumn = std::max(row->second.maxColumn, info.posX);
      }
    }
    engine::LogInfo("minX : {}", minX);
    engine::LogInfo("maxX : {}", maxX);
    engine::LogInfo("minY : {}", minY);
    engine::LogInfo("maxY : {}", maxY);

    // For extents on both sides of zero this is the shift that centres the board: minX -2 and maxX
    // 6 give (6 + 2) / 2 - 6 = -2, so the board then spans -4 to 4.
    const float bx = (std::abs(maxX) + std::abs(minX)) / 2 - maxX;
    float by = (std::abs(maxY) + std::abs(minY)) / 2 - maxY;
    if (!_isSupportCollectAndMoveContainer) {
      by += 0.5f;
    } else {
      // Boards with Drop containers are placed relative to the bottom of the play area instead of
      // the fixed half-unit lift; without a flow that bottom counts as 0.
      const float bottom = Flow() != nullptr ? Flow()->PlayAreaBottomY() : 0;
      by += std::abs(maxY - minY) / 2 - std::abs(bottom) + 3 * kUnitY;
    }
    // The containers are children placed in local coordinates, so this one move shifts them
    // together. The world positions read below are valid from here on.
    GetNode().SetPosition({bx, by, 0});

    // MoveLines takes the neighbours in a list for neighbours on the board and reads the gap from
    // the first two, so each line must be in ascending grid order before it moves.
    for (auto& [row, list] : _idleMoveContainersByRow)
      std::stable_sort(list.begin(), list.end(),
                       [](auto* a, auto* b) { return a->CurrentPoint().column < b->CurrentPoint().column; });
    for (auto& [column, list] : _idleMoveContainersByColumn)
      std::stable_sort(list.begin(), list.end(),
                       [](auto* a, auto* b) { return a->CurrentPoint().row < b->CurrentPoint().row; });

    // Shuffling and then taking the front picks different containers at random. The count is
    // capped by the number of Normal containers: 5 locks asked for with 3 candidates lock 3.
    if (layout->lockContainerCount > 0 && !lockCandidates.empty()) {
      engine.random.Shuffle(lockCandidates);
      const size_t count = std::min(lockCandidates.size(), static_cast<size_t>(layout->lockContainerCount));
      for (size_t k = 0; k < count; ++k) _idleContainerLockList.push_back(lockCandidates[k]->SetLocked());
    }

    for (BaseContainer* container : _idleContainerList) {
      // Uses the world position, so the side is judged after the board was shifted. The small
      // tolerance keeps a rounding error from turning a centred container into a left or right
      // one.
      const float worldX = container->GetNode().Position().x;
      container->SetContainerRelativeBearing(std::abs(worldX) < 0.00001f ? ContainerRelativeBearing::Middle
                                             : worldX < 0                ? ContainerRelativeBearing::Left
                                                                         : ContainerRelativeBearing::Right);
    }
  }
  if (layout) {
    _boardBounds = MeasureBoard();
    // If the flow has no play area yet, this does nothing and Update tries again on later frames.
    FitCameraToPlayArea();
  }
  // Also without a layout: the bar then shows no time instead of the last level's.
  if (BoardScreen* screen = Screen()) screen->UpdateTimeUI(_countdown, _totalTime, true);

  _levelStatus = GoodsSortLevelStatus::Normal;
  FinishInitLevel();
  CheckAlertReminderStatus();
  // The chosen boosters play out once the board is seen, after any dialog its start opens.
  _isBoosterStartPending = true;
}

float GoodsSortLevel::DesignOrthographicSize() const {
  return _levelConfigDesign ? _levelConfigDesign->OrthographicSize : kDefaultOrthographicSize;
}

// Every shelf as drawn, goods and end pieces included. A mover line spans the width (or height)
// its level was designed to show, since its shelves travel through it and wrap beyond.
engine::Rect GoodsSortLevel::MeasureBoard() const {
  // These design bounds are the result for a board without containers. A size of 10 gives a half
  // height of 10 and a half width of 10 * 9 / 16 = 5.625.
  const float designHalfH = DesignOrthographicSize(), designHalfW = designHalfH * kDesignAspect;
  float left = -designHalfW, right = designHalfW, bottom = -designHalfH, top = designHalfH;
  bool startedX = false, startedY = false;
  // The first call on an axis replaces the design bounds and later calls grow the range. Without
  // the started flag a small board could never measure less than the full design view.
  const auto widen = [](bool& started, float& lo, float& hi, float a, float b) {
    lo = started ? std::min(lo, a) : a;
    hi = started ? std::max(hi, b) : b;
    started = true;
  };
  for (const BaseContainer* container : _idleContainerList) {
    const Vec3 p = container->GetNode().Position();
    const float halfW = GameConfigs::GetContainerWidth(static_cast<int>(container->Type())) / 2 +
                        GameConfigs::CONTAINER_END_OVERHANG + kBoardMargin;
    // The shelf's height is measured around its raised touch area, not around the node's origin,
    // so the vertical middle is moved up first.
    const float middle = p.y + GameConfigs::CONTAINER_TOUCH_RAISE;
    const float halfH = GameConfigs::CONTAINER_TOUCH_HEIGHT / 2 + GameConfigs::CONTAINER_PANEL_MARGIN + kBoardMargin;
    const ContainerMoveType move = container->MoveType();
    const bool rowMover = move == ContainerMoveType::Horizontal_Left || move == ContainerMoveType::Horizontal_Right;
    const bool columnMover = move == ContainerMoveType::Vertical_Up || move == ContainerMoveType::Vertical_Down;
    // The two axes are handled apart: a row mover takes the design width but its own height, a
    // column mover its own width but the design height.
    if (rowMover)
      widen(startedX, left, right, -designHalfW, designHalfW);
    else
      widen(startedX, left, right, p.x - halfW, p.x + halfW);
    if (columnMover)
      widen(startedY, bottom, top, -designHalfH, designHalfH);
    else
      widen(startedY, bottom, top, middle - halfH, middle + halfH);
  }
  return {left, bottom, right - left, top - bottom};
}

// Cheap enough to ask every frame, because it returns early while the play area is the one last
// fitted. It also waits when the board is unmeasured or the area is unknown, and leaves
// _fittedArea alone so that a later call still fits.
void GoodsSortLevel::FitCameraToPlayArea() {
  const PlayFlow* flow = Flow();
  const std::optional<engine::Rect> area = flow != nullptr ? flow->PlayAreaScreenRect() : std::nullopt;
  if (!_boardBounds || !area || area == _fittedArea) return;
  _fittedArea = area;
  CameraManager::Instance()->FitBoard(*_boardBounds, *area);
}

void GoodsSortLevel::StartBoostersWhenSeen() {
  const PlayFlow* flow = Flow();
  if (!_isBoosterStartPending || flow == nullptr || flow->IsBoardCovered()) return;
  // Cleared before the boosters start, so neither a later frame nor a call made from within their
  // start can set them off twice.
  _isBoosterStartPending = false;
  CheckAndActiveBoosters();
}

void GoodsSortLevel::CheckGuide() {
  if (PlayFlow* flow = Flow()) flow->CheckGuide();
}

// Takes a position in the list of live containers, which shifts when an earlier container is
// collected. For an index that stays with its container use GetContainerByLayoutIndex. Out of
// range gives null.
BaseContainer* GoodsSortLevel::GetContainerByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(_idleContainerList.size())) return nullptr;
  return _idleContainerList[static_cast<size_t>(index)];
}

BaseContainer* GoodsSortLevel::GetContainerByLayoutIndex(int index) const {
  for (BaseContainer* container : _idleContainerList)
    if (container->Index() == index) return container;
  return nullptr;
}

BaseContainer* GoodsSortLevel::GetContainerByPoint(Point point) const {
  auto it = _idleContainerDictByPoint.find(point);
  return it != _idleContainerDictByPoint.end() ? it->second : nullptr;
}

// Each container joins once, when the board builds it, so no search is needed.
void GoodsSortLevel::AddIdleContainer(BaseContainer* container) {
  _idleContainerList.push_back(container);
  // If two containers share a point, the first keeps the entry; the later one is still in the list
  // but is not found by point.
  _idleContainerDictByPoint.try_emplace(container->CurrentPoint(), container);
  const Point point = container->CurrentPoint();
  // Movers are grouped by the coordinate they keep while travelling: horizontal ones by row,
  // vertical ones by column. Other move types join no line.
  switch (container->MoveType()) {
    case ContainerMoveType::Horizontal_Right:
    case ContainerMoveType::Horizontal_Left: _idleMoveContainersByRow[point.row].push_back(container); break;
    case ContainerMoveType::Vertical_Down:
    case ContainerMoveType::Vertical_Up: _idleMoveContainersByColumn[point.column].push_back(container); break;
    default: break;
  }
}

void GoodsSortLevel::RemoveIdleContainer(BaseContainer* container) {
  std::erase(_idleContainerList, container);
  auto it = _idleContainerDictByPoint.find(container->CurrentPoint());
  // The entry goes only if it belongs to this container, since another one may hold the same
  // point.
  if (it != _idleContainerDictByPoint.end() && it->second == container) _idleContainerDictByPoint.erase(it);
}

// The container leaves the list first, so it is not among those examined for falling. Its point is
// still read afterwards, so it must be alive during this call.
void GoodsSortLevel::CollectContainer(BaseContainer* container) {
  RemoveIdleContainer(container);
  CheckContainerPositions(container->CurrentPoint());
}

void GoodsSortLevel::CheckContainerPositions(Point point) {
  engine::LogInfo("currentPoint : ({0},{1})", point.row, point.column);
  // The containers to drop are gathered before the first one moves, so a point changed by MoveDown
  // cannot alter which are chosen.
  std::vector<BaseContainer*> above;
  for (BaseContainer* container : _idleContainerList) {
    const Point p = container->CurrentPoint();
    engine::LogInfo("baseContainer : ({0},{1})", p.row, p.column);
    if (p.column == point.column && p.row > point.row) above.push_back(container);
  }
  std::stable_sort(above.begin(), above.end(),
                   [](auto* a, auto* b) { return a->CurrentPoint().row > b->CurrentPoint().row; });
  for (BaseContainer* container : above) container->MoveDown();
}

void GoodsSortLevel::MoveHorizontalMoveContainers(float dt) { MoveLines(_idleMoveContainersByRow, Axis::Row, dt); }
void GoodsSortLevel::MoveVerticalMoveContainers(float dt) { MoveLines(_idleMoveContainersByColumn, Axis::Column, dt); }

// A line's members keep the gap of its first two; one that passes the bound beyond the screen's
// edge re-enters that gap behind its neighbour at the other end, so the wrap happens off-screen.
void GoodsSortLevel::MoveLines(const std::map<int, std::vector<BaseContainer*>>& lines, Axis axis, float dt) {
  const bool rows = axis == Axis::Row;
  const Vec3 high = CameraManager::Instance()->RecordedTopRightCorner();
  const Vec3 low = CameraManager::Instance()->RecordedBottomLeftCorner();
  const float unit = rows ? kUnitX : kUnitY;
  const float highEdge = rows ? high.x : high.y, lowEdge = rows ? low.x : low.y;
  // These two types travel towards smaller coordinates: Horizontal_Left lowers world x and
  // Vertical_Up lowers world y. The opposite types raise them.
  const ContainerMoveType backwards = rows ? ContainerMoveType::Horizontal_Left : ContainerMoveType::Vertical_Up;
  auto grid = [rows](const BaseContainer* c) { return rows ? c->CurrentPoint().column : c->CurrentPoint().row; };
  auto along = [rows](Vec3& v) -> float& { return rows ? v.x : v.y; };
  for (const auto& [key, line] : lines) {
    const size_t n = line.size();
    if (n == 0) continue;
    // Grid distance of the first two members: columns 0 and 3 give a spacing of 3, so a gap of 3 *
    // kUnitX. A lone mover has no neighbour to measure from and takes a fixed spacing.
    const float spacing =
        n > 1 ? static_cast<float>(std::abs(grid(line[0]) - grid(line[1]))) : GameConfigs::LONE_MOVER_SPACING;
    const float gap = unit * spacing;
    // Half a gap beyond the edge of the recorded camera view, so a shelf travels past the edge
    // before it is put at the other end.
    const float highBound = highEdge + gap / 2, lowBound = lowEdge - gap / 2;
    for (size_t i = 0; i < n; ++i) {
      BaseContainer* container = line[i];
      Vec3 p = container->GetNode().Position();
      const bool back = container->MoveType() == backwards;
      const float next = along(p) + (back ? -1.0f : 1.0f) * container->MoveSpeed() * dt;
      if (back && next < lowBound) {
        // In an ascending line the neighbour before the first member is the last one, at the high
        // end. Adding n before subtracting 1 keeps the unsigned index from running below zero: i =
        // 0 with n = 4 gives 3. The other branch mirrors this.
        p = line[(i + n - 1) % n]->GetNode().Position();
        along(p) += gap;
      } else if (!back && next > highBound) {
        p = line[(i + 1) % n]->GetNode().Position();
        along(p) -= gap;
      } else {
        along(p) = next;
      }
      container->GetNode().SetPosition(p);
    }
  }
}

// Starts at the part's own node and climbs, so a component on the board's node finds the board
// too. It does not depend on the level manager, which may already hold another board.
GoodsSortLevel* GoodsSortLevel::Of(const engine::Component& part) {
  for (const engine::Node* node = &part.GetNode(); node != nullptr; node = node->Parent())
    if (auto* board = node->GetComponent<GoodsSortLevel>()) return board;
  return nullptr;
}

void GoodsSortLevel::Discard() {
  // Set before the cleanup, so anything that still runs meanwhile already gets null from Flow()
  // and Screen().
  _isDiscarded = true;
  engine::TweenManager& tweens = GetEngine().tweens;
  // Walks the subtree with an explicit stack instead of recursion. Nodes are silenced here, not
  // destroyed.
  std::vector<engine::Node*> open{&GetNode()};
  while (!open.empty()) {
    engine::Node* node = open.back();
    open.pop_back();
    tweens.KillTweensOf(node);
    for (const auto& component : node->Components())
      if (auto* behaviour = dynamic_cast<engine::Behaviour*>(component.get())) behaviour->StopAllRoutines();
    open.insert(open.end(), node->Children().begin(), node->Children().end());
  }
}

void GoodsSortLevel::Update(float dt) {
  PlayFlow* flow = Flow();
  if (flow == nullptr) return;
  FitCameraToPlayArea();  // again after the window or its safe area changed
  StartBoostersWhenSeen();
  // The lines also travel while the play is Idle, before the game runs, and whatever status the
  // board itself has.
  if (flow->Status() == GameStatus::Idle || flow->IsPlaying()) {
    MoveHorizontalMoveContainers(dt);
    MoveVerticalMoveContainers(dt);
  }
  // Catches up on the end check that CheckLevelStatus put off while goods were moving. It stands
  // before the status test below, so it also runs when the board is not Normal.
  if (_isLevelCheckPending && flow->IsPlaying() && !IsAnythingInFlight()) CheckLevelStatus();
  if (!flow->IsPlaying() || !IsNormalStatus()) return;
  UpdateComboDecay(dt);
  CheckAlertReminderStatus();
}

void GoodsSortLevel::UpdateComboDecay(float dt) {
  // A time freeze also holds the combo: its remaining time is neither lowered nor redrawn.
  if (_isTimeFreeze || _comboCount <= 0) return;
  _comboCountdown -= dt;
  if (_comboCountdown <= 0) {
    ResetComboStatus();
    return;
  }
  if (BoardScreen* screen = Screen())
    screen->UpdateCombo(_comboCount, std::max(0.0f, _comboCountdown / _totalComboCountdown));
}

void GoodsSortLevel::ResetComboStatus() {
  _comboCount = 0;
  _comboCountdown = 0;
  _totalComboCountdown = GameConfigs::GetComboCountdown(0);
  if (BoardScreen* screen = Screen()) screen->UpdateCombo(0, 0);
}

// Called at the start and again by DoRevive. A countdown of 0, as on a level without a layout,
// means there is no clock to start.
void GoodsSortLevel::StartGame() {
  if (_levelStatus == GoodsSortLevelStatus::InBooster || _levelStatus == GoodsSortLevelStatus::InFunction)
    _levelStatus = GoodsSortLevelStatus::Normal;
  if (_countdown == 0) return;
  // Ends a routine that may still be running; two at once would take two seconds off per second.
  StopCountdown();
  _countdownRoutine = StartOwnedRoutine(CountdownIE());
}

void GoodsSortLevel::StopCountdown() { _countdownRoutine.Stop(); }

engine::Routine GoodsSortLevel::CountdownIE() {
  for (;;) {
    co_await engine::Wait(1.0);
    PlayFlow* flow = Flow();
    // Paused play skips the tick but keeps the routine alive, so the clock goes on by itself
    // afterwards.
    if (flow == nullptr || !flow->IsPlaying() || !IsNormalStatus()) continue;
    if (_isTimeFreeze) {
      _timeFreezeCountdown -= 1;
      // The freeze ends below zero, not at zero, so it lasts one tick more than its starting
      // value: from 2 it counts 1, 0, -1 and ends on the third tick. That tick does not lower the
      // clock either.
      if (_timeFreezeCountdown < 0) {
        _isTimeFreeze = false;
        if (BoardScreen* screen = Screen()) {
          screen->ShowTimeFreezeStatus(false);
          screen->UpdateTimeFreeze(false);
        }
        CheckAlertReminderStatus();
      }
      continue;
    }
    _countdown = std::max(0, _countdown - 1);
    if (BoardScreen* screen = Screen()) screen->UpdateTimeUI(_countdown, _totalTime, false);
    if (_countdown <= 0) {
      // The routine finishes here; after a revive StartGame starts a new one.
      EndGame(false, LevelFailReason::TimeUp);
      co_return;
    }
  }
}

bool GoodsSortLevel::StartTimeFreeze() {
  // A second request neither extends nor restarts a running freeze; the false tells the caller
  // that nothing happened.
  if (_isTimeFreeze) return false;
  _isTimeFreeze = true;
  _timeFreezeCountdown = GameConfigs::TIME_FREEZE_DURATION;
  if (BoardScreen* screen = Screen()) screen->ShowTimeFreezeStatus(true);
  CheckAlertReminderStatus();
  return true;
}

void GoodsSortLevel::EndGame(bool isLevelPassed, LevelFailReason levelFailReason) {
  if (_isLevelEnded) return;  // the first report wins
  // Set before the flow is told, so a second report made during that call is dropped. The board
  // counts as ended even if there is no flow to tell.
  _isLevelEnded = true;
  _isLevelCheckPending = false;
  StopCountdown();
  CheckAlertReminderStatus();
  PlayFlow* flow = Flow();
  if (flow == nullptr) return;
  if (isLevelPassed)
    flow->LevelPassed(false);
  else
    flow->LevelFailed(levelFailReason);
}

void GoodsSortLevel::DoRevive(LevelFailReason levelFailReason) {
  _levelStatus = GoodsSortLevelStatus::Normal;
  // Must be cleared before the check at the end, which returns at once for an ended level.
  _isLevelEnded = false;
  if (levelFailReason == LevelFailReason::TimeUp) {
    // The total stays as it was, so the bar shows the added time as a share of the level's
    // original time.
    _countdown = GameConfigs::REVEVE_ADD_DURATION;
    if (BoardScreen* screen = Screen()) screen->UpdateTimeUI(_countdown, _totalTime, false);
  } else if (levelFailReason == LevelFailReason::OutOfSpace && !RemoveItems(RemovalCandidates(true))) {
    engine::LogWarn("Revive after OutOfSpace: no goods can be cleared");
  }
  StartGame();
  CheckAlertReminderStatus();
  // What landed after the time ran out counts now: an emptied board is won, a full one fails. After
  // lack of space the goods still flying to the centre hold the check until the removal is done.
  CheckLevelStatus();
}

void GoodsSortLevel::FinishMergeItems(Item* centerItem, Vec3 initWorldPosition) {
  (void)centerItem;
  AudioManager::Instance()->PlayOneShot(GameAudioClips::COLLECT_ITEM());
  const Vec3 uiPosition = CameraManager::Instance()->MainCameraToUICameraWorldPosition(initWorldPosition);
  // Comes before AddCombo on purpose of the sums: the stars are counted from the combo as it stood
  // before this merge.
  CollectCoinOrStar(uiPosition);
  AddCombo();
  // The combo already includes this merge, so the text and sound begin with the second merge of a
  // chain.
  if (_comboCount > 1) {
    EffectManager::Instance()->FlyComboText(initWorldPosition);
    if (auto clip = GameAudioClips::GetComboAudio(_comboCount)) AudioManager::Instance()->PlayOneShot(*clip);
  }
  UnContainerLockChainConnect();
  CheckLevelStatus();
}

void GoodsSortLevel::CollectCoinOrStar(Vec3 uiPosition) {
  // A merge with no combo running pays 1 star, the next in the chain 2, then 3. The booster
  // doubles this, so the third merge pays 6.
  int stars = _comboCount + 1;
  if (_isDoubleStarBooster) stars *= 2;
  // The stars are credited at once, while _showStarCount follows one by one as they land; the two
  // agree when the last has arrived.
  _starCount += stars;
  BoardScreen* screen = Screen();
  const Vec3 target = screen != nullptr ? screen->GetCollectFlyTargetPosition() : Vec3{};
  // Canvas units: the bend point lies 200 left and 200 below the start.
  const std::vector<Vec3> path{uiPosition + Vec3{-200, -200, 0}, target};
  // A star can land after the board is gone, so the callback keeps a handle and looks the board up
  // again instead of holding a pointer to it.
  const engine::NodeHandle self = GetHandle();
  engine::World& world = GetNode().GetWorld();
  for (int k = 0; k < stars; ++k)
    EffectManager::Instance()->FlyStar(uiPosition, path, k, [self, &world] {
      engine::Node* node = world.Get(self);
      auto* level = node != nullptr ? node->GetComponent<GoodsSortLevel>() : nullptr;
      if (level == nullptr) return;
      ++level->_showStarCount;
      if (BoardScreen* s = level->Screen()) s->UpdateGamePlayStar(level->_showStarCount, true);
    });
}

void GoodsSortLevel::AddCombo() {
  ++_comboCount;
  // Every merge restarts the combo time in full, with a length looked up for the new count.
  _comboCountdown = _totalComboCountdown = GameConfigs::GetComboCountdown(_comboCount);
  if (BoardScreen* screen = Screen()) screen->UpdateCombo(_comboCount, _comboCountdown / _totalComboCountdown);
}

void GoodsSortLevel::CheckLevelStatus() {
  if (_isLevelEnded) return;
  engine::LogInfo("检测关卡状态：");
  // Tested before anything in flight is considered, so an emptied board wins without waiting.
  // Locked or not, each live container has to be empty.
  const bool allEmpty =
      std::all_of(_idleContainerList.begin(), _idleContainerList.end(), [](BaseContainer* c) { return c->IsEmpty(); });
  if (allEmpty) {
    EndGame(true);
    return;
  }
  // Goods on the move can still free or fill a place, so lack of space is not judged yet. The flag
  // makes Update ask again, and a check that finds the board settled clears it.
  _isLevelCheckPending = IsAnythingInFlight();
  if (_isLevelCheckPending) return;
  const bool anyRoom = std::any_of(_idleContainerList.begin(), _idleContainerList.end(),
                                   [](BaseContainer* c) { return c->HasRoomLeft(); });
  if (!anyRoom) EndGame(false, LevelFailReason::OutOfSpace);
}

bool GoodsSortLevel::IsAnythingInFlight() const {
  // Goods flying to the centre are about to be cleared (or dealt anew): their places are not taken.
  auto inFlight = [](const Item* i) {
    return i->Status() == ItemStatus::Moving || i->Status() == ItemStatus::FlyToCenter;
  };
  for (const BaseContainer* container : _idleContainerList) {
    // A merging front layer counts by itself, even if none of its goods has a moving status. A
    // container may have no front layer, hence the null test.
    if (const ContainerLayer* front = container->FirstContainerLayer(); front != nullptr && front->IsMerging())
      return true;
    for (const ContainerLayer* layer : container->ContainerLayerList())
      if (std::any_of(layer->IdleItems().begin(), layer->IdleItems().end(), inFlight)) return true;
  }
  return false;
}

void GoodsSortLevel::UnContainerLockChainConnect() {
  if (_idleContainerLockList.empty()) return;
  // Merges work on one lock at a time, the front of the list. When nothing is left of its chain it
  // leaves the list, and the next merge turns to the lock behind it.
  ContainerLock* lock = _idleContainerLockList.front();
  lock->UnChainConnect([this, lock](int left) {
    if (left <= 0) UnlockContainer(lock);
  });
}

void GoodsSortLevel::UnlockContainer(ContainerLock* lock) { std::erase(_idleContainerLockList, lock); }

// Opens the given lock in one go, wherever it stands in the list, unlike the step by step opening
// through merges.
void GoodsSortLevel::UnContainerAllLockChainConnect(ContainerLock* lock) {
  lock->UnAllChainConnect([this, lock](int left) {
    if (left <= 0) UnlockContainer(lock);
  });
}

void GoodsSortLevel::UnlockContainerByVideo(BaseContainer* container) {
  engine::LogInfo("解锁地块容器");
  AudioManager::Instance()->PlayOneShot(AudioClips::BUTTON_CLICK());
  PlayFlow* flow = Flow();
  ContainerLock* lock = container->GetContainerLock();
  if (flow == nullptr || lock == nullptr) return;
  if (lock->IsUnlock()) return;  // already opening: no video for a lock that is open
  // The video may outlast the board or the lock. Both are kept as handles and looked up when it
  // reports back, and nothing happens if either is gone.
  const engine::NodeHandle self = GetHandle();
  const engine::NodeHandle lockNode = lock->GetHandle();
  engine::World& world = GetNode().GetWorld();
  flow->ShowRewardedVideo("UnlockContainer", [self, lockNode, &world] {
    engine::Node* node = world.Get(self);
    engine::Node* lockedNode = world.Get(lockNode);
    auto* level = node != nullptr ? node->GetComponent<GoodsSortLevel>() : nullptr;
    auto* target = lockedNode != nullptr ? lockedNode->GetComponent<ContainerLock>() : nullptr;
    if (level != nullptr && target != nullptr) level->UnContainerAllLockChainConnect(target);
  });
}

}  // namespace game
