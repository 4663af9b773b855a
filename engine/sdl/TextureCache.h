#pragma once
// Textures by resource path ("Textures/NewItems/7" -> assets/Textures/NewItems/7.png), loaded on
// first use through SDL_image and kept for the renderer's lifetime. A missing or unreadable
// picture logs one line and is remembered as missing, so it draws nothing without retrying.
#include <map>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Resources;

class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, const Resources& resources) : renderer_(renderer), resources_(resources) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // nullptr when the picture is missing.
  SDL_Texture* Get(std::string_view path);

 private:
  SDL_Renderer* renderer_;
  const Resources& resources_;
  std::map<std::string, SDL_Texture*, std::less<>> textures_;
};

}  // namespace engine
