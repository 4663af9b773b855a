#pragma once
// Lines of a report joined one per line, so a failed expectation prints them readably.
#include <string>
#include <vector>

namespace game {

inline std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

}  // namespace game
