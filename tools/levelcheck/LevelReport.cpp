#include "tools/levelcheck/LevelReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace game {

void LevelReport::PrintTable(std::ostream& out, const std::vector<LevelReportRow>& rows) {
  out << fmt::format(
      "{:<9} {:>5} {:>6} {:>5} {:>5} {:>5} {:>5} {:>6} {:>9} {:>5} {:>5} {:>6} {:>5} {:>6} {:>6} {:>6} {:>5}\n", "track",
      "level", "layout", "kinds", "items", "locks", "picks", "moves", "positions", "fill%", "time", "mov/s", "plan",
      "clock%", "cwin%", "ctime%", "cspc%");
  for (const LevelReportRow& row : rows) {
    const LevelAnalysis* a = row.analysis;
    if (!a) {
      out << fmt::format("{:<9} {:>5} {:>6}   (not analysed: see faults)\n", row.track, row.level, row.layout);
      continue;
    }
    const PlayShares& c = a->casualShares;
    out << fmt::format(
        "{:<9} {:>5} {:>6} {:>5} {:>5} {:>5} {:>5} {:>6} {:>9} {:>5.0f} {:>5} {:>6.2f} {:>5} {:>6.0f} {:>6.1f} {:>6.1f} "
        "{:>5.1f}{}\n",
        row.track, row.level, row.layout, a->goodsKinds, a->items, row.locks, a->lockPicks, a->shortest, a->positions,
        100 * a->frontFill, row.time, a->movesPerSecond, a->planner.won ? "won" : "LOST", 100 * a->plannerClockUse,
        100 * c.wins, 100 * c.timeLosses, 100 * c.spaceLosses, row.bossDifficulty > 0 ? "  boss" : "");
  }
}

void LevelReport::PrintBlocks(std::ostream& out, const std::vector<LevelReportRow>& rows) {
  out << fmt::format("means per block of ten levels:\n{:<9} {:>7} {:>6} {:>5} {:>6} {:>6} {:>6} {:>6} {:>6} {:>7}\n",
                     "track", "levels", "items", "time", "fill%", "clock%", "closs%", "ctime%", "cspc%", "space/l");
  for (const auto& [track, blocks] : Blocks(rows, 10)) {
    for (const BlockMeans& b : blocks) {
      out << fmt::format("{:<9} {:>3}-{:<3} {:>6.0f} {:>5.0f} {:>6.0f} {:>6.0f} {:>6.1f} {:>6.1f} {:>6.1f} {:>6.0f}%\n", track,
                         b.first, b.last, b.items, b.time, 100 * b.frontFill, 100 * b.plannerClockUse,
                         100 * b.casualLoss, 100 * b.timeLoss, 100 * b.spaceLoss,
                         b.casualLoss > 0 ? 100 * b.spaceLoss / b.casualLoss : 0.0);
    }
  }
}

std::map<std::string, std::vector<BlockMeans>> LevelReport::Blocks(const std::vector<LevelReportRow>& rows, int size) {
  std::map<std::string, std::vector<BlockMeans>> tracks;
  for (const LevelReportRow& row : rows) {
    if (!row.analysis) continue;
    std::vector<BlockMeans>& blocks = tracks[row.track];
    const int first = (row.level - 1) / size * size + 1;
    if (blocks.empty() || blocks.back().first != first) blocks.push_back({first, first + size - 1});
    BlockMeans& b = blocks.back();
    const LevelAnalysis& a = *row.analysis;
    const double n = ++b.levels;
    auto mean = [n](double& held, double value) { held += (value - held) / n; };
    mean(b.items, a.items);
    mean(b.time, row.time);
    mean(b.frontFill, a.frontFill);
    mean(b.plannerClockUse, a.plannerClockUse);
    mean(b.casualLoss, a.casualShares.Losses());
    mean(b.timeLoss, a.casualShares.timeLosses);
    mean(b.spaceLoss, a.casualShares.spaceLosses);
  }
  return tracks;
}

void LevelReport::PrintFirstOccurrences(std::ostream& out, const std::vector<LevelReportRow>& rows,
                                        const std::map<std::string, LevelConfig>& layouts) {
  struct Element {
    const char* name;
    bool (*test)(const LevelConfig&, const ContainerInfo&);
  };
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
      if (row.track != "campaign" || layout == layouts.end() || (first != 0 && first <= row.level)) continue;
      const LevelConfig& config = layout->second;
      const auto& shelves = config.containers;
      if (std::any_of(shelves.begin(), shelves.end(),
                      [&](const ContainerInfo& c) { return element.test(config, c); })) {
        first = row.level;
      }
    }
    out << fmt::format("  {:<24} {}\n", element.name, first > 0 ? std::to_string(first) : std::string("none"));
  }
}

namespace {

// One track's panel: goods and clock above, the casual losses (time, then space, stacked) and the
// planner's clock use below; bosses marked.
void PlotTrack(std::ostream& out, const std::string& title, const std::vector<const LevelReportRow*>& rows,
               double top, double width, double height) {
  constexpr double kLeft = 60, kRight = 60, kGap = 24;
  const double plotWidth = width - kLeft - kRight;
  const double strip = (height - 40 - kGap) / 2;
  const double upper = top + 24, lower = upper + strip + kGap;
  double maxItems = 1, maxTime = 1;
  int maxLevel = 1;
  for (const LevelReportRow* row : rows) {
    maxItems = std::max(maxItems, static_cast<double>(row->analysis->items));
    maxTime = std::max(maxTime, static_cast<double>(row->time));
    maxLevel = std::max(maxLevel, row->level);
  }
  auto x = [&](int level) { return kLeft + plotWidth * (level - 0.5) / maxLevel; };
  auto y = [&](double base, double value, double max) { return base + strip * (1.0 - value / max); };
  out << fmt::format("<text x=\"{}\" y=\"{}\" font-size=\"14\">{}</text>\n", kLeft, top + 14, title);
  for (const double base : {upper, lower}) {
    out << fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"none\" stroke=\"black\"/>\n", kLeft,
                       base, plotWidth, strip);
  }
  for (int tick = 0; tick <= 2; ++tick) {
    const double share = tick / 2.0;
    out << fmt::format("<text x=\"{}\" y=\"{:.1f}\" text-anchor=\"end\" fill=\"#2a8a3a\">{:.0f}</text>\n", kLeft - 6,
                       y(upper, share, 1) + 4, maxItems * share);
    out << fmt::format("<text x=\"{}\" y=\"{:.1f}\" fill=\"#d0700a\">{:.0f} s</text>\n", kLeft + plotWidth + 6,
                       y(upper, share, 1) + 4, maxTime * share);
    out << fmt::format("<text x=\"{}\" y=\"{:.1f}\" text-anchor=\"end\">{:.0f}%</text>\n", kLeft - 6,
                       y(lower, share, 1) + 4, 100 * share);
  }
  const int step = maxLevel > 100 ? 20 : maxLevel > 20 ? 10 : 1;
  for (int level = step; level <= maxLevel; level += step) {
    out << fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"middle\">{}</text>\n", x(level),
                       lower + strip + 14, level);
  }
  auto polyline = [&](const char* colour, double base, auto value, double max) {
    out << "<polyline fill=\"none\" stroke-width=\"1.5\" stroke=\"" << colour << "\" points=\"";
    for (const LevelReportRow* row : rows) out << fmt::format("{:.1f},{:.1f} ", x(row->level), y(base, value(*row), max));
    out << "\"/>\n";
  };
  // The losses as stacked bars: time at the bottom, space above it.
  const double bar = std::max(1.0, plotWidth / maxLevel - 0.5);
  for (const LevelReportRow* row : rows) {
    const PlayShares& c = row->analysis->casualShares;
    const double timeTop = y(lower, c.timeLosses, 1), spaceTop = y(lower, c.Losses(), 1);
    out << fmt::format("<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"#f2b872\"/>\n",
                       x(row->level) - bar / 2, timeTop, bar, lower + strip - timeTop);
    out << fmt::format("<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"#6f9fe0\"/>\n",
                       x(row->level) - bar / 2, spaceTop, bar, timeTop - spaceTop);
  }
  polyline("#2a8a3a", upper, [](const LevelReportRow& r) { return static_cast<double>(r.analysis->items); }, maxItems);
  polyline("#d0700a", upper, [](const LevelReportRow& r) { return static_cast<double>(r.time); }, maxTime);
  polyline("black", lower, [](const LevelReportRow& r) { return r.analysis->plannerClockUse; }, 1.0);
  for (const LevelReportRow* row : rows) {
    if (row->bossDifficulty <= 0) continue;
    out << fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"3.5\" fill=\"#c81e1e\"/>\n", x(row->level),
                       y(lower, row->analysis->casualShares.Losses(), 1));
    out << fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"3.5\" fill=\"#c81e1e\"/>\n", x(row->level),
                       y(upper, row->analysis->items, maxItems));
  }
}

}  // namespace

bool LevelReport::WritePlot(const std::string& path, const std::vector<LevelReportRow>& rows) {
  std::ofstream out(path);
  if (!out) return false;
  constexpr double kWidth = 1200, kCampaignHeight = 320, kTrackHeight = 260, kHead = 50;
  const std::pair<const char*, const char*> tracks[] = {
      {"campaign", "Campaign"}, {"hard", "Hard track"}, {"superhard", "Super-hard track"}};
  const double height = kHead + kCampaignHeight + 2 * kTrackHeight + 10;
  out << fmt::format(
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="sans-serif" font-size="11">)",
             kWidth, height)
      << "\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  out << "<text x=\"60\" y=\"20\" font-size=\"14\">Above: goods (green, left) and clock (orange, right). Below: casual "
         "plays lost for time (orange bars) and for space (blue bars),</text>\n"
         "<text x=\"60\" y=\"38\" font-size=\"14\">and the share of the clock the planner uses (black). Bosses marked "
         "red.</text>\n";
  double top = kHead;
  for (const auto& [track, title] : tracks) {
    std::vector<const LevelReportRow*> shown;
    for (const LevelReportRow& row : rows) {
      if (row.track == track && row.analysis) shown.push_back(&row);
    }
    const double panel = std::string(track) == "campaign" ? kCampaignHeight : kTrackHeight;
    if (!shown.empty()) PlotTrack(out, title, shown, top, kWidth, panel);
    top += panel;
  }
  out << "</svg>\n";
  return static_cast<bool>(out);
}

}  // namespace game
