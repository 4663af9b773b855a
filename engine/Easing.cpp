/*
 * Maps linear progress to eased progress through a table of plain functions indexed by the Ease
 * value. Evaluate settles the two ends and unknown values itself, so a curve runs only for
 * progress between 0 and 1. Back and elastic curves leave that range on the way, so callers must
 * accept results below 0 or above 1.
 */
#include "engine/Easing.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;

// Four parabolas that meet at height 1. The first reaches 7.5625 / 2.75^2 = 1 at t = 1 / 2.75, and
// the later ones bottom out at 0.75, 0.9375 and 0.984375. Each return shifts t to its parabola's
// centre before squaring it.
double OutBounce(double t) {
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5 / d, n * t * t + 0.75;
  if (t < 2.5 / d) return t -= 2.25 / d, n * t * t + 0.9375;
  return t -= 2.625 / d, n * t * t + 0.984375;
}

using Curve = double (*)(double);
// The order must match the Ease enum. A missing entry would still compile and leave a null pointer
// at the end.
const std::array<Curve, kEaseCount> kCurves = {
    [](double t) { return t; },
    [](double t) { return 1 - std::cos(t * kPi / 2); },
    [](double t) { return std::sin(t * kPi / 2); },
    [](double t) { return -(std::cos(kPi * t) - 1) / 2; },
    [](double t) { return t * t; },
    [](double t) { return 1 - (1 - t) * (1 - t); },
    [](double t) { return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2; },
    [](double t) { return t * t * t; },
    [](double t) { return 1 - std::pow(1 - t, 3); },
    [](double t) { return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2; },
    [](double t) { return t * t * t * t; },
    [](double t) { return 1 - std::pow(1 - t, 4); },
    [](double t) { return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2; },
    [](double t) { return std::pow(t, 5); },
    [](double t) { return 1 - std::pow(1 - t, 5); },
    [](double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2; },
    [](double t) { return std::pow(2, 10 * t - 10); },
    [](double t) { return 1 - std::pow(2, -10 * t); },
    [](double t) { return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2; },
    [](double t) { return 1 - std::sqrt(1 - t * t); },
    [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); },
    [](double t) {
      return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
    },
    [](double t) { return (kBack + 1) * t * t * t - kBack * t * t; },
    [](double t) { return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2); },
    [](double t) {
      // The larger factor deepens the overshoot of the two half-length curves; both still give 0.5
      // at t = 0.5.
      constexpr double c = kBack * 1.525;
      return t < 0.5 ? (std::pow(2 * t, 2) * ((c + 1) * 2 * t - c)) / 2
                     : (std::pow(2 * t - 2, 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    },
    [](double t) { return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * (2 * kPi / 3)); },
    [](double t) { return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * (2 * kPi / 3)) + 1; },
    [](double t) {
      // At t = 0.5 the sine's argument is -1.125c = -pi/2, so both halves give 0.5 and join
      // without a jump.
      constexpr double c = 2 * kPi / 4.5;
      return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * c)) / 2
                     : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * c)) / 2 + 1;
    },
    [](double t) { return 1 - OutBounce(1 - t); },
    OutBounce,
    [](double t) { return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2; },
};

}  // namespace

// The early returns make the ends exact: the InExpo formula alone would give 2^-10 at 0. A value
// outside the enum falls back to linear.
double Evaluate(Ease ease, double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const int i = static_cast<int>(ease);
  return (i >= 0 && i < kEaseCount) ? kCurves[static_cast<size_t>(i)](t) : t;
}

}  // namespace engine
