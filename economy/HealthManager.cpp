/*
 * Runs the life count over time: refilling by the clock and periods of unlimited lives. Awake
 * loads the saved state and settles what passed while the game was away; Update then either counts
 * the unlimited period down or waits for the next life. The store holds the truth and the fields
 * mirror it, so methods write through HealthHelper or HealthDataManager, refresh the fields and
 * only then send an event. Unlimited lives take precedence over the refill clock.
 */
#include "economy/HealthManager.h"

#include <utility>

#include "common/Date.h"
#include "common/SavedValues.h"
#include "economy/HealthConstants.h"
#include "economy/HealthDataManager.h"
#include "economy/HealthEvents.h"
#include "economy/HealthHelper.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace game {
namespace {

// Seconds left of the period [start, end) at `now`; 0 outside it.
int64_t PeriodRemaining(int64_t start, int64_t end, int64_t now) { return now >= start && now < end ? end - now : 0; }

}  // namespace

// Each change of the lives' saved fields (a count with its refill clock, a period's two ends)
// is one commit.

void HealthManager::Awake() {
  const int64_t now = Date::GetEpochTimeSeconds();
  _infinityHealthStartTime = HealthDataManager::GetInfinityHealthStartTime();
  _infinityHealthEndTime = HealthDataManager::GetInfinityHealthEndTime();
  _lastSeenTime = now;
  const bool hasPeriod = _infinityHealthStartTime != 0 || _infinityHealthEndTime != 0;
  // A period that starts in the future was granted before the clock was set back: it starts now,
  // whole, rather than being lost.
  if (hasPeriod && now < _infinityHealthStartTime && _infinityHealthStartTime < _infinityHealthEndTime)
    ShiftInfinityPeriod(now - _infinityHealthStartTime);
  _infinityHealthRemainingTime = hasPeriod ? PeriodRemaining(_infinityHealthStartTime, _infinityHealthEndTime, now) : 0;
  if (_infinityHealthRemainingTime > 0) {
    _isInfinityHealth = true;
    // Lives are kept full during an unlimited period, with the refill clock stopped.
    SetHealthFull();
  } else {
    // An expired or broken period is wiped together with the refill check, whose own transaction
    // runs inside this one.
    engine::PreferenceStore::Transaction end(Prefs());
    _infinityHealthStartTime = _infinityHealthEndTime = 0;
    HealthDataManager::SetInfinityHealthStartTime(0);
    HealthDataManager::SetInfinityHealthEndTime(0);
    CheckHealthData(true);
  }
  _isLoaded = true;
}

void HealthManager::Update(float /*dt*/) {
  const int64_t now = Date::GetEpochTimeSeconds();
  // The previous reading is swapped out on every update, in both modes, so a backward clock step
  // is measured from the latest one.
  const int64_t lastSeen = std::exchange(_lastSeenTime, now);
  if (_isInfinityHealth) {
    // A clock set back costs nothing: the period moves with it and keeps its remaining time.
    if (now < lastSeen) ShiftInfinityPeriod(now - lastSeen);
    _infinityHealthRemainingTime = PeriodRemaining(_infinityHealthStartTime, _infinityHealthEndTime, now);
    if (_infinityHealthRemainingTime <= 0) EndInfinityHealth();
    // No life is regenerated while the unlimited period runs, nor in the update that ends it.
    return;
  }
  if (_heathValue >= HealthConstants::MAX_HEALTH_COUNT) return;
  _getHealthRemainingTime = _healthUseTime == 0 ? 0 : _healthUseTime + HealthConstants::HEALTH_GET_INTERVAL - now;
  // The refill check runs only when the wait is over; until then an update reads the clock and
  // leaves the store alone.
  if (_getHealthRemainingTime <= 0) CheckHealthData();
}

bool HealthManager::HaveHealth() const { return IsInfinityHealth() || _heathValue > 0; }

// Brings count and clock up to date from the time elapsed, however many intervals that spans. With
// isInit the gain is stored without an event.
void HealthManager::CheckHealthData(bool isInit) {
  const int64_t now = Date::GetEpochTimeSeconds();
  const int count = HealthDataManager::GetHealthCount();
  const int64_t useTime = HealthDataManager::GetHealthUseTime();
  bool changed = false;
  engine::PreferenceStore::Transaction refill(Prefs());
  if (count >= HealthConstants::MAX_HEALTH_COUNT || useTime == 0) {
    HealthDataManager::SetHealthCount(HealthConstants::MAX_HEALTH_COUNT);
    HealthDataManager::SetHealthUseTime(0);
  } else if (const int64_t elapsed = now - useTime; elapsed >= HealthConstants::HEALTH_GET_INTERVAL) {
    // With 2 lives, a clock started at 1000 and now 5000, 4000 s have passed: 2 lives are gained,
    // making 4, and the 400 s left over set the clock to 4600. The next life is then 1400 s away.
    const int64_t gained = elapsed / HealthConstants::HEALTH_GET_INTERVAL;
    // The sum is 64-bit, so a very long absence cannot wrap it. Below this check gained is under
    // 5, which makes the cast to int harmless.
    if (count + gained >= HealthConstants::MAX_HEALTH_COUNT) {
      HealthDataManager::SetHealthCount(HealthConstants::MAX_HEALTH_COUNT);
      HealthDataManager::SetHealthUseTime(0);
    } else {
      HealthDataManager::SetHealthCount(count + static_cast<int>(gained));
      // The part of an interval already waited counts toward the next life.
      HealthDataManager::SetHealthUseTime(now - (elapsed - gained * HealthConstants::HEALTH_GET_INTERVAL));
    }
    changed = true;
  }
  // The fields are reloaded even when no life was gained, since Awake relies on this call to fill
  // them.
  RefreshHealthFields(now);
  if (changed && !isInit) HealthEvents::Instance().HealthChanged.Send(_heathValue);
}

void HealthManager::SpendHealth() {
  if (IsInfinityHealth() || HealthDataManager::GetHealthCount() <= 0) return;
  // The helper stays silent so that listeners who ask this manager find the refreshed fields.
  HealthHelper::SpendHealth(1, false);
  RefreshHealthFields(Date::GetEpochTimeSeconds());
  HealthEvents::Instance().HealthChanged.Send(_heathValue);
}

void HealthManager::AddHealth() {
  if (IsInfinityHealth()) return;
  HealthHelper::AddHealth(1, false);
  // The field still holds the count from before the call, so equality means the lives were already
  // full and there is nothing to announce.
  if (HealthDataManager::GetHealthCount() == _heathValue) return;
  RefreshHealthFields(Date::GetEpochTimeSeconds());
  HealthEvents::Instance().HealthChanged.Send(_heathValue);
}

void HealthManager::FillHealth() {
  // Adding the maximum to any count from 0 to 5 is clamped to 5, and full lives stop the refill
  // clock.
  HealthHelper::AddHealth(HealthConstants::MAX_HEALTH_COUNT, false);
  if (HealthDataManager::GetHealthCount() == _heathValue) return;
  RefreshHealthFields(Date::GetEpochTimeSeconds());
  HealthEvents::Instance().HealthChanged.Send(_heathValue);
}

void HealthManager::AddInfinityHealthRemainingTime(int64_t seconds) {
  if (seconds <= 0) {
    engine::LogWarn("HealthManager: ignored an unlimited-lives period of {} s", seconds);
    return;
  }
  const int64_t now = Date::GetEpochTimeSeconds();
  engine::PreferenceStore::Transaction grant(Prefs());
  // A running period is extended at its end: 600 s left plus a grant of 1800 s make 2400 s.
  // Otherwise a new period starts now.
  if (_isInfinityHealth) {
    _infinityHealthEndTime = HealthDataManager::GetInfinityHealthEndTime() + seconds;
  } else {
    _infinityHealthStartTime = now;
    _infinityHealthEndTime = now + seconds;
    HealthDataManager::SetInfinityHealthStartTime(_infinityHealthStartTime);
  }
  HealthDataManager::SetInfinityHealthEndTime(_infinityHealthEndTime);
  _isInfinityHealth = true;
  _infinityHealthRemainingTime = PeriodRemaining(_infinityHealthStartTime, _infinityHealthEndTime, now);
  // The saved count is not touched by the grant. HaveHealth answers from the period, and the lives
  // are filled when it ends.
  HealthEvents::Instance().InfinityHealthChanged.Send(true);
}

std::string HealthManager::GetHealthRemainingTimeShowText() const {
  return _getHealthRemainingTime > 0 ? HealthHelper::SecondToString2(_getHealthRemainingTime) : std::string();
}

std::string HealthManager::GetInfinityHealthRemainingTimeShowText() const {
  return IsInfinityHealth() ? HealthHelper::SecondToString2(_infinityHealthRemainingTime) : std::string();
}

void HealthManager::RefreshHealthFields(int64_t now) {
  _heathValue = HealthDataManager::GetHealthCount();
  _healthUseTime = HealthDataManager::GetHealthUseTime();
  // A clock started at 1000 leaves 1200 s at 1600. A stopped clock gives 0, which the show text
  // turns into an empty string.
  _getHealthRemainingTime = _healthUseTime == 0 ? 0 : _healthUseTime + HealthConstants::HEALTH_GET_INTERVAL - now;
}

// Moves both ends alike, so the length stays the same. A period from 1000 to 4600 loaded at 400
// shifts by -600 to 400..4000 and still has its 3600 s.
void HealthManager::ShiftInfinityPeriod(int64_t shift) {
  _infinityHealthStartTime += shift;
  _infinityHealthEndTime += shift;
  engine::PreferenceStore::Transaction shiftPeriod(Prefs());
  HealthDataManager::SetInfinityHealthStartTime(_infinityHealthStartTime);
  HealthDataManager::SetInfinityHealthEndTime(_infinityHealthEndTime);
}

void HealthManager::SetHealthFull() {
  engine::PreferenceStore::Transaction full(Prefs());
  HealthDataManager::SetHealthCount(HealthConstants::MAX_HEALTH_COUNT);
  HealthDataManager::SetHealthUseTime(0);
  RefreshHealthFields(Date::GetEpochTimeSeconds());
}

void HealthManager::EndInfinityHealth() {
  _isInfinityHealth = false;
  _infinityHealthRemainingTime = 0;
  _infinityHealthStartTime = _infinityHealthEndTime = 0;
  {
    // The inner block closes the transaction before the event goes out, so listeners meet the
    // cleared period and the full lives together.
    engine::PreferenceStore::Transaction end(Prefs());
    HealthDataManager::SetInfinityHealthStartTime(0);
    HealthDataManager::SetInfinityHealthEndTime(0);
    SetHealthFull();
  }
  HealthEvents::Instance().InfinityHealthChanged.Send(false);
}

}  // namespace game
