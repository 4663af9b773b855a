/*
 * Decides whether the wheel may spin and which slot wins, from the saved counts, the clock and the
 * slot weights. The counts do not expire by themselves, so CheckDailyRefill has to run before they
 * are read for a new day.
 */
#include "features/LuckyWheelHelper.h"

#include <algorithm>

#include "common/Date.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "features/LuckyWheelConstants.h"
#include "features/LuckyWheelDataManager.h"

namespace game {

bool LuckyWheelHelper::IsExistFreeCount() { return LuckyWheelDataManager::GetLuckyWheelCount() > 0; }

bool LuckyWheelHelper::IsRefillDue(int64_t last, int64_t now) {
  // A refill time ahead of the clock is not due, so setting the clock back gains no spin.
  return last == 0 || (now > last && Date::IsLaterLocalDay(last, now));
}

bool LuckyWheelHelper::CheckDailyRefill() {
  const int64_t now = Date::GetEpochTimeSeconds();
  if (!IsRefillDue(LuckyWheelDataManager::GetLastChanceGetTime(), now)) return false;
  engine::PreferenceStore::Transaction refill(engine::Engine::Current().prefs);
  // Set, not added: unused free spins do not pile up.
  LuckyWheelDataManager::SetLuckyWheelCount(LuckyWheelConstants::DEFAULT_FREE_COUNT);
  LuckyWheelDataManager::SetTodayVideoCount(0);
  LuckyWheelDataManager::SetLastChanceGetTime(now);
  return true;
}

std::optional<int> LuckyWheelHelper::VideoSpinsLeft(const LuckyWheelSettings& settings) {
  // A negative limit means no limit, answered as an empty value.
  if (settings.videoSpinDailyLimit < 0) return std::nullopt;
  return std::max(0, settings.videoSpinDailyLimit - LuckyWheelDataManager::GetTodayVideoCount());
}

bool LuckyWheelHelper::CanSpinByVideo(const LuckyWheelSettings& settings) {
  const auto left = VideoSpinsLeft(settings);
  return !left || *left > 0;
}

std::optional<int> LuckyWheelHelper::DrawSlot(const std::vector<LuckyWheelSlot>& slots, engine::Random& random) {
  int64_t total = 0;
  for (const LuckyWheelSlot& slot : slots) total += std::max(0, slot.weight);
  if (total <= 0) return std::nullopt;
  int64_t pick = random.Range(0, static_cast<int>(std::min<int64_t>(total, INT32_MAX)));
  for (size_t i = 0; i < slots.size(); ++i) {
    // With weights 10, 0 and 30, a pick of 12 goes to 2, stays 2, then drops to -28: slot 2 wins.
    // A slot of zero or negative weight cannot win.
    pick -= std::max(0, slots[i].weight);
    if (pick < 0) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace game
