#pragma once
// Lives: the count, the regeneration countdown and unlimited-lives periods. Kept across scenes.
// Both timers follow the wall clock, so time spent with the game closed or in the background
// counts, and a clock set backwards gains nothing.
#include <cstdint>
#include <string>

#include "engine/Singleton.h"

namespace game {

class HealthManager : public engine::SceneSingleton<HealthManager> {
 public:
  void Awake() override;
  void Update(float dt) override;

  bool IsLoaded() const { return _isLoaded; }
  // True while an unlimited period runs or a life is left.
  bool HaveHealth() const;
  bool IsInfinityHealth() const { return _infinityHealthRemainingTime > 0; }
  // The count as last read by the manager.
  int HealthValue() const { return _heathValue; }
  // Seconds until the next life; 0 when lives are full.
  int64_t HealthRemainingTime() const { return _getHealthRemainingTime; }
  int64_t InfinityHealthRemainingTime() const { return _infinityHealthRemainingTime; }

  // Play flow: one life when a level starts (no-op while unlimited or empty), one back on a pass.
  void SpendHealth();
  void AddHealth();
  // Refill to the maximum (also during an unlimited period).
  void FillHealth();
  // Starts an unlimited period, or extends the running one.
  void AddInfinityHealthRemainingTime(int64_t seconds);

  // Countdown texts "MM:SS"; empty when that countdown does not run.
  std::string GetHealthRemainingTimeShowText() const;
  std::string GetInfinityHealthRemainingTimeShowText() const;

  // Regains the lives the elapsed time has paid for; notifies unless isInit.
  void CheckHealthData(bool isInit = false);

 private:
  void RefreshHealthFields(int64_t now);
  // Moves the unlimited period by `shift` seconds (both saved keys), keeping its length.
  void ShiftInfinityPeriod(int64_t shift);
  void SetHealthFull();
  void EndInfinityHealth();

  bool _isLoaded = false;
  int _heathValue = 0;
  int64_t _healthUseTime = 0;
  int64_t _getHealthRemainingTime = 0;
  bool _isInfinityHealth = false;
  int64_t _infinityHealthStartTime = 0;
  int64_t _infinityHealthEndTime = 0;
  int64_t _infinityHealthRemainingTime = 0;
  int64_t _lastSeenTime = 0;  // the wall clock at the last frame, to notice it being set back
};

}  // namespace game
