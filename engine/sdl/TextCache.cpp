#include "engine/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

TextCache::~TextCache() {
  for (auto& [key, line] : lines_)
    if (line.texture != nullptr) SDL_DestroyTexture(line.texture);
  for (auto& [key, font] : fonts_)
    if (font != nullptr) TTF_CloseFont(font);
}

TTF_Font* TextCache::Font(const std::string& path, int pixelSize, int outline) {
  const auto key = std::make_tuple(path, pixelSize, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = nullptr;
  if (auto file = resources_.Find(path, ".ttf")) {
    font = TTF_OpenFont(file->c_str(), pixelSize);
    if (font == nullptr) LogWarn("Text: cannot open font '{}': {}", file->string(), TTF_GetError());
    if (font != nullptr && outline > 0) TTF_SetFontOutline(font, outline);
    if (font != nullptr) TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
  } else if (missingFonts_.insert(path).second) {
    LogWarn("Text: no font '{}'", path);
  }
  fonts_.emplace(key, font);
  return font;
}

const TextCache::Line& TextCache::Get(const std::string& font, int pixelSize, int outline, const std::string& text) {
  const auto key = std::make_tuple(font, pixelSize, outline, text);
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    Line line;
    if (TTF_Font* f = Font(font, pixelSize, outline)) {
      // A text with line breaks is drawn as centred lines, one under the other.
      const SDL_Color white{255, 255, 255, 255};
      SDL_Surface* surface = text.find('\n') == std::string::npos
                                 ? TTF_RenderUTF8_Blended(f, text.c_str(), white)
                                 : TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, 0);
      if (surface != nullptr) {
        line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        line.width = surface->w;
        line.height = surface->h;
        SDL_FreeSurface(surface);
        if (line.texture != nullptr) SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
      }
    }
    it = lines_.emplace(key, line).first;
  }
  it->second.lastUsed = frame_;
  return it->second;
}

void TextCache::EndFrame() {
  ++frame_;
  for (auto it = lines_.begin(); it != lines_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
