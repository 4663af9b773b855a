#pragma once
// The launch bookkeeping, once per app start: first and last launch times, today's launch count,
// total launches and days, consecutive login days; and the retention day derived from them.
// Calendar days are local dates of the wall clock, so a clock set back or forth only ever counts
// whole dates.
#include <cstdint>

namespace game {

class QuorilDataHelper {
 public:
  struct Launch {
    bool first = false;       // the first launch of the installation
    bool todayFirst = false;  // the first launch of this calendar day
  };
  static Launch LaunchGame();
  // 1 on the first day, else the days since the first launch's date + 1.
  static int RetentionDay(int64_t now);
  // "continuous_login_days" when the player has come every day since the first, else 1.
  static int ConsecutiveDaysFromFirst(int64_t now);
};

}  // namespace game
