#pragma once
// Rules over the saved life count.
#include <cstdint>
#include <string>

namespace game {

class HealthHelper {
 public:
  // Adds lives up to the maximum; full lives end the regeneration period.
  static void AddHealth(int count, bool isNotify = true);
  // Takes lives down to 0; the first missing life starts the regeneration period.
  static void SpendHealth(int count, bool isNotify = true);
  static bool CanAfford(int cost);
  // "MM:SS" (minutes may have more digits); "00:00" for zero or less.
  static std::string SecondToString2(int64_t seconds);
};

}  // namespace game
