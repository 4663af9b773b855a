/*
 * Reads a whole text as a double, taking the words for infinity and not-a-number itself and
 * leaving the rest to a stream in the classic locale.
 */
#include "engine/ParseNumber.h"

#include <cctype>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

namespace engine {

namespace {

// The second text must already be lower case; only the first is folded.
bool SameLetters(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != lower[i]) return false;
  return true;
}

}  // namespace

std::optional<double> ParseDouble(std::string_view text) {
  // The stream would skip leading spaces and accept a plus sign, so both are refused first.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) != 0 || text.front() == '+')
    return std::nullopt;
  // The words a C++ number reader takes: infinity and not-a-number.
  const bool negative = text.front() == '-';
  const std::string_view word = text.substr(negative ? 1 : 0);
  if (SameLetters(word, "inf") || SameLetters(word, "infinity"))
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  if (SameLetters(word, "nan")) return std::numeric_limits<double>::quiet_NaN();
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  double value = 0;
  in >> value;
  // fail() must come before peek(), which itself sets the fail bit at the end of the text. "1.5x"
  // leaves the x unread and is refused.
  if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
  return value;
}

}  // namespace engine
