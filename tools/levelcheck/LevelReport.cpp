/*
 * Turns the checker's level rows into three outputs: a fixed-width text table, the list of first
 * campaign levels per board element, and an SVG plot of the campaign. Each function reads the rows
 * it is handed and writes to one stream; nothing is kept between calls, so they can run in any
 * order. A row whose analysis pointer is null still gets a short table line and still counts for
 * first occurrences, but is left out of the plot, which needs its difficulty.
 */
#include "tools/levelcheck/LevelReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace game {

void LevelReport::PrintTable(std::ostream& out, const std::vector<LevelReportRow>& rows) {
  // The fifteen widths here are repeated in the row format below; change both together or the
  // columns drift apart.
  out << fmt::format("{:<9} {:>5} {:>6} {:>5} {:>5} {:>5} {:>5} {:>6} {:>9} {:>8} {:>6} {:>5} {:>6} {:>6} {:>5}\n",
                     "track", "level", "layout", "kinds", "items", "locks", "picks", "moves", "positions", "deadends",
                     "stuck%", "time", "mov/s", "diff", "boss");
  for (const LevelReportRow& row : rows) {
    const LevelAnalysis* a = row.analysis;
    // Without an analysis just the first three columns can be filled; everything after them reads
    // through the pointer.
    if (!a) {
      out << fmt::format("{:<9} {:>5} {:>6}   (not analysed: see faults)\n", row.track, row.level, row.layout);
      continue;
    }
    // casualFailRate is a share, so a rate of 0.25 prints as 25.0 under stuck%.
    out << fmt::format(
        "{:<9} {:>5} {:>6} {:>5} {:>5} {:>5} {:>5} {:>6} {:>9} {:>8} {:>6.1f} {:>5} {:>6.2f} {:>6.1f} {:>5}\n",
        row.track, row.level, row.layout, a->goodsKinds, a->items, row.locks, a->lockPicks, a->shortest, a->positions,
        a->deadEnds, 100.0 * a->casualFailRate, row.time, a->movesPerSecond, a->difficulty, row.bossDifficulty);
  }
}

void LevelReport::PrintFirstOccurrences(std::ostream& out, const std::vector<LevelReportRow>& rows,
                                        const std::map<std::string, LevelConfig>& layouts) {
  struct Element {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; whatever a
    // test needs must come in through its two arguments.
    bool (*test)(const LevelConfig&, const ContainerInfo&);
  };
  // The tests overlap on purpose of their conditions: a Single shelf that moves along a row counts
  // for both entries, while a Normal shelf counts only with moveType 0. The lock test looks at the
  // layout alone, yet it still runs once per shelf.
  const Element elements[] = {
      {"Normal shelf",
       [](const LevelConfig&, const ContainerInfo& c) { return c.containerType == 0 && c.moveType == 0; }},
      {"goods in a layer behind", [](const LevelConfig&, const ContainerInfo& c) { return c.itemsInLayer.size() > 1; }},
      {"lock", [](const LevelConfig& l, const ContainerInfo&) { return l.lockContainerCount > 0; }},
      {"Single shelf", [](const LevelConfig&, const ContainerInfo& c) { return c.containerType == 1; }},
      {"OneSlot shelf", [](const LevelConfig&, const ContainerInfo& c) { return c.containerType == 2; }},
      {"row mover", [](const LevelConfig&, const ContainerInfo& c) { return c.moveType == 2 || c.moveType == 3; }},
      {"column mover", [](const LevelConfig&, const ContainerInfo& c) { return c.moveType == 4 || c.moveType == 5; }},
      {"drop shelf", [](const LevelConfig&, const ContainerInfo& c) { return c.moveType == 1; }},
  };
  out << "first campaign level of each board element:\n";
  for (const Element& element : elements) {
    int first = 0;
    for (const LevelReportRow& row : rows) {
      const auto layout = layouts.find(row.layout);
      // Keeps the lowest level whatever the row order. With matches on levels 12, 7 and 9, first
      // goes from 0 to 12, then to 7, and 9 is skipped because 7 is already lower. Rows whose
      // layout is not in the map are passed over.
      if (row.track != "campaign" || layout == layouts.end() || (first != 0 && first <= row.level)) continue;
      const LevelConfig& config = layout->second;
      const auto& shelves = config.containers;
      if (std::any_of(shelves.begin(), shelves.end(),
                      [&](const ContainerInfo& c) { return element.test(config, c); })) {
        first = row.level;
      }
    }
    // Zero stands for not found, which works as long as campaign levels are numbered from 1.
    out << fmt::format("  {:<24} {}\n", element.name, first > 0 ? std::to_string(first) : std::string("none"));
  }
}

bool LevelReport::WritePlot(const std::string& path, const std::vector<LevelReportRow>& rows) {
  // Pointers into rows, kept in row order. The filter is what lets the later loops read analysis
  // without a null check.
  std::vector<const LevelReportRow*> campaign;
  for (const LevelReportRow& row : rows) {
    if (row.track == "campaign" && row.analysis) campaign.push_back(&row);
  }
  std::ofstream out(path);
  if (!out) return false;
  constexpr double kWidth = 960, kHeight = 420, kLeft = 60, kRight = 60, kTop = 40, kBottom = 50;
  const double plotWidth = kWidth - kLeft - kRight, plotHeight = kHeight - kTop - kBottom;
  // Starting the maxima at 1 keeps the divisions in y() away from zero, also when no campaign row
  // qualifies.
  double maxDifficulty = 1, maxTime = 1;
  int maxLevel = 1;
  for (const LevelReportRow* row : campaign) {
    maxDifficulty = std::max(maxDifficulty, row->analysis->difficulty);
    maxTime = std::max(maxTime, static_cast<double>(row->time));
    maxLevel = std::max(maxLevel, row->level);
  }
  // Level 1 lands on the left axis and maxLevel on the right one. The plot is 840 wide, so with
  // 101 levels, level 51 sits at 60 + 840 * 50 / 100 = 480. The inner max covers a campaign of one
  // level, where the divisor would be 0.
  auto x = [&](int level) { return kLeft + plotWidth * (level - 1) / std::max(1, maxLevel - 1); };
  // SVG's y grows downwards, hence the 1 - share: the maximum lies at 40, half of it at 205 and
  // zero at 370.
  auto y = [&](double value, double max) { return kTop + plotHeight * (1.0 - value / max); };

  out << fmt::format(
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="sans-serif" font-size="12">)",
             kWidth, kHeight)
      << "\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  out << fmt::format(
      "<text x=\"{}\" y=\"22\" font-size=\"15\">Campaign: difficulty (blue) and time in seconds (orange); "
      "boss levels marked red</text>\n",
      kLeft);
  out << fmt::format("<line x1=\"{0}\" y1=\"{1}\" x2=\"{0}\" y2=\"{2}\" stroke=\"black\"/>\n", kLeft, kTop,
                     kTop + plotHeight);
  out << fmt::format("<line x1=\"{0}\" y1=\"{1}\" x2=\"{2}\" y2=\"{1}\" stroke=\"black\"/>\n", kLeft, kTop + plotHeight,
                     kLeft + plotWidth);
  out << fmt::format("<line x1=\"{0}\" y1=\"{1}\" x2=\"{0}\" y2=\"{2}\" stroke=\"black\"/>\n", kLeft + plotWidth, kTop,
                     kTop + plotHeight);
  // Both scales share the same five heights: difficulty is labelled on the left, time on the
  // right, each as quarters of its own maximum.
  for (int tick = 0; tick <= 4; ++tick) {
    const double share = tick / 4.0;
    const double ty = kTop + plotHeight * (1 - share);
    out << fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"end\" fill=\"#1f5fbf\">{:.0f}</text>\n", kLeft - 6,
                       ty + 4, maxDifficulty * share);
    out << fmt::format("<text x=\"{}\" y=\"{}\" fill=\"#d0700a\">{:.0f}</text>\n", kLeft + plotWidth + 6, ty + 4,
                       maxTime * share);
  }
  for (int level = 1; level <= maxLevel; level += (maxLevel > 20 ? 5 : 1)) {
    out << fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"middle\">{}</text>\n", x(level), kTop + plotHeight + 16,
                       level);
  }
  out << fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"middle\">level</text>\n", kLeft + plotWidth / 2,
                     kHeight - 10);
  // Points are joined in row order, so the curve runs left to right only if the rows come sorted
  // by level. Each call passes its own maximum, matching the axis of that colour.
  auto polyline = [&](const char* colour, auto value, double max) {
    out << "<polyline fill=\"none\" stroke-width=\"2\" stroke=\"" << colour << "\" points=\"";
    for (const LevelReportRow* row : campaign) out << fmt::format("{:.1f},{:.1f} ", x(row->level), y(value(*row), max));
    out << "\"/>\n";
  };
  // SVG paints in document order: time goes first, so the difficulty line and then its dots lie on
  // top.
  polyline(
      "#d0700a", [](const LevelReportRow& row) { return static_cast<double>(row.time); }, maxTime);
  polyline(
      "#1f5fbf", [](const LevelReportRow& row) { return row.analysis->difficulty; }, maxDifficulty);
  for (const LevelReportRow* row : campaign) {
    const bool boss = row->bossDifficulty > 0;
    out << fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"{}\" fill=\"{}\"/>\n", x(row->level),
                       y(row->analysis->difficulty, maxDifficulty), boss ? 5 : 3, boss ? "#c81e1e" : "#1f5fbf");
  }
  out << "</svg>\n";
  // Stream errors stick, so a write that failed earlier still shows here.
  return static_cast<bool>(out);
}

}  // namespace game
