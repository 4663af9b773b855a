#pragma once
// Checks the shipped levels the way the game will meet them: every layout under Levels/, every
// level table under Tables/, and a proof that each layout can be won.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/LevelConfig.h"
#include "tools/levelcheck/LevelAnalysis.h"
#include "tools/levelcheck/TableFiles.h"

namespace game {

// One playable level of a track, as the report table and the plot show it.
struct LevelReportRow {
  std::string track;  // "campaign", "hard" or "superhard"
  int level = 0;
  std::string layout;
  int time = 0;
  float orthographicSize = 0;
  int bossDifficulty = 0;
  int locks = 0;
  const LevelAnalysis* analysis = nullptr;  // none when the layout could not be analysed
};

// The share of casual plays that should be lost on a level (for time or space), as its plan asks.
struct LossBand {
  double min = 0, max = 1;
};

class ContentChecker {
 public:
  struct Options {
    std::string assetsDir = "assets";
    LevelSolver::Limits limits;
    // Pool size to assume while the goods table (Tables/ItemConfigDesign.csv) is absent.
    std::optional<int> assumedGoodsPool;
    // Planned casual loss bands by layout name; a level outside its band is warned about.
    std::map<std::string, LossBand> plannedBands;
    unsigned threads = 0;  // 0: one per core this process may run on
    // 0: prove every layout. N: prove the layouts of every N-th level of each track (its first,
    // then each N-th after it), so a slow build checks the whole curve on a fixed sample; the
    // table checks still cover every layout.
    unsigned sample = 0;
  };

  explicit ContentChecker(Options options) : _options(std::move(options)) {}
  void Run();

  const std::vector<std::string>& Faults() const { return _faults; }
  const std::vector<std::string>& Warnings() const { return _warnings; }
  const std::vector<LevelReportRow>& Rows() const { return _rows; }
  // Most of the clock the planner may need on any level.
  static constexpr double kPlannerClockUse = 0.85;
  size_t LayoutCount() const { return _layouts.size(); }
  // The layouts whose geometry, proofs, clock and players were checked.
  size_t ProvedCount() const { return _analyses.size(); }
  const std::map<std::string, LevelConfig>& Layouts() const { return _layouts; }

 private:
  void LoadLayouts();
  // The table checks of a layout, cheap; false when it is too broken to be played.
  bool CheckLayout(const std::string& name, const LevelConfig& config);
  // The geometry, the proofs, the clock and the players of a layout, on a worker thread. What makes
  // the level unfair or unwinnable goes to `faults`; casual losses outside the planned band, which
  // the curve's targets weigh, to `warnings`.
  LevelAnalysis AnalyseLayout(const std::string& name, const LevelConfig& config, std::vector<std::string>& faults,
                              std::vector<std::string>& warnings) const;
  void AnalyseLayouts(const std::vector<std::string>& names);
  // The layouts `sample` picks from the tracks' tables.
  std::set<std::string> SampledLayouts() const;
  // Every track's pace in force for each layout: the strictest of the tracks that play it.
  void AssignPaces();
  void CheckCampaign();
  void CheckChallengeTrack(const std::string& track, const std::string& table,
                           const std::vector<ChallengeLevelDesign>& rows);
  // The layout a table row names, with a fault naming the row when there is none.
  const LevelConfig* LayoutForRow(const std::string& where, const std::string& levelName);
  void CheckOwnGoodsIds(const std::string& where, const std::string& layoutName);
  void AddRow(const std::string& track, int level, const std::string& layoutName);

  Options _options;
  LevelTables _tables;
  std::map<std::string, LevelConfig> _layouts;
  std::map<int, LevelConfigDesign> _configRows;
  std::map<std::string, LevelAnalysis> _analyses;
  std::map<std::string, double> _paces;
  std::optional<size_t> _goodsPool;
  std::vector<std::string> _faults;
  std::vector<std::string> _warnings;
  std::vector<LevelReportRow> _rows;
};

}  // namespace game
