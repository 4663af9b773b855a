/*
 * Resolves a level type and number to a LevelBean and keeps at most one board alive under its
 * node. CreateLevel clears the old board, picks the bean from the test layout or from
 * GetLevelData, then instantiates the level prefab and initialises it. The campaign list comes
 * from LevelManager and is filtered once by InitData; the two challenge tracks ask their own
 * managers. The board is held by handle, so CurrentLevelModel returns nullptr once its node is
 * gone.
 */
#include "board/GameLevelManager.h"

#include "board/GamePrefabs.h"
#include "board/GoodsSortLevel.h"
#include "content/BaseChallengeLevelManager.h"
#include "content/LevelManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace game {

// Runs its body once; later calls return at the flag, so GetLevelData can call it every time.
void GameLevelManager::InitData() {
  if (_initialised) return;
  _initialised = true;
  _normalLevels.clear();
  for (const LevelDesign& row : LevelManager::Instance()->GetLevelDesignList())
    if (row.Type == 0) _normalLevels.emplace_back(row.Level, row.Type, row.LevelName);
  engine::LogInfo("Normal Level Count:{}", _normalLevels.size());
}

namespace {
// A challenge level's layout name from its track's row (numbers beyond the table wrap round).
std::optional<LevelBean> ChallengeBean(const ChallengeLevelDesign* row, int level) {
  if (row == nullptr) return std::nullopt;
  return LevelBean(level, 0, row->LevelName);
}
}  // namespace

std::optional<LevelBean> GameLevelManager::GetLevelData(LevelType levelType, int level) {
  InitData();
  switch (levelType) {
    case LevelType::Normal: {
      const auto& rows = LevelManager::Instance()->GetLevelDesignList();
      const int n = static_cast<int>(rows.size());
      const int m = static_cast<int>(_normalLevels.size());
      if (level > n) {
        if (m <= 10) {
          engine::LogError("Level {} lies beyond the catalogue, which has too few normal levels to recycle", level);
          return std::nullopt;
        }
        // Past the end of the catalogue the normal levels repeat, leaving out the first 10. With
        // 100 rows and 60 normal levels, level 101 takes index 10, level 150 index 59, and level
        // 151 index 10 again. The check above keeps the divisor m - 10 over 0.
        const int index = 10 + (level - n - 1) % (m - 10);
        // From here on level is the recycled one, so the returned bean carries that number and not
        // the one asked for.
        level = _normalLevels[static_cast<size_t>(index)].Level();
      }
      for (const LevelDesign& row : rows)
        if (row.ID == level) return LevelBean(level, row.Type, row.LevelName);
      return std::nullopt;
    }
    case LevelType::Hard: return ChallengeBean(HardLevelManager::Instance()->GetLevelDesign(level), level);
    case LevelType::SuperHard: return ChallengeBean(SuperHardLevelManager::Instance()->GetLevelDesign(level), level);
  }
  return std::nullopt;
}

int GameLevelManager::PlayedLevel(LevelType levelType, int level) {
  const ChallengeLevelDesign* row = nullptr;
  if (levelType == LevelType::Hard) row = HardLevelManager::Instance()->GetLevelDesign(level);
  if (levelType == LevelType::SuperHard) row = SuperHardLevelManager::Instance()->GetLevelDesign(level);
  return row != nullptr ? row->ID : level;
}

// Difficulty is stored per layout name, so the level is resolved to its bean first. A level
// without a bean or a config row counts as no boss.
bool GameLevelManager::IsBossLevel(LevelType levelType, int level) {
  auto bean = GetLevelData(levelType, level);
  if (!bean) return false;
  const LevelConfigDesign* row = LevelManager::Instance()->GetLevelConfigDesignByLevelName(bean->LevelName());
  return row != nullptr && row->Difficulty > 0;
}

// Passing an empty layout turns the hook off, and CreateLevel goes back to the catalogue.
void GameLevelManager::SetTestLayout(std::optional<LevelConfig> layout, std::string name) {
  _testLayout = std::move(layout);
  _testLayoutName = std::move(name);
}

GoodsSortLevel* GameLevelManager::CreateLevel(LevelType levelType, int level) {
  Reset();
  engine::Engine& engine = GetEngine();
  std::optional<LevelConfig> layout;
  if (_testLayout) {
    levelType = LevelType::Normal;
    _currentBean = LevelBean(level, 0, _testLayoutName);
    // A copy, because the layout is moved into InitLevel below and the hook must still hold it for
    // the next CreateLevel.
    layout = _testLayout;
  } else {
    _currentBean = GetLevelData(levelType, level);
  }
  if (!_currentBean) {
    engine::LogError("No level {} of type {}", level, static_cast<int>(levelType));
    return nullptr;
  }
  engine::Node* node = engine.resources.Instantiate(engine, GamePrefabs::Level, &GetNode());
  auto* board = node != nullptr ? node->GetComponent<GoodsSortLevel>() : nullptr;
  if (board == nullptr) return nullptr;
  // Stored before InitLevel, so CurrentLevelModel already finds the board while it is being set
  // up.
  _currentLevel = node->Handle();
  board->InitLevel(levelType, level, *_currentBean, std::move(layout));
  return board;
}

// Discard runs while the board's node is still active; the node is then hidden and destroyed.
// Without a live board this just clears the bean and the handle.
void GameLevelManager::Reset() {
  _currentBean.reset();
  if (engine::Node* node = GetEngine().world.Get(_currentLevel)) {
    if (auto* board = node->GetComponent<GoodsSortLevel>()) board->Discard();
    node->SetActive(false);
    GetEngine().world.Destroy(node);
  }
  _currentLevel = {};
}

GoodsSortLevel* GameLevelManager::CurrentLevelModel() const {
  engine::Node* node = GetEngine().world.Get(_currentLevel);
  // A handle can still lead to a node already marked as destroyed; such a board no longer counts
  // as current.
  return node != nullptr && !node->IsDestroyed() ? node->GetComponent<GoodsSortLevel>() : nullptr;
}

}  // namespace game
