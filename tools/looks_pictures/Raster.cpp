/*
 * Paints anti-aliased shapes onto a grid of float RGBA pixels and moves that grid to and from PNG
 * files. The distance functions give negative values inside a shape and positive ones outside;
 * Shape turns them into per-pixel coverage, and Blend lays the colour over what is already there,
 * so later shapes cover earlier ones. Colour channels stay unmultiplied by alpha throughout. Fill,
 * by contrast, overwrites pixels outright.
 */
#include "Raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace looks {

// Takes 0xRRGGBB: 0xFF8A3D gives r = 1, g = 138/255, b = 61/255.
Rgba Hex(unsigned rgb, float a) {
  return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, a};
}

// Alpha is mixed too, and t is not clamped, so values outside 0..1 extrapolate.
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
  // Nothing visible in either layer; returning here avoids dividing by zero.
  if (outA <= 0) return;
  // Dividing by outA undoes the alpha weighting: half-opaque white over an empty pixel stays white
  // with alpha 0.5 instead of turning grey.
  d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
  d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
  d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
  d.a = outA;
}

void Raster::Shape(const std::function<float(float, float)>& sdf, Rgba colour) { Shape(sdf, colour, 0, 0, _w, _h); }

void Raster::Shape(const std::function<float(float, float)>& sdf, Rgba colour, int x0, int y0, int x1, int y1) {
  // The box's right and bottom ends are exclusive, and a shape reaching beyond the box is cut off
  // there.
  x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, _w), y1 = std::min(y1, _h);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // The distance at the centre decides most pixels; only edge pixels are sampled 4 x 4.
      const float d = sdf(x + 0.5f, y + 0.5f);
      float coverage = d < -1 ? 1.f : 0.f;
      if (d >= -1 && d <= 1) {
        int inside = 0;
        for (int sy = 0; sy < 4; ++sy)
          for (int sx = 0; sx < 4; ++sx) inside += sdf(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4) < 0;
        // An edge with 8 of the 16 samples inside gives coverage 0.5.
        coverage = inside / 16.f;
      }
      if (coverage > 0) Blend(static_cast<size_t>(y) * _w + x, colour, coverage);
    }
}

bool Raster::SavePng(const std::string& file) const {
  // One pixel with alpha below 1 is enough to keep the alpha channel for the whole picture.
  const bool opaque = std::all_of(_px.begin(), _px.end(), [](const Rgba& c) { return c.a >= 1; });
  const int channels = opaque ? 3 : 4;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, _w, _h, 8 * channels,
                                                  opaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32);
  if (s == nullptr) return false;
  auto* bytes = static_cast<Uint8*>(s->pixels);
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  for (int y = 0; y < _h; ++y)
    for (int x = 0; x < _w; ++x) {
      const Rgba& c = _px[static_cast<size_t>(y) * _w + x];
      // Rows are stepped by pitch because SDL may pad them beyond width times channels.
      Uint8* p = bytes + y * s->pitch + x * channels;
      p[0] = byte(c.r);
      p[1] = byte(c.g);
      p[2] = byte(c.b);
      if (!opaque) p[3] = byte(c.a);
    }
  const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

// Failure to read or convert yields a 0 x 0 raster, which callers detect by Width() == 0.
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

// With halfW 64 and radius 30, a point 64 right of the centre has qx = 30, qy = 0 and distance 0.
float RoundBox(float x, float y, float cx, float cy, float halfW, float halfH, float radius) {
  const float qx = std::abs(x - cx) - halfW + radius, qy = std::abs(y - cy) - halfH + radius;
  return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
}

}  // namespace looks

namespace looks {

float Capsule(float x, float y, float ax, float ay, float bx, float by, float r) {
  const float px = x - ax, py = y - ay, ex = bx - ax, ey = by - ay;
  const float len2 = ex * ex + ey * ey;
  // Clamping t to the segment rounds the ends; coinciding end points make a circle.
  const float t = len2 > 0 ? std::clamp((px * ex + py * ey) / len2, 0.f, 1.f) : 0.f;
  return std::hypot(px - ex * t, py - ey * t) - r;
}

// Exact in sign, but the size may fall short of the true distance, which only makes Shape sample
// more pixels.
float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
  const float k = std::hypot((x - cx) / rx, (y - cy) / ry);
  return (k - 1) * std::min(rx, ry);
}

float Triangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
  // The largest signed distance to the three edges' lines (inside: all negative).
  const auto edge = [x, y](float px, float py, float qx, float qy, float ox, float oy) {
    const float nx = qy - py, ny = px - qx, len = std::hypot(nx, ny);
    // The third corner tells which side is inside, so the corners may come in either winding
    // order.
    const float side = ((ox - px) * nx + (oy - py) * ny) > 0 ? -1.f : 1.f;  // outward normal
    return side * ((x - px) * nx + (y - py) * ny) / len;
  };
  return std::max({edge(ax, ay, bx, by, cx, cy), edge(bx, by, cx, cy, ax, ay), edge(cx, cy, ax, ay, bx, by)});
}

}  // namespace looks
