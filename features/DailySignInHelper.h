#pragma once
// The sign-in rules over the saved state: one claim per local calendar day (the process's time
// zone, TZ honoured). A claim ahead of the clock (set ahead, then corrected) counts as made today:
// it is saved as now, so it blocks until the next local day only. Also the countdown to the next
// local midnight.
#include <cstdint>
#include <string>

namespace game {

class DailySignInHelper {
 public:
  static bool IsCanDailySignIn();
  // Records a claim: one more in all and in the cycle (wrapping after the seventh), now as the
  // last claim.
  static void DailySignIn();
  // Seconds until the next claim opens: 0 when none was ever made or the day has already turned.
  static int64_t GetNextDailySignInCountdown();
  static std::string GetNextDailySignInCountdownShow();
};

}  // namespace game
