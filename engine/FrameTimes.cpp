/*
 * Counts frame times into bins and finds percentiles by adding up bins from the shortest.
 */
#include "engine/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FrameTimes::Add(double millis) {
  if (!(millis >= 0)) return;  // also NaN
  // Capped before the cast, so 250 ms lands in bin 999.
  const auto bin = static_cast<size_t>(std::min(millis / kBinMillis, static_cast<double>(kBins - 1)));
  ++_bins[bin];
  ++_count;
  _longest = std::max(_longest, millis);
}

double FrameTimes::Percentile(double p) const {
  if (_count == 0) return 0;
  // Rounds up: the median of 5 frames needs 3. The minimum of 1 below makes p = 0 skip empty bins.
  const auto wanted = static_cast<size_t>(std::ceil(std::clamp(p, 0.0, 1.0) * static_cast<double>(_count)));
  size_t seen = 0;
  for (size_t bin = 0; bin < kBins; ++bin) {
    seen += _bins[bin];
    if (seen >= std::max<size_t>(wanted, 1))
      return bin + 1 == kBins ? _longest : std::min(static_cast<double>(bin + 1) * kBinMillis, _longest);
  }
  return _longest;
}

}  // namespace engine
