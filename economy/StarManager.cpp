#include "economy/StarManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "economy/StarDataManager.h"
#include "economy/StarEvents.h"
#include "engine/Log.h"

namespace game {
namespace {

void Store(int64_t star, bool notify) {
  const int value = static_cast<int>(std::clamp<int64_t>(star, 0, std::numeric_limits<int>::max()));
  StarDataManager::SetStar(value);
  if (notify) StarEvents::StarChanged.Send(value);
}

}  // namespace

int StarManager::GetStar() const {
  const int star = StarDataManager::GetStar();
  if (star >= 0) return star;
  engine::LogWarn("StarManager: saved star balance {} repaired to 0", star);
  StarDataManager::SetStar(0);
  return 0;
}

void StarManager::AddStar(int amount, bool isNoticeChange) const { Store(int64_t{GetStar()} + amount, isNoticeChange); }

bool StarManager::CanAfford(int cost) const { return GetStar() >= cost; }

void StarManager::SpendStar(int cost) const {
  if (cost < 0) {
    engine::LogWarn("StarManager: refused to spend a negative cost {}", cost);
    return;
  }
  Store(int64_t{GetStar()} - cost, true);
}

void StarManager::NotifyUpdate() const { StarEvents::StarChanged.Send(GetStar()); }

}  // namespace game
