#pragma once
// The checker's outputs for designers: a text table of every level and an SVG plot of the
// campaign's difficulty and time curve.
#include <ostream>
#include <string>
#include <vector>

#include "tools/levelcheck/ContentChecker.h"

namespace game {

class LevelReport {
 public:
  static void PrintTable(std::ostream& out, const std::vector<LevelReportRow>& rows);
  // Returns false when the file cannot be written.
  static bool WritePlot(const std::string& path, const std::vector<LevelReportRow>& rows);
};

}  // namespace game
