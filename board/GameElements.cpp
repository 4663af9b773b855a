/*
 * Tests a level layout for each kind of board element and scans the campaign for the first level
 * showing each. Has is a pure check on one parsed layout; FirstCampaignLevels feeds it layouts in
 * rising level order and keeps the first hit per element.
 */
#include "board/GameElements.h"

#include <algorithm>

#include "board/GameLevelManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace game {

namespace {
bool IsType(const ContainerInfo& c, ContainerType type) { return c.containerType == static_cast<int>(type); }
bool IsMove(const ContainerInfo& c, ContainerMoveType type) { return c.moveType == static_cast<int>(type); }
}  // namespace

bool GameElements::Has(const LevelConfig& layout, GameElementType element) {
  const auto any = [&](auto test) { return std::any_of(layout.containers.begin(), layout.containers.end(), test); };
  switch (element) {
    // Only normal and moving shelves count here; further layers on single or one-slot containers
    // are ignored.
    case GameElementType::BackLayer:
      return any([](const ContainerInfo& c) {
        return (IsType(c, ContainerType::Normal) || IsType(c, ContainerType::Move)) && c.itemsInLayer.size() > 1;
      });
    // The lock count belongs to the whole layout, not to a container, so it counts only if there
    // is a normal shelf as well.
    case GameElementType::LockedShelf:
      return layout.lockContainerCount > 0 &&
             any([](const ContainerInfo& c) { return IsType(c, ContainerType::Normal); });
    case GameElementType::SingleShelf:
      return any([](const ContainerInfo& c) { return IsType(c, ContainerType::Single); });
    case GameElementType::OneSlotShelf:
      return any([](const ContainerInfo& c) { return IsType(c, ContainerType::OneSlot); });
    case GameElementType::MovingShelf:
      // A range test over the enum: it relies on the move types from Horizontal_Right to
      // Vertical_Up being consecutive, with Drop outside them.
      return any([](const ContainerInfo& c) {
        return c.moveType >= static_cast<int>(ContainerMoveType::Horizontal_Right) &&
               c.moveType <= static_cast<int>(ContainerMoveType::Vertical_Up);
      });
    case GameElementType::DropShelf:
      return any([](const ContainerInfo& c) { return IsMove(c, ContainerMoveType::Drop); });
  }
  return false;
}

std::map<GameElementType, int> GameElements::FirstCampaignLevels() {
  engine::Engine& engine = engine::Engine::Current();
  GameLevelManager* levels = GameLevelManager::Instance();
  levels->InitData();
  // A copy, so sorting leaves the manager's own list in its order. InitData must come before it,
  // as the list is empty until then.
  std::vector<LevelBean> campaign = levels->NormalLevelList();
  std::stable_sort(campaign.begin(), campaign.end(),
                   [](const LevelBean& a, const LevelBean& b) { return a.Level() < b.Level(); });
  std::map<GameElementType, int> first;
  // Assumes the enum counts up from 0 and DropShelf is its last value; an element added after it
  // would be missed here and in the loop below.
  constexpr size_t kElements = static_cast<size_t>(GameElementType::DropShelf) + 1;
  for (const LevelBean& bean : campaign) {
    if (first.size() == kElements) break;  // every element found: the later layouts cannot change it
    const auto text = engine.resources.LoadText("Levels/" + bean.LevelName());
    const LevelConfigParse parsed = text ? ParseLevelConfig(*text) : LevelConfigParse{};
    // A layout that cannot be loaded or parsed is passed over, and the search goes on with the
    // next level.
    if (!parsed.config) continue;
    for (int value = 0; value <= static_cast<int>(GameElementType::DropShelf); ++value) {
      const auto element = static_cast<GameElementType>(value);
      // Levels arrive in rising order, so the first entry is the lowest: an element in levels 5
      // and 9 is recorded as 5.
      if (!first.contains(element) && Has(*parsed.config, element)) first[element] = bean.Level();
    }
  }
  return first;
}

}  // namespace game
