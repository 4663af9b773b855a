#pragma once
// A histogram of frame times in 0.01 ms bins (longer than 100 ms counts in the last bin): the
// window's closing report gives the median, the 99th percentile and the longest frame, and the
// same of the gaps between frames shown.
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

class FrameTimes {
 public:
  static constexpr double kBinMillis = 0.01;
  static constexpr size_t kBins = 10000;

  void Add(double millis);
  size_t Count() const { return _count; }
  // The time that a share p (0..1) of the frames took at most, to the upper edge of its bin;
  // 0 without frames.
  double Percentile(double p) const;
  double Longest() const { return _longest; }

 private:
  std::array<uint32_t, kBins> _bins{};
  size_t _count = 0;
  double _longest = 0;
};

}  // namespace engine
