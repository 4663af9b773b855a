#pragma once
// Time values in the preference store: Unix seconds as decimal text, "0" when never written.
// A text that is not a whole number is a failed read and answers 0.
#include <cstdint>
#include <string_view>

namespace game {

class SavedTime {
 public:
  static int64_t Get(std::string_view key);
  static void Set(std::string_view key, int64_t seconds);
};

}  // namespace game
