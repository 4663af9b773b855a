#include "engine/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

TextureCache::~TextureCache() {
  for (auto& [path, texture] : textures_)
    if (texture != nullptr) SDL_DestroyTexture(texture);
}

SDL_Texture* TextureCache::Get(std::string_view path) {
  if (auto it = textures_.find(path); it != textures_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  if (auto file = resources_.Find(path, ".png")) {
    texture = IMG_LoadTexture(renderer_, file->c_str());
    if (texture == nullptr) LogWarn("Textures: cannot read '{}': {}", file->string(), IMG_GetError());
  } else {
    LogWarn("Textures: no picture '{}'", path);
  }
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  textures_.emplace(std::string(path), texture);
  return texture;
}

}  // namespace engine
