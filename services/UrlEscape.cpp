/*
 * Escapes text byte by byte for use inside a URL, and builds mail links from parts that are each
 * escaped on their own.
 */
#include "services/UrlEscape.h"

#include <cctype>

namespace game {

std::string UrlEscape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // A plain char may be negative for non-ASCII bytes, which std::isalnum must not be given and
    // which would spoil the table index below.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      out += '%';
      // High half first, then low: a space, 0x20, becomes "%20".
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}

std::string MailtoUrl(std::string_view address, std::string_view subject, std::string_view body) {
  const size_t at = address.find('@');
  // Refuses "@b", "a@" and "a@b@c" alike.
  if (at == std::string_view::npos || at == 0 || at + 1 >= address.size() ||
      address.find('@', at + 1) != std::string_view::npos)
    return {};
  return "mailto:" + UrlEscape(address.substr(0, at)) + "@" + UrlEscape(address.substr(at + 1)) +
         "?subject=" + UrlEscape(subject) + "&body=" + UrlEscape(body);
}

}  // namespace game
