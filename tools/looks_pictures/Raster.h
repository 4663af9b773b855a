#pragma once
// A small software painter for the generated pictures: an RGBA float image, shapes given as
// signed distances (negative inside) and sampled several times per pixel for smooth edges, and
// PNG output through SDL_image.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace looks {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

Rgba Hex(unsigned rgb, float a = 1);
Rgba Mix(Rgba x, Rgba y, float t);

class Raster {
 public:
  Raster(int width, int height) : _w(width), _h(height), _px(static_cast<size_t>(width) * height) {}
  int Width() const { return _w; }
  int Height() const { return _h; }

  // colour(x, y) for every pixel centre, in pixel coordinates with y down.
  void Fill(const std::function<Rgba(float x, float y)>& colour);
  // Paints `colour` over the pixels where sdf(x, y) < 0, with an anti-aliased edge; only pixels
  // within the box [x0, x1) x [y0, y1) are visited when one is given.
  void Shape(const std::function<float(float x, float y)>& sdf, Rgba colour);
  void Shape(const std::function<float(float x, float y)>& sdf, Rgba colour, int x0, int y0, int x1, int y1);
  // Opaque rasters are saved without their alpha channel.
  bool SavePng(const std::string& file) const;
  // A PNG read back (empty raster when it cannot be read), and a pixel's colour.
  static Raster LoadPng(const std::string& file);
  Rgba& At(int x, int y) { return _px[static_cast<size_t>(y) * _w + x]; }

 private:
  void Blend(size_t i, Rgba c, float coverage);
  int _w, _h;
  std::vector<Rgba> _px;
};

// Signed distances in pixels.
float Circle(float x, float y, float cx, float cy, float r);
float RoundBox(float x, float y, float cx, float cy, float halfW, float halfH, float radius);
// A line from (ax, ay) to (bx, by) with round ends, `r` thick on each side.
float Capsule(float x, float y, float ax, float ay, float bx, float by, float r);
// An ellipse (not an exact distance, but exact in sign and close near the edge).
float Ellipse(float x, float y, float cx, float cy, float rx, float ry);
// A triangle given by its corners.
float Triangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy);

}  // namespace looks
