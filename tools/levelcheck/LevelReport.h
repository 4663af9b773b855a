#pragma once
// The checker's outputs for designers: a text table of every level, the level on which each
// board element first occurs, and an SVG plot of the campaign's difficulty and time curve.
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tools/levelcheck/ContentChecker.h"

namespace game {

class LevelReport {
 public:
  static void PrintTable(std::ostream& out, const std::vector<LevelReportRow>& rows);
  // The first campaign level on which each board element occurs.
  static void PrintFirstOccurrences(std::ostream& out, const std::vector<LevelReportRow>& rows,
                                    const std::map<std::string, LevelConfig>& layouts);
  // Returns false when the file cannot be written.
  static bool WritePlot(const std::string& path, const std::vector<LevelReportRow>& rows);
};

}  // namespace game
