#pragma once
// The shape the content is made to: how many levels, how fair and how tense they are by blocks,
// how often space runs out, the bosses' teeth, the clocks, new elements and the challenge tracks.
// Each target is measured on the checked levels and reported met or missed with its figures.
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tools/levelcheck/ContentChecker.h"

namespace game {

struct TargetResult {
  std::string name;
  bool met = false;
  std::string figures;  // what was measured, in a line
};

class CurveTargets {
 public:
  static constexpr double kBossRise = 0.15;   // a boss's casual losses above the mean of the nine before it
  static constexpr double kClockJump = 1.6;   // most a clock may exceed its neighbours' unless it is a boss
  static constexpr int kTrackDepthStep = 5;   // challenge level k is as deep as campaign level 5k
  static std::vector<TargetResult> Measure(const std::vector<LevelReportRow>& rows,
                                           const std::map<std::string, LevelConfig>& layouts);
  static void Print(std::ostream& out, const std::vector<TargetResult>& results);
  // The board elements and variants a layout shows ("lock", "locks2", "movers2", "dropstack", ...).
  static std::vector<std::string> Elements(const LevelConfig& config);
};

}  // namespace game
