#pragma once
// What a failed or abandoned attempt costs, as listed on the fail dialogs.
#include <string_view>

namespace game {

enum class FailLoseItemType : int { Life = 0, Star = 1 };

constexpr std::string_view FailLoseItemTypeName(FailLoseItemType type) {
  return type == FailLoseItemType::Life ? "Life" : "Star";
}

struct FailLoseItemInfo {
  FailLoseItemType itemType = FailLoseItemType::Life;
  int amount = 0;
  bool operator==(const FailLoseItemInfo&) const = default;
};

}  // namespace game
