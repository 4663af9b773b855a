#pragma once
// Textures by resource path ("Textures/NewItems/7" -> assets/Textures/NewItems/7.png), loaded on
// first use through SDL_image and kept for the renderer's lifetime. A missing or unreadable
// picture logs one line and is remembered as missing, so it draws nothing without retrying.
// For the software renderer a picture can also be baked at the size it is shown: copying a
// texture one to one is many times cheaper there than scaling it on every frame. Bakes not used
// for kKeepBakedFrames frames are dropped. In software each picture is decoded once, into the
// surface the bakes are made from; a whole-picture texture is made from it only for a quad that
// is not baked (turned, or larger than a bake), so most pictures are never held twice.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Resources;

class TextureCache {
 public:
  static constexpr uint64_t kKeepBakedFrames = 120;
  static constexpr int kLargestBake = 1024;  // pixels a side; larger quads are scaled as they draw
  static constexpr size_t kMostTints = 4;    // per bake

  struct Size {
    int width = 0, height = 0;
  };
  // A bake's pixels tinted by a colour and ready to blend: each is the colour channels as SDL's
  // software blending with a colour and alpha modulation weights them, and 255 minus its alpha
  // in the top byte, so that blending one costs a multiply per channel.
  struct Tint {
    uint32_t color = 0;  // red, green, blue and alpha bytes, red highest
    std::vector<uint32_t> pixels;
    uint64_t lastUsed = 0;
  };
  struct Bake {
    SDL_Texture* texture = nullptr;
    // What it was scaled from, to scale again for a tint: the picture and its part (w < 0: whole).
    SDL_Surface* picture = nullptr;
    int partX = 0, partY = 0, partW = -1, partH = -1;
    int width = 0, height = 0;
    uint64_t lastUsed = 0;
    bool opaque = false;  // every pixel: such a bake may be copied without blending
    // The pixels that are not wholly transparent (x, y, w, h in the bake); only they need drawing.
    int visibleX = 0, visibleY = 0, visibleW = 0, visibleH = 0;
    std::vector<Tint> tints;  // the colours it was drawn in lately
  };

  TextureCache(SDL_Renderer* renderer, const Resources& resources, bool software)
      : _renderer(renderer), _resources(resources), _software(software) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // nullptr when the picture is missing.
  SDL_Texture* Get(std::string_view path);
  // The picture's size in pixels, none when it is missing; in software without making a texture.
  std::optional<Size> SizeOf(std::string_view path);
  // The picture, or the part of it in pixels, scaled to exactly width x height pixels; nullptr
  // when it is missing or the size is not bakeable (then draw Get's texture scaled).
  Bake* GetBaked(std::string_view path, int width, int height, const SDL_Rect* part = nullptr);
  // The bake's pixels tinted by a colour (red, green, blue and alpha bytes, red highest), made
  // once while the colour is in use.
  const std::vector<uint32_t>& Tinted(Bake& bake, uint32_t color);
  // Drops the bakes and tints that were not used lately.
  void EndFrame();
  size_t BakedCount() const { return _baked.size(); }

 private:
  SDL_Surface* Picture(std::string_view path);

  SDL_Renderer* _renderer;
  const Resources& _resources;
  bool _software;
  std::map<std::string, SDL_Texture*, std::less<>> _textures;
  std::map<std::string, SDL_Surface*, std::less<>> _pictures;  // 32-bit ARGB, for baking
  // By path, size and part; found without copying the path.
  std::map<std::tuple<std::string, int, int, int, int, int, int>, Bake, std::less<>> _baked;
  uint64_t _frame = 0;
};

}  // namespace engine
