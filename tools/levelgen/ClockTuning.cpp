#include "tools/levelgen/ClockTuning.h"

#include <cmath>

#include "tools/levelcheck/CurveTargets.h"

namespace game {
namespace {

constexpr int kStep = 5;          // clocks move in 5 s steps
constexpr double kMargin = 0.01;  // shares are compared with this to spare
constexpr int kRounds = 4;        // rounds of the three passes: each may undo a little of another's work
constexpr int kSmoothingPasses = 50;

double Loss(const TrackLevel& t) { return t.level->analysis.casualShares.Losses(); }
int Time(const TrackLevel& t) { return t.level->config.time; }

bool Tighten(TrackLevel& t) {
  if (Time(t) - kStep < t.level->leastTime) return false;
  LevelGenerator::SetTime(*t.level, Time(t) - kStep);
  return true;
}

double MeanLossBefore(const std::vector<TrackLevel>& track, size_t i, size_t count) {
  double sum = 0;
  int n = 0;
  for (size_t j = i >= count ? i - count : 0; j < i; ++j) {
    if (track[j].level) sum += Loss(track[j]), ++n;
  }
  return n > 0 ? sum / n : 0;
}

void TightenBosses(std::vector<TrackLevel>& track) {
  for (size_t i = 0; i < track.size(); ++i) {
    TrackLevel& boss = track[i];
    if (!boss.boss || !boss.level) continue;
    while (Loss(boss) < MeanLossBefore(track, i, 9) + CurveTargets::kBossRise + kMargin && Tighten(boss)) {
    }
  }
}

void TightenAbove(std::vector<TrackLevel>& track, const std::vector<TrackLevel>& easier, int depthStep) {
  for (size_t k = 1; k <= track.size(); ++k) {
    const size_t depth = k * static_cast<size_t>(depthStep);
    if (depth > easier.size() || !track[k - 1].level || !easier[depth - 1].level) continue;
    while (Loss(track[k - 1]) < Loss(easier[depth - 1]) + kMargin && Tighten(track[k - 1])) {
    }
  }
}

double NeighbourMean(const std::vector<TrackLevel>& track, size_t i) {
  double sum = 0;
  int n = 0;
  for (size_t j : {i - 1, i + 1}) {
    if (j < track.size() && track[j].level) sum += Time(track[j]), ++n;
  }
  return n > 0 ? sum / n : 0;
}

void Smooth(std::vector<TrackLevel>& track) {
  for (int pass = 0; pass < kSmoothingPasses; ++pass) {
    bool changed = false;
    for (size_t i = 0; i < track.size(); ++i) {
      TrackLevel& t = track[i];
      const double mean = NeighbourMean(track, i);
      if (t.boss || !t.level || mean == 0 || Time(t) <= CurveTargets::kClockJump * mean) continue;
      const int within = static_cast<int>(std::floor(CurveTargets::kClockJump * mean / kStep)) * kStep;
      if (within < Time(t) && Time(t) > t.level->leastTime) {
        LevelGenerator::SetTime(*t.level, within);
        changed = true;
      }
      if (Time(t) <= CurveTargets::kClockJump * NeighbourMean(track, i)) continue;
      // The jumper is at its least: its ordinary neighbours get the clocks it needs them to have.
      const int wanted = static_cast<int>(std::ceil(Time(t) / CurveTargets::kClockJump / kStep)) * kStep;
      for (size_t j : {i - 1, i + 1}) {
        if (j >= track.size() || !track[j].level || track[j].boss || Time(track[j]) >= wanted) continue;
        const int before = Time(track[j]);
        LevelGenerator::SetTime(*track[j].level, wanted);
        changed = changed || Time(track[j]) != before;
      }
    }
    if (!changed) return;
  }
}

}  // namespace

void ClockTuning::Tune(std::vector<TrackLevel>& track, const std::vector<TrackLevel>& easier, int depthStep) {
  for (int round = 0; round < kRounds; ++round) {
    TightenAbove(track, easier, depthStep);
    TightenBosses(track);
    Smooth(track);
  }
}

}  // namespace game
