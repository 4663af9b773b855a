// levelcheck: checks the shipped levels and proves each one can be won.
#include <CLI/CLI.hpp>

#include <chrono>
#include <iostream>

#include "tools/levelcheck/ContentChecker.h"
#include "tools/levelcheck/CurveTargets.h"
#include "tools/levelcheck/LevelReport.h"
#include "tools/levelgen/LevelPlan.h"

// Parses the options, runs the checker once, then prints what it gathered. The exit code is 0 only
// when the run ends without faults, so a script can rely on it; warnings are printed but do not
// change it.
int main(int argc, char** argv) {
  CLI::App app{"Checks every layout and level table and proves each level can be won"};
  game::ContentChecker::Options options;
  std::string plotPath;
  bool quiet = false;
  // The check applies to a path given on the command line; the default folder in options does not
  // pass through it.
  app.add_option("--assets", options.assetsDir, "assets folder holding Levels/ and Tables/")
      ->check(CLI::ExistingDirectory);
  app.add_option("--plot", plotPath, "write an SVG of goods, clock and the players' results per level of every track");
  app.add_option("--assume-goods-pool", options.assumedGoodsPool,
                 "goods pool size to assume while Tables/ItemConfigDesign.csv is absent");
  app.add_option("--max-positions", options.limits.proofPositions, "search budget per lock placement");
  std::string planPath;
  app.add_option("--plan", planPath, "level plan: check every level's casual loss band")
      ->check(CLI::ExistingFile);
  app.add_option("--threads", options.threads, "worker threads (default: one per usable core)");
  app.add_option("--sample", options.sample,
                 "prove only the layouts of every N-th level of each track (the table checks cover all)");
  app.add_flag("--quiet", quiet, "print faults and the summary only");
  // Returns from main by itself on a bad argument or on --help, so nothing below runs then.
  CLI11_PARSE(app, argc, argv);
  // The bands must be in options before the checker is built from them.
  if (!planPath.empty()) {
    try {
      const game::LevelPlan plan = game::LevelPlan::Load(planPath);
      // Pointers avoid copying the three level lists. The key is the level's number as text,
      // without its track.
      for (const auto* track : {&plan.campaign, &plan.hard, &plan.superHard}) {
        for (const game::PlannedLevel& level : *track) {
          options.plannedBands[std::to_string(level.name)] = {level.params.minLoss, level.params.maxLoss};
        }
      }
    } catch (const std::exception& e) {
      // A plan that cannot be loaded ends the run before any level is checked.
      std::cout << "fault: " << e.what() << "\n";
      return 1;
    }
  }

  // A steady clock is not moved by changes to the system time; the span covers building the
  // checker as well as running it.
  const auto started = std::chrono::steady_clock::now();
  game::ContentChecker checker(options);
  checker.Run();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  if (!quiet) {
    game::LevelReport::PrintTable(std::cout, checker.Rows());
    game::LevelReport::PrintBlocks(std::cout, checker.Rows());
    game::LevelReport::PrintFirstOccurrences(std::cout, checker.Rows(), checker.Layouts());
    game::CurveTargets::Print(std::cout, game::CurveTargets::Measure(checker.Rows(), checker.Layouts()));
  }
  for (const std::string& warning : checker.Warnings()) std::cout << "warning: " << warning << "\n";
  for (const std::string& fault : checker.Faults()) std::cout << "fault: " << fault << "\n";
  // The plot is independent of --quiet. A failed write returns here, after the faults are listed
  // but before the summary.
  if (!plotPath.empty() && !game::LevelReport::WritePlot(plotPath, checker.Rows())) {
    std::cout << "fault: cannot write " << plotPath << "\n";
    return 1;
  }
  if (options.sample > 0)
    std::cout << checker.ProvedCount() << " layouts proved (every " << options.sample << "th level)\n";
  std::cout << checker.LayoutCount() << " layouts, " << checker.Rows().size() << " levels checked in " << seconds
            << " s; " << checker.Faults().size() << " faults\n";
  return checker.Faults().empty() ? 0 : 1;
}
