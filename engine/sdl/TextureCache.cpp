/*
 * Turns picture files into what the renderer draws, using three maps: decoded surfaces,
 * whole-picture textures and bakes scaled to a shown size. In software, textures and bakes both
 * start from the one decoded surface that Picture keeps; otherwise Get loads its texture straight
 * from the file. GetBaked and Tinted stamp what they return with the current frame number, and
 * EndFrame advances that number and drops what has gone stale. A bake pointer must therefore not
 * be kept across EndFrame calls without asking for it again.
 */
#include "engine/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

// Must run while the renderer still exists, since SDL destroys a renderer's textures along with
// it. The first two maps hold null entries for missing pictures; a bake is stored only once it has
// a texture, so it needs no test.
TextureCache::~TextureCache() {
  for (auto& [path, texture] : _textures)
    if (texture != nullptr) SDL_DestroyTexture(texture);
  for (auto& [path, picture] : _pictures)
    if (picture != nullptr) SDL_FreeSurface(picture);
  for (auto& [key, bake] : _baked) SDL_DestroyTexture(bake.texture);
}

SDL_Texture* TextureCache::Get(std::string_view path) {
  if (auto it = _textures.find(path); it != _textures.end()) return it->second;
  SDL_Texture* texture = nullptr;
  if (_software) {
    // Picture logs a missing or unreadable file itself, so this branch adds no line of its own.
    if (SDL_Surface* picture = Picture(path)) texture = SDL_CreateTextureFromSurface(_renderer, picture);
  } else if (auto file = _resources.Find(path, ".png")) {
    texture = IMG_LoadTexture(_renderer, file->c_str());
    if (texture == nullptr) LogWarn("Textures: cannot read '{}': {}", file->string(), IMG_GetError());
  } else {
    LogWarn("Textures: no picture '{}'", path);
  }
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // A null result is stored too: the next call for this path returns at the top, with no disk
  // access and no second log line.
  _textures.emplace(std::string(path), texture);
  return texture;
}

std::optional<TextureCache::Size> TextureCache::SizeOf(std::string_view path) {
  if (_software) {
    const SDL_Surface* picture = Picture(path);
    if (picture == nullptr) return std::nullopt;
    return Size{picture->w, picture->h};
  }
  Size size;
  // Loads the texture as a side effect, so a later draw of the same path finds it ready.
  SDL_Texture* texture = Get(path);
  if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &size.width, &size.height) != 0)
    return std::nullopt;
  return size;
}

SDL_Surface* TextureCache::Picture(std::string_view path) {
  if (auto it = _pictures.find(path); it != _pictures.end()) return it->second;
  SDL_Surface* picture = nullptr;
  if (auto file = _resources.Find(path, ".png")) {
    if (SDL_Surface* loaded = IMG_Load(file->c_str())) {
      // One fixed format for all pictures: the linear stretch needs 32-bit surfaces of the same
      // format on both sides, and Tinted picks the channels out by their ARGB positions.
      picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
    if (picture == nullptr) LogWarn("Textures: cannot read '{}': {}", file->string(), IMG_GetError());
  } else {
    LogWarn("Textures: no picture '{}'", path);
  }
  _pictures.emplace(std::string(path), picture);
  return picture;
}

namespace {

// Whether every pixel is opaque, and the box of the pixels that are not wholly transparent.
void Measure(const SDL_Surface& surface, TextureCache::Bake& bake) {
  const Uint32 amask = surface.format->Amask;
  bool opaque = true;
  // The box starts inside out, so the first visible pixel sets all four sides. Visible columns 3
  // to 10 give a width of 10 - 3 + 1 = 8; with none visible in a picture 64 wide, -1 - 64 + 1 =
  // -64 becomes 0.
  int x0 = surface.w, y0 = surface.h, x1 = -1, y1 = -1;
  for (int y = 0; y < surface.h; ++y) {
    // The pitch is in bytes and may exceed the row's pixels, so rows are stepped in bytes before
    // the cast.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      const Uint32 alpha = row[x] & amask;
      // Must come before the skip below, because a wholly transparent pixel also makes the bake
      // not opaque.
      opaque = opaque && alpha == amask;
      if (alpha == 0) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x);
      y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  bake.opaque = opaque;
  bake.visibleX = x0, bake.visibleY = y0;
  bake.visibleW = std::max(0, x1 - x0 + 1), bake.visibleH = std::max(0, y1 - y0 + 1);
}

}  // namespace

TextureCache::Bake* TextureCache::GetBaked(std::string_view path, int width, int height, const SDL_Rect* part) {
  if (width < 1 || height < 1 || width > kLargestBake || height > kLargestBake) return nullptr;
  // Stands for the whole picture in the key; Tinted later knows it by the negative width.
  const SDL_Rect whole{0, 0, -1, -1};
  const SDL_Rect& p = part != nullptr ? *part : whole;
  if (auto it = _baked.find(std::make_tuple(path, width, height, p.x, p.y, p.w, p.h)); it != _baked.end()) {
    it->second.lastUsed = _frame;
    return &it->second;
  }
  SDL_Surface* picture = Picture(path);
  if (picture == nullptr) return nullptr;
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  Bake bake;
  if (scaled != nullptr && SDL_SoftStretchLinear(picture, part, scaled, nullptr) == 0) {
    bake.texture = SDL_CreateTextureFromSurface(_renderer, scaled);
    Measure(*scaled, bake);
  }
  SDL_FreeSurface(scaled);
  // Nothing is stored on failure, so the next call tries to bake again, unlike a missing picture,
  // which is remembered.
  if (bake.texture == nullptr) return nullptr;
  // Borrowed from the picture map, which keeps its surfaces until the destructor, so dropping a
  // bake must not free it.
  bake.picture = picture;
  bake.partX = p.x, bake.partY = p.y, bake.partW = p.w, bake.partH = p.h;
  bake.width = width, bake.height = height;
  SDL_SetTextureBlendMode(bake.texture, SDL_BLENDMODE_BLEND);
  bake.lastUsed = _frame;
  // Map entries stay where they are when others are added, so this pointer holds until EndFrame
  // erases the bake.
  return &_baked.emplace(std::make_tuple(std::string(path), width, height, p.x, p.y, p.w, p.h), bake).first->second;
}

// The reference is good only until the next call for the same bake: adding or erasing a tint can
// move the others.
const std::vector<uint32_t>& TextureCache::Tinted(Bake& bake, uint32_t color) {
  for (Tint& tint : bake.tints)
    if (tint.color == color) {
      tint.lastUsed = _frame;
      return tint.pixels;
    }
  // At the limit the tint unused for longest makes room for the new one.
  if (bake.tints.size() >= kMostTints)
    bake.tints.erase(std::min_element(bake.tints.begin(), bake.tints.end(),
                                      [](const Tint& a, const Tint& b) { return a.lastUsed < b.lastUsed; }));
  // Listed before its pixels exist, so a failed scaling leaves an empty tint that is found again
  // instead of being retried on every draw.
  Tint& tint = bake.tints.emplace_back();
  tint.color = color;
  tint.lastUsed = _frame;
  // The bake's pixels, scaled again as they were for its texture (the texture's are not readable).
  const SDL_Rect part{bake.partX, bake.partY, bake.partW, bake.partH};
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, bake.width, bake.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (scaled == nullptr || SDL_SoftStretchLinear(bake.picture, part.w < 0 ? nullptr : &part, scaled, nullptr) != 0) {
    SDL_FreeSurface(scaled);
    return tint.pixels;  // empty: drawn as SDL draws it
  }
  const SDL_Surface& picture = *scaled;
  // Packed without row padding, unlike the surface: pixel (x, y) is at y * width + x.
  tint.pixels.resize(static_cast<size_t>(picture.w) * static_cast<size_t>(picture.h));
  const uint32_t r = color >> 24, g = (color >> 16) & 0xFF, b = (color >> 8) & 0xFF, a = color & 0xFF;
  for (int y = 0; y < picture.h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(picture.pixels) + y * picture.pitch);
    uint32_t* out = tint.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(picture.w);
    for (int x = 0; x < picture.w; ++x) {
      // As SDL's software renderer blends a modulated picture: colour and alpha weighted by the
      // modulation, then the colour by the alpha, each step rounded down.
      const uint32_t p = row[x];
      // Half-transparent white 0x80FFFFFF tinted 0xFF8000FF gives 255, 128, 0 here and an alpha of
      // 128; weighting by that alpha gives 128, 64, 0, and the stored pixel is 0x7F804000.
      uint32_t sr = ((p >> 16) & 0xFF) * r / 255, sg = ((p >> 8) & 0xFF) * g / 255, sb = (p & 0xFF) * b / 255;
      const uint32_t sa = (p >> 24) * a / 255;
      if (sa < 255) sr = sr * sa / 255, sg = sg * sa / 255, sb = sb * sa / 255;
      out[x] = (255 - sa) << 24 | sr << 16 | sg << 8 | sb;
    }
  }
  SDL_FreeSurface(scaled);
  return tint.pixels;
}

void TextureCache::EndFrame() {
  ++_frame;
  for (auto it = _baked.begin(); it != _baked.end();) {
    Bake& bake = it->second;
    // A bake last used in frame 10 survives until the counter reads 130 and is destroyed at 131.
    // Tints age by the same rule inside a bake that stays.
    if (_frame - bake.lastUsed <= kKeepBakedFrames) {
      std::erase_if(bake.tints, [this](const Tint& tint) { return _frame - tint.lastUsed > kKeepBakedFrames; });
      ++it;
      continue;
    }
    SDL_DestroyTexture(bake.texture);
    it = _baked.erase(it);
  }
}

}  // namespace engine
