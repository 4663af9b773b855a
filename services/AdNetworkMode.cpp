/*
 * Turns the ad network mode into text and back; the words in Parse and ToString have to stay in
 * step.
 */
#include "services/AdNetworkMode.h"
#include "engine/ParseNumber.h"

#include <cmath>

#include <fmt/format.h>

namespace game {

std::optional<AdNetworkMode> AdNetworkMode::Parse(std::string_view text) {
  using K = Kind;
  // The fixed modes set a probability too, because the defaulted operator== compares it: "fill"
  // equals a default AdNetworkMode since both hold 1.
  if (text == "fill") return AdNetworkMode{K::Fill, 1};
  if (text == "none") return AdNetworkMode{K::None, 0};
  if (text == "fail") return AdNetworkMode{K::Fail, 1};
  if (text == "slow") return AdNetworkMode{K::Slow, 1};
  constexpr std::string_view prefix = "random:";
  if (!text.starts_with(prefix)) return std::nullopt;
  const std::string_view number = text.substr(prefix.size());
  const std::optional<double> p = engine::ParseNumber<double>(number);
  // NaN compares false with both bounds, so isfinite has to reject it; random:1 passes, random:1.5
  // does not.
  if (!p || !std::isfinite(*p) || *p < 0 || *p > 1) return std::nullopt;
  return AdNetworkMode{K::Random, *p};
}

std::string AdNetworkMode::ToString() const {
  switch (kind) {
    case Kind::Fill: return "fill";
    case Kind::None: return "none";
    case Kind::Fail: return "fail";
    case Kind::Slow: return "slow";
    case Kind::Random: return fmt::format("random:{}", fillProbability);
  }
  return "fill";
}

}  // namespace game
