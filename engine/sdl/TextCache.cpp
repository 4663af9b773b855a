/*
 * Renders lines of text in white and keeps them as textures, so that drawing the same line again
 * costs only a map lookup. Get looks up the line by font, size, outline and text. On a miss it
 * takes a sized face from Font, renders the line, uploads it and measures its visible box. Get
 * stamps the line with the current frame number, which EndFrame advances before dropping lines
 * whose stamp is too old.
 */
#include "engine/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

// The box of the pixels of a rendered line that are not wholly transparent.
void MeasureVisible(SDL_Surface& surface, TextCache::Line& line) {
  if (SDL_LockSurface(&surface) != 0) {
    line.visibleW = surface.w, line.visibleH = surface.h;
    return;
  }
  const Uint32 amask = surface.format->Amask;
  // The box starts inside out, so a line with no visible pixel ends with a width and height of 0.
  // Visible columns 2 to 6 give visibleX 2 and visibleW 5.
  int x0 = surface.w, y0 = surface.h, x1 = -1, y1 = -1;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      if ((row[x] & amask) == 0) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x);
      y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  SDL_UnlockSurface(&surface);
  line.visibleX = x0, line.visibleY = y0;
  line.visibleW = std::max(0, x1 - x0 + 1), line.visibleH = std::max(0, y1 - y0 + 1);
}

}  // namespace

// Must run while the renderer and SDL_ttf are still up, since the textures and faces belong to
// them.
TextCache::~TextCache() {
  for (auto& [key, line] : _lines)
    if (line.texture != nullptr) SDL_DestroyTexture(line.texture);
  for (auto& [key, face] : _fonts)
    if (face.font != nullptr) TTF_CloseFont(face.font);
}

TTF_Font* TextCache::Font(const std::string& path, int pixelSize, int outline) {
  auto it = _fonts.find({path, outline});
  if (it == _fonts.end()) {
    Face face;
    if (auto file = _resources.Find(path, ".ttf")) {
      face.font = TTF_OpenFont(file->c_str(), pixelSize);
      face.pixelSize = pixelSize;
      if (face.font == nullptr) LogWarn("Text: cannot open font '{}': {}", file->string(), TTF_GetError());
      if (face.font != nullptr && outline > 0) TTF_SetFontOutline(face.font, outline);
      if (face.font != nullptr) TTF_SetFontWrappedAlign(face.font, TTF_WRAPPED_ALIGN_CENTER);
    } else if (_missingFonts.insert(path).second) {
      LogWarn("Text: no font '{}'", path);
    }
    // A failed open is stored too, as a null font, so later calls neither search for the file nor
    // log again.
    it = _fonts.emplace(std::make_pair(path, outline), face).first;
  }
  Face& face = it->second;
  // A new size empties the face's glyph cache, so it is only set when it changes.
  if (face.font != nullptr && face.pixelSize != pixelSize) {
    if (TTF_SetFontSize(face.font, pixelSize) != 0) {
      LogWarn("Text: cannot size font '{}' to {} px: {}", path, pixelSize, TTF_GetError());
      // face.pixelSize keeps its old value here, so the next call tries to set the size again.
      return nullptr;
    }
    face.pixelSize = pixelSize;
  }
  return face.font;
}

const TextCache::Line& TextCache::Get(const std::string& font, int pixelSize, int outline, const std::string& text) {
  auto it = _lines.find(std::tie(font, pixelSize, outline, text));
  if (it == _lines.end()) {
    Line line;
    if (TTF_Font* f = Font(font, pixelSize, outline)) {
      // A text with line breaks is drawn as centred lines, one under the other.
      const SDL_Color white{255, 255, 255, 255};
      SDL_Surface* surface = text.find('\n') == std::string::npos
                                 ? TTF_RenderUTF8_Blended(f, text.c_str(), white)
                                 : TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, 0);
      if (surface != nullptr) {
        line.texture = SDL_CreateTextureFromSurface(_renderer, surface);
        line.width = surface->w;
        line.height = surface->h;
        MeasureVisible(*surface, line);
        SDL_FreeSurface(surface);
        if (line.texture != nullptr) SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
      }
    }
    // A line that failed to render is kept as well, with a null texture, and is not tried again
    // until EndFrame has dropped it. The returned reference holds until then, as map entries do
    // not move when others are added.
    it = _lines.emplace(std::make_tuple(font, pixelSize, outline, text), line).first;
  }
  it->second.lastUsed = _frame;
  return it->second;
}

void TextCache::EndFrame() {
  ++_frame;
  for (auto it = _lines.begin(); it != _lines.end();) {
    // A line last used at frame 10 stays through frame 130 and goes at 131.
    if (_frame - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
      it = _lines.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
