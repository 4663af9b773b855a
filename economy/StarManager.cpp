/*
 * Changes the star balance by reading it from the store, adding within the int range and writing
 * it back, floored at 0. Both changes start from GetStar, so a negative saved value is repaired
 * before the sum.
 */
#include "economy/StarManager.h"

#include <algorithm>

#include "economy/SaturatingAdd.h"
#include "economy/StarDataManager.h"
#include "economy/StarEvents.h"
#include "engine/Log.h"

namespace game {
namespace {

// Stars never go below 0.
void Store(int star, bool notify) {
  const int value = std::max(star, 0);
  StarDataManager::SetStar(value);
  if (notify) StarEvents::Instance().StarChanged.Send(value);
}

}  // namespace

int StarManager::GetStar() const {
  const int star = StarDataManager::GetStar();
  if (star >= 0) return star;
  engine::LogWarn("StarManager: saved star balance {} repaired to 0", star);
  StarDataManager::SetStar(0);
  return 0;
}

void StarManager::AddStar(int amount, bool isNoticeChange) const {
  Store(SaturatingAdd(GetStar(), amount), isNoticeChange);
}

bool StarManager::CanAfford(int cost) const { return GetStar() >= cost; }

void StarManager::SpendStar(int cost) const {
  // This check also keeps -cost from overflowing below.
  if (cost < 0) {
    engine::LogWarn("StarManager: refused to spend a negative cost {}", cost);
    return;
  }
  // A cost above the balance empties it: 3 - 5 is stored as 0. CanAfford is the test for that.
  Store(SaturatingAdd(GetStar(), -cost), true);
}

void StarManager::NotifyUpdate() const { StarEvents::Instance().StarChanged.Send(GetStar()); }

}  // namespace game
