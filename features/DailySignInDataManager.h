#pragma once
// Saved sign-in state. Every call reads or writes the preference store.
#include <cstdint>

namespace game {

class DailySignInDataManager {
 public:
  static int GetTotalDayCount();
  static void SetTotalDayCount(int count);
  // Claims in the current seven-day cycle, always 0..6: a value outside is stored and read as 0.
  static int GetWeekDayCount();
  static void SetWeekDayCount(int count);
  // Unix seconds of the last claim; 0 before the first.
  static int64_t GetLastSignInTime();
  static void SetLastSignInTime(int64_t seconds);
};

}  // namespace game
