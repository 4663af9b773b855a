/*
 * Decodes UTF-8 text into code points and asks SDL_ttf which of them a font lacks. The result is
 * nullopt when the font cannot be opened, and an empty list when nothing is missing.
 */
#include "engine/sdl/FontCoverage.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace engine {
namespace {

std::vector<char32_t> Decode(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // A bad lead byte or a cut-off sequence yields U+FFFD and skips one byte.
    if (length == 0 || i + static_cast<size_t>(length) > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t cp = length == 1 ? c : c & (0x7F >> length);
    for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(length);
  }
  return out;
}

}  // namespace

std::optional<std::vector<char32_t>> MissingGlyphs(const std::filesystem::path& font, std::string_view utf8) {
  // SDL_ttf is shut down below just when this call started it.
  const bool started = TTF_WasInit() == 0 && TTF_Init() == 0;
  TTF_Font* f = TTF_OpenFont(font.string().c_str(), 16);
  std::optional<std::vector<char32_t>> missing;
  if (f != nullptr) {
    missing.emplace();
    for (char32_t cp : Decode(utf8))
      if (cp != '\n' && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) == 0 &&
          std::find(missing->begin(), missing->end(), cp) == missing->end())
        missing->push_back(cp);
    TTF_CloseFont(f);
  }
  if (started) TTF_Quit();
  return missing;
}

}  // namespace engine
