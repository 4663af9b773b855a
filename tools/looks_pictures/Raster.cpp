#include "Raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace looks {

Rgba Hex(unsigned rgb, float a) {
  return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, a};
}

Rgba Mix(Rgba x, Rgba y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

void Raster::Fill(const std::function<Rgba(float, float)>& colour) {
  for (int y = 0; y < _h; ++y)
    for (int x = 0; x < _w; ++x) _px[static_cast<size_t>(y) * _w + x] = colour(x + 0.5f, y + 0.5f);
}

void Raster::Blend(size_t i, Rgba c, float coverage) {
  const float a = c.a * coverage;
  Rgba& d = _px[i];
  const float outA = a + d.a * (1 - a);
  if (outA <= 0) return;
  d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
  d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
  d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
  d.a = outA;
}

void Raster::Shape(const std::function<float(float, float)>& sdf, Rgba colour) {
  for (int y = 0; y < _h; ++y)
    for (int x = 0; x < _w; ++x) {
      // The distance at the centre decides most pixels; only edge pixels are sampled 4 x 4.
      const float d = sdf(x + 0.5f, y + 0.5f);
      float coverage = d < -1 ? 1.f : 0.f;
      if (d >= -1 && d <= 1) {
        int inside = 0;
        for (int sy = 0; sy < 4; ++sy)
          for (int sx = 0; sx < 4; ++sx) inside += sdf(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4) < 0;
        coverage = inside / 16.f;
      }
      if (coverage > 0) Blend(static_cast<size_t>(y) * _w + x, colour, coverage);
    }
}

bool Raster::SavePng(const std::string& file) const {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, _w, _h, 32, SDL_PIXELFORMAT_RGBA32);
  if (s == nullptr) return false;
  auto* bytes = static_cast<Uint8*>(s->pixels);
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  for (int y = 0; y < _h; ++y)
    for (int x = 0; x < _w; ++x) {
      const Rgba& c = _px[static_cast<size_t>(y) * _w + x];
      Uint8* p = bytes + y * s->pitch + x * 4;
      p[0] = byte(c.r);
      p[1] = byte(c.g);
      p[2] = byte(c.b);
      p[3] = byte(c.a);
    }
  const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

Raster Raster::LoadPng(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (loaded == nullptr) return Raster(0, 0);
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (s == nullptr) return Raster(0, 0);
  Raster r(s->w, s->h);
  const auto* bytes = static_cast<const Uint8*>(s->pixels);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const Uint8* p = bytes + y * s->pitch + x * 4;
      r.At(x, y) = {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
    }
  SDL_FreeSurface(s);
  return r;
}

float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

float RoundBox(float x, float y, float cx, float cy, float halfW, float halfH, float radius) {
  const float qx = std::abs(x - cx) - halfW + radius, qy = std::abs(y - cy) - halfH + radius;
  return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
}

}  // namespace looks
