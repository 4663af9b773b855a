#pragma once
// The checker's outputs for designers: a text table of every level, the means per block of ten,
// the level on which each board element first occurs, and an SVG plot of the tracks' curves.
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tools/levelcheck/ContentChecker.h"

namespace game {

// The means of one block of consecutive levels of a track.
struct BlockMeans {
  int first = 0, last = 0;
  int levels = 0;
  double items = 0, time = 0, frontFill = 0, plannerClockUse = 0;
  double casualLoss = 0, timeLoss = 0, spaceLoss = 0;
};

class LevelReport {
 public:
  static void PrintTable(std::ostream& out, const std::vector<LevelReportRow>& rows);
  // Per track, the means of each block of ten levels.
  static void PrintBlocks(std::ostream& out, const std::vector<LevelReportRow>& rows);
  // Per track, the means of each block of `size` levels (1 to size, size + 1 to 2 size, ...).
  static std::map<std::string, std::vector<BlockMeans>> Blocks(const std::vector<LevelReportRow>& rows, int size);
  // The first campaign level on which each board element occurs.
  static void PrintFirstOccurrences(std::ostream& out, const std::vector<LevelReportRow>& rows,
                                    const std::map<std::string, LevelConfig>& layouts);
  // Returns false when the file cannot be written.
  static bool WritePlot(const std::string& path, const std::vector<LevelReportRow>& rows);
};

}  // namespace game
