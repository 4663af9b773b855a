#include "engine/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FrameTimes::Add(double millis) {
  if (!(millis >= 0)) return;  // also NaN
  const auto bin = static_cast<size_t>(std::min(millis / kBinMillis, static_cast<double>(kBins - 1)));
  ++bins_[bin];
  ++count_;
  longest_ = std::max(longest_, millis);
}

double FrameTimes::Percentile(double p) const {
  if (count_ == 0) return 0;
  const auto wanted = static_cast<size_t>(std::ceil(std::clamp(p, 0.0, 1.0) * static_cast<double>(count_)));
  size_t seen = 0;
  for (size_t bin = 0; bin < kBins; ++bin) {
    seen += bins_[bin];
    if (seen >= std::max<size_t>(wanted, 1))
      return bin + 1 == kBins ? longest_ : std::min(static_cast<double>(bin + 1) * kBinMillis, longest_);
  }
  return longest_;
}

}  // namespace engine
