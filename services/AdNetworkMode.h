#pragma once
// How the local ad network behaves: every load fills (fill), none fills (none), loads fill but
// showing fails (fail), loads take the slow time (slow), or each load fills with probability P
// drawn from the seeded random source (random:P).
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct AdNetworkMode {
  enum class Kind { Fill, None, Fail, Slow, Random };
  Kind kind = Kind::Fill;
  double fillProbability = 1;  // random:P only

  // "fill", "none", "fail", "slow" or "random:P" with P in [0, 1]; none for anything else.
  static std::optional<AdNetworkMode> Parse(std::string_view text);
  std::string ToString() const;
  bool operator==(const AdNetworkMode&) const = default;
};

}  // namespace game
