#pragma once
// Generational handles: the scene owns nodes, everything else names them by handle and looks
// them up when it runs. A handle whose node is gone resolves to nothing.
#include <compare>
#include <cstdint>
#include <limits>

namespace engine {

struct NodeHandle {
  uint32_t index = std::numeric_limits<uint32_t>::max();
  uint32_t generation = 0;

  constexpr bool IsNull() const { return index == std::numeric_limits<uint32_t>::max(); }
  constexpr auto operator<=>(const NodeHandle&) const = default;
};

}  // namespace engine
