#include "tools/levelgen/ClockTuning.h"

#include <algorithm>
#include <cmath>

#include "tools/levelcheck/CurveTargets.h"

namespace game {
namespace {

constexpr int kStep = 5;          // clocks move in 5 s steps
constexpr double kMargin = 0.01;  // shares are compared with this to spare
constexpr int kRounds = 4;        // rounds of the three passes: each may undo a little of another's work
constexpr int kSmoothingPasses = 50;
constexpr size_t kTen = 10;       // levels whose mean loss stays within their bands
constexpr size_t kBlock = 30;     // levels whose mean loss may not fall below the block before

double Loss(const TrackLevel& t) { return t.level->analysis.casualShares.Losses(); }
double LossAt(const TrackLevel& t, int seconds) { return t.level->analysis.casual.At(seconds).Losses(); }
int Time(const TrackLevel& t) { return t.level->config.time; }

// A step shorter stays at or above the level's fair least and keeps its losses at most its band's top.
bool CanTighten(const TrackLevel& t) {
  const int shorter = Time(t) - kStep;
  return shorter >= t.level->leastTime && LossAt(t, shorter) <= t.maxLoss;
}

// A step longer stays within the level's most and keeps its losses at least its band's bottom.
bool CanLoosen(const TrackLevel& t) {
  const int longer = Time(t) + kStep;
  return longer <= t.level->mostTime && LossAt(t, longer) >= t.minLoss;
}

// A step longer stays within the level's most, whatever its losses.
bool CanLoosenAnyway(const TrackLevel& t) { return Time(t) + kStep <= t.level->mostTime; }

bool Tighten(TrackLevel& t) {
  if (!CanTighten(t)) return false;
  LevelGenerator::SetTime(*t.level, Time(t) - kStep);
  return true;
}

// The clock the jump rule weighs: a mover level's less the planner's measured wait for the movers.
double WorkClock(const TrackLevel& t) { return Time(t) - t.level->analysis.PlannerWait(); }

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

bool Jumps(const std::vector<TrackLevel>& track, size_t i) {
  const double mean = NeighbourMean(track, i);
  return !track[i].boss && track[i].level && mean > 0 && WorkClock(track[i]) > CurveTargets::kClockJump * mean;
}

// Whether the clock of level i may take one step (+1 or -1) without a jump at it or its neighbours.
bool StaysSmooth(std::vector<TrackLevel>& track, size_t i, int step) {
  TrackLevel& t = track[i];
  const int before = Time(t);
  t.level->config.time = before + step * kStep;
  bool smooth = true;
  for (size_t j : {i - 1, i, i + 1}) smooth = smooth && (j >= track.size() || !Jumps(track, j));
  t.level->config.time = before;
  return smooth;
}

// Whether the ten levels around level i (1-10, 11-20, ...) would still lose on average no more than
// the highest band of their ordinary levels with level i a step tighter.
bool TenStaysInBand(const std::vector<TrackLevel>& track, size_t i) {
  const size_t first = i / kTen * kTen, last = std::min(track.size(), first + kTen);
  double sum = 0, top = 0;
  int n = 0;
  for (size_t j = first; j < last; ++j) {
    if (!track[j].level) continue;
    sum += j == i ? LossAt(track[j], Time(track[j]) - kStep) : Loss(track[j]), ++n;
    if (!track[j].boss) top = std::max(top, track[j].maxLoss);
  }
  return n == 0 || sum / n <= top;
}

bool MeetsRise(const std::vector<TrackLevel>& track, size_t boss) {
  return Loss(track[boss]) >= MeanLossBefore(track, boss, 9) + CurveTargets::kBossRise;
}

// Whether every boss of the nine levels after level i that stands above them still does with
// level i a step tighter.
bool KeepsTeeth(std::vector<TrackLevel>& track, size_t i) {
  std::vector<size_t> standing;
  for (size_t b = i + 1; b < std::min(track.size(), i + 10); ++b)
    if (track[b].boss && track[b].level && MeetsRise(track, b)) standing.push_back(b);
  if (standing.empty()) return true;
  const int before = Time(track[i]);
  LevelGenerator::SetTime(*track[i].level, before - kStep);
  const bool kept = std::all_of(standing.begin(), standing.end(), [&](size_t b) { return MeetsRise(track, b); });
  LevelGenerator::SetTime(*track[i].level, before);
  return kept;
}

// The ordinary level of [first, last) that loses most (with `step` -1: least) among those that may
// take the step: within their range, their band (a level above its band may always be loosened)
// and without a jump.
TrackLevel* Pick(std::vector<TrackLevel>& track, size_t first, size_t last, int step) {
  TrackLevel* picked = nullptr;
  for (size_t j = first; j < last; ++j) {
    TrackLevel& t = track[j];
    if (!t.level || t.boss) continue;
    const bool may = step < 0 ? CanTighten(t) && TenStaysInBand(track, j) && KeepsTeeth(track, j)
                              : Loss(t) > t.maxLoss && CanLoosenAnyway(t);
    if (!may || !StaysSmooth(track, j, step)) continue;
    if (!picked || (step < 0 ? Loss(t) < Loss(*picked) : Loss(t) > Loss(*picked))) picked = &t;
  }
  return picked;
}

// A block of thirty levels that loses less than the block before it: first the levels of the block
// before that lose more than their band get longer clocks, then the levels of this block that lose
// least get shorter ones, a step at a time, until this block's mean is above the one before.
void RaiseBlocks(std::vector<TrackLevel>& track) {
  for (size_t first = kBlock; first + kBlock <= track.size(); first += kBlock) {
    while (MeanLossBefore(track, first + kBlock, kBlock) < MeanLossBefore(track, first, kBlock) + kMargin) {
      if (TrackLevel* hardest = Pick(track, first - kBlock, first, +1)) {
        LevelGenerator::SetTime(*hardest->level, Time(*hardest) + kStep);
      } else if (TrackLevel* easiest = Pick(track, first, first + kBlock, -1)) {
        Tighten(*easiest);
      } else {
        break;
      }
    }
  }
}

void Smooth(std::vector<TrackLevel>& track) {
  for (int pass = 0; pass < kSmoothingPasses; ++pass) {
    bool changed = false;
    for (size_t i = 0; i < track.size(); ++i) {
      // The jumper comes down as far as its band and fair least allow; then its ordinary
      // neighbours, the shorter first, get longer clocks as far as theirs allow.
      while (Jumps(track, i) && Tighten(track[i])) changed = true;
      while (Jumps(track, i)) {
        TrackLevel* shorter = nullptr;
        for (size_t j : {i - 1, i + 1}) {
          if (j >= track.size() || !track[j].level || track[j].boss || !CanLoosen(track[j])) continue;
          if (!shorter || Time(track[j]) < Time(*shorter)) shorter = &track[j];
        }
        if (!shorter) break;
        LevelGenerator::SetTime(*shorter->level, Time(*shorter) + kStep);
        changed = true;
      }
    }
    if (!changed) return;
  }
}

}  // namespace

void ClockTuning::Tune(std::vector<TrackLevel>& track, const std::vector<TrackLevel>& easier, int depthStep) {
  for (int round = 0; round < kRounds; ++round) {
    TightenAbove(track, easier, depthStep);
    RaiseBlocks(track);
    TightenBosses(track);
    Smooth(track);
  }
}

}  // namespace game
