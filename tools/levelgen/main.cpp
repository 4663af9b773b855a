// levelgen: generates the shipped layouts and their table rows from the level plan.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <semaphore>
#include <thread>

#include "tools/levelcheck/CurveTargets.h"
#include "tools/levelcheck/TableFiles.h"
#include "tools/levelgen/ClockTuning.h"
#include "tools/levelgen/LevelPlan.h"

namespace {

// The last step is the one that loosens fill, hiding, layers and locks. A higher count would
// repeat the first, milder step with new seeds before getting there.
constexpr int kEasingSteps = 2;

// Quotes a field when it holds a comma, a quote or a line break, and doubles the quotes inside it:
// 5" jar, red becomes "5"" jar, red". Other text is returned as it is.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// Binary mode keeps the line ends as \n on every platform, so the output does not depend on where
// the tool runs. A file that cannot be opened leaves the stream failed, which gives false.
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

// Loads the plan, builds or measures its levels in parallel, tunes the clocks track by track, then
// writes layouts and tables from this one thread. Faults in the plan or the tables stop it before
// anything is written. The exit code is 1 as soon as one level or file failed.
int main(int argc, char** argv) {
  CLI::App app{"Generates the layouts and level tables from the level plan"};
  std::string planPath = "docs/levels/plan.json";
  std::string assetsDir = "assets";
  app.add_option("--plan", planPath, "level plan (JSON)")->check(CLI::ExistingFile);
  app.add_option("--assets", assetsDir, "assets folder to write Levels/ and Tables/ into");
  // hardware_concurrency may return 0 when the number is unknown, and a semaphore with no permits
  // would block every build.
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  app.add_option("--threads", threads, "levels built at once (default: one per core)")->check(CLI::PositiveNumber);
  bool clocksOnly = false;
  app.add_flag("--clocks-only", clocksOnly,
               "keep the shipped layouts: measure them, set the clocks across the tracks and rewrite the "
               "layouts' times and the tables");
  // The macro returns from main by itself after --help or a bad argument.
  CLI11_PARSE(app, argc, argv);

  game::LevelPlan plan;
  try {
    plan = game::LevelPlan::Load(planPath);
  } catch (const std::exception& e) {
    std::cerr << "levelgen: " << e.what() << "\n";
    return 1;
  }
  const std::filesystem::path assets(assetsDir);
  // The goods pool, ascending, so that a layer sorted by pool id keeps the order of first meeting.
  std::vector<std::string> tableFaults;
  std::vector<int> goodsIds =
      game::TableFiles::GoodsIds((assets / "Tables").string(), tableFaults).value_or(std::vector<int>{});
  for (const std::string& fault : tableFaults) std::cerr << "levelgen: " << fault << "\n";
  if (!tableFaults.empty()) return 1;
  if (goodsIds.empty())
    std::cerr << "levelgen: no goods table in " << assetsDir << "/Tables; goods are numbered 1, 2, 3...\n";
  std::sort(goodsIds.begin(), goodsIds.end());
  // This has to happen before the builds start, because the workers read the planned levels by
  // reference.
  for (auto* track : {&plan.campaign, &plan.hard, &plan.superHard})
    for (game::PlannedLevel& planned : *track) planned.params.goodsIds = goodsIds;
  // With --clocks-only each level's camera size is the shipped one.
  std::map<int, float> shippedSizes;
  // The rows are keyed by layout name, which is the ID that the LevelConfigDesign table is written
  // with below. tableFaults is still empty here, so what it holds afterwards comes from this load.
  if (clocksOnly) {
    const game::LevelTables tables = game::TableFiles::Load((assets / "Tables").string(), tableFaults);
    for (const auto& row : tables.levelConfigDesigns) shippedSizes[row.ID] = row.OrthographicSize;
    for (const std::string& fault : tableFaults) std::cerr << "levelgen: " << fault << "\n";
    if (!tableFaults.empty()) return 1;
  }
  std::filesystem::create_directories(assets / "Levels");
  std::filesystem::create_directories(assets / "Tables");

  std::string levelDesign = "ID,Level,Type,LevelName\n";
  std::string configDesign = "ID,Type,IsBossLevel,OrthographicSize,Difficulty,Duration,Remark\n";
  const std::string challengeHeader =
      "ID,LevelGroupId,Level,UnlockType,UnlockConditions,OpenType,OpenCondition,Rewards,LevelName\n";
  std::string hardDesign = challengeHeader, superHardDesign = challengeHeader;
  bool ok = true;

  // Every level has its own seeded generator, so levels are built side by side and written in plan order.
  struct Outcome {
    // Empty when the level could not be made or measured; error then says why.
    std::optional<game::GeneratedLevel> level;
    std::string error;
    int eased = 0;  // easing steps the plan needed
  };
  // At most one level per core is built at a time: each search holds its positions in memory.
  std::counting_semaphore<> cores(threads);
  // Levels come out in plan order once their tracks are tuned; progress is shown as they are made.
  std::atomic<int> made = 0;
  // The shipped layout measured again, for --clocks-only.
  auto measure = [&assets, &shippedSizes](const game::PlannedLevel& planned, std::string& error) {
    const std::string path = (assets / "Levels" / (std::to_string(planned.name) + ".json")).string();
    game::LevelConfigParse parsed = game::LoadLevelConfigFile(path);
    const auto size = shippedSizes.find(planned.name);
    if (!parsed.config || size == shippedSizes.end()) {
      // Two causes share this branch: the layout was read but its table row is missing, or the
      // layout itself could not be loaded.
      error = parsed.config ? "no LevelConfigDesign row" : path + ": " + parsed.error;
      return std::optional<game::GeneratedLevel>();
    }
    return game::LevelGenerator::Measure(planned.params, *parsed.config, size->second, error);
  };
  // Starts a thread for each level at once, and the semaphore decides how many of them work. The
  // tasks hold references to the plan and to locals of main, so the futures have to be collected
  // before those go away.
  auto start = [&cores, &made, &measure, clocksOnly](const std::vector<game::PlannedLevel>& track) {
    std::vector<std::future<Outcome>> futures;
    for (const game::PlannedLevel& planned : track) {
      futures.push_back(std::async(std::launch::async, [&planned, &cores, &made, &measure, clocksOnly] {
        // The permit is given back by hand on both ways out; a new return in between needs its own
        // release.
        cores.acquire();
        Outcome outcome;
        if (clocksOnly) {
          outcome.level = measure(planned, outcome.error);
          cores.release();
          return outcome;
        }
        outcome.level = game::LevelGenerator::Generate(planned.params, outcome.error);
        // A plan that no attempt meets is eased step by step, and the log says so: first any number
        // of free front slots, then fronts may start emptier, more goods may be hidden and layers
        // behind part-filled, and (but for an introduction) one lock fewer.
        game::GeneratorParams eased = planned.params;
        // A level with a remark that is not a boss counts as an introduction and keeps its locks
        // when the plan is eased.
        const bool introduction = !planned.remark.empty() && planned.difficulty == 0;
        for (int step = 1; step <= kEasingSteps && !outcome.level; ++step) {
          eased.freeSlots = 0;
          if (step == kEasingSteps) {
            // A fill of 0.9 drops to 0.75 and a hide chance of 0.2 rises to 0.4, while one of 0.4
            // stops at the cap of 0.5.
            eased.minFrontFill = std::max(0.0, eased.minFrontFill - 0.15);
            eased.hideChance = std::min(0.5, eased.hideChance + 0.2);
            eased.fullLayers = false;
            if (!introduction) eased.locks = std::max(0, eased.locks - 1);
          }
          // The eased copy carries over from step to step, so the second step searches from the
          // planned seed plus 15838 and does not walk the sequence that has just failed.
          eased.seed += 7919;
          outcome.level = game::LevelGenerator::Generate(eased, outcome.error);
          outcome.eased = step;
        }
        cores.release();
        // The increment is atomic and its result is printed, so no two messages show the same
        // count.
        std::cerr << fmt::format("levelgen: {} levels made (layout {})\n", ++made, planned.name) << std::flush;
        return outcome;
      }));
    }
    return futures;
  };
  // Waits in plan order, whatever order the levels finish in. An exception thrown in a worker
  // comes out of get here.
  auto collect = [](std::vector<std::future<Outcome>> futures) {
    std::vector<Outcome> outcomes;
    for (auto& future : futures) outcomes.push_back(future.get());
    return outcomes;
  };
  // The entries point into outcomes, so that vector must not grow or move while the track is being
  // tuned. A failed level keeps its place as a null pointer, which leaves the list in step with
  // the plan.
  auto clocks = [](const std::vector<game::PlannedLevel>& track, std::vector<Outcome>& outcomes) {
    std::vector<game::TrackLevel> levels;
    for (size_t i = 0; i < track.size(); ++i) {
      levels.push_back({outcomes[i].level ? &*outcomes[i].level : nullptr, track[i].difficulty > 0,
                        track[i].params.minLoss, track[i].params.maxLoss});
    }
    return levels;
  };
  auto write = [&](const std::vector<game::PlannedLevel>& track, const std::vector<Outcome>& outcomes, int type,
                   std::string* challengeTable) {
    for (size_t i = 0; i < track.size(); ++i) {
      const game::PlannedLevel& planned = track[i];
      // The number comes from the place in the plan, so a failed level leaves a gap and the later
      // ones keep their numbers.
      const int level = static_cast<int>(i) + 1;
      const Outcome& outcome = outcomes[i];
      const auto& generated = outcome.level;
      // The loop goes on after a failure, so one run reports all the layouts that failed.
      if (!generated) {
        std::cerr << "levelgen: layout " << planned.name << ": " << outcome.error << "\n";
        ok = false;
        continue;
      }
      const std::string name = std::to_string(planned.name);
      // The write stands to the left of &&, so it is carried out even after an earlier failure.
      ok = WriteFile(assets / "Levels" / (name + ".json"), game::LevelConfigToJson(generated->config)) && ok;
      configDesign +=
          fmt::format("{},{},{},{},{},{},{}\n", name, type, planned.difficulty > 0 ? 1 : 0, generated->orthographicSize,
                      planned.difficulty, generated->config.time, CsvField(planned.remark));
      // The challenge tracks fill their own table, and the campaign, which passes null, fills
      // LevelDesign. The rows of LevelConfigDesign above are shared by all three.
      if (challengeTable) {
        *challengeTable += fmt::format("{},{},{},{},{},{},{},{},{}\n", level, planned.levelGroupId, level,
                                       planned.unlockType, planned.unlockConditions, planned.openType,
                                       planned.openCondition, CsvField(planned.rewards), name);
      } else {
        levelDesign += fmt::format("{},{},0,{}\n", level, level, name);
      }
      const game::LevelAnalysis& a = generated->analysis;
      std::cout << fmt::format(
                       "{:>5}  attempt {:>3}  moves {:>3}  positions {:>6}  fill {:>3.0f}%  planner {:>3.0f}%  casual lost "
                       "{:>3.0f}% (space {:>3.0f}%){}{}  time {:>3}  size {:>4}\n",
                       name, generated->attempt, a.shortest, a.positions, 100 * a.frontFill, 100 * a.plannerClockUse,
                       100 * a.casualShares.Losses(), 100 * a.casualShares.spaceLosses,
                       generated->outsideBand ? " (outside its band)" : "",
                       outcome.eased > 0 ? fmt::format(" (plan eased {} times)", outcome.eased) : "",
                       generated->config.time,
                       generated->orthographicSize)
                << std::flush;
    }
  };
  // All three tracks are started before the first is waited for, so they share the permits and no
  // core idles between tracks.
  auto campaignFutures = start(plan.campaign), hardFutures = start(plan.hard), superHardFutures = start(plan.superHard);
  std::vector<Outcome> campaign = collect(std::move(campaignFutures)), hard = collect(std::move(hardFutures)),
                       superHard = collect(std::move(superHardFutures));
  // Shipped content is rewritten whole or not at all.
  if (clocksOnly) {
    bool measured = true;
    for (const auto& [track, outcomes] :
         {std::pair{&plan.campaign, &campaign}, std::pair{&plan.hard, &hard}, std::pair{&plan.superHard, &superHard}}) {
      for (size_t i = 0; i < track->size(); ++i) {
        // The check runs to the end of all tracks before giving up, so that every layout that
        // could not be measured is named.
        if (outcomes->at(i).level) continue;
        std::cerr << "levelgen: layout " << (*track)[i].name << ": " << outcomes->at(i).error << "\n";
        measured = false;
      }
    }
    if (!measured) return 1;
  }
  // Clocks are set across each track, the campaign first: the challenge tracks must beat it.
  std::vector<game::TrackLevel> campaignClocks = clocks(plan.campaign, campaign);
  std::vector<game::TrackLevel> hardClocks = clocks(plan.hard, hard);
  std::vector<game::TrackLevel> superHardClocks = clocks(plan.superHard, superHard);
  game::ClockTuning::Tune(campaignClocks);
  // The campaign list is passed in after its own tuning, and the hard list likewise to the next
  // call. Another order would compare a track with clocks that are still to change.
  game::ClockTuning::Tune(hardClocks, campaignClocks, game::CurveTargets::kTrackDepthStep);
  game::ClockTuning::Tune(superHardClocks, hardClocks);
  // The calls append to the same configDesign text, so their order is the order of its rows.
  write(plan.campaign, campaign, 0, nullptr);
  write(plan.hard, hard, 1, &hardDesign);
  write(plan.superHard, superHard, 2, &superHardDesign);

  ok = WriteFile(assets / "Tables" / "LevelDesign.csv", levelDesign) && ok;
  ok = WriteFile(assets / "Tables" / "LevelConfigDesign.csv", configDesign) && ok;
  ok = WriteFile(assets / "Tables" / "HardLevelDesign.csv", hardDesign) && ok;
  ok = WriteFile(assets / "Tables" / "SuperHardLevelDesign.csv", superHardDesign) && ok;
  return ok ? 0 : 1;
}
