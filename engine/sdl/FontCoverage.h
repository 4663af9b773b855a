#pragma once
// Which characters of a text a font cannot draw (SDL_ttf has no fallback font, so a missing
// glyph shows as a box).
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// The code points of the UTF-8 text that the font lacks, each once, in order of appearance;
// none when the font cannot be opened. Invalid UTF-8 counts as U+FFFD.
std::optional<std::vector<char32_t>> MissingGlyphs(const std::filesystem::path& font, std::string_view utf8);

}  // namespace engine
