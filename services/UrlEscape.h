#pragma once
// Percent-encoding for the parts of a URL built from settings or player text (query values, mail
// subjects and bodies): every byte but the unreserved letters, digits and "-._~" becomes %XX, so
// "&", "?", "=", "#", spaces and the bytes of non-ASCII letters cannot change the URL's shape.
#include <string>
#include <string_view>

namespace game {

std::string UrlEscape(std::string_view text);
// "mailto:ADDRESS?subject=...&body=..." with the address's local part and domain escaped apart
// from its one "@"; empty when the address has no "@" between a local part and a domain.
std::string MailtoUrl(std::string_view address, std::string_view subject, std::string_view body);

}  // namespace game
