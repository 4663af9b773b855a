/*
 * Holds the colour parsing and the transform arithmetic that are too long for the header.
 */
#include "engine/Math.h"

#include <cstdlib>
#include <cstring>

namespace engine {

Color Color::FromHex(const char* hex) {
  if (hex == nullptr) return White();
  if (*hex == '#') ++hex;
  const size_t n = std::strlen(hex);
  if (n != 6 && n != 8) return White();
  // Digits are checked first because strtoul would quietly stop at a bad one. "41414180" then
  // gives 65, 65, 65 and alpha 128.
  for (size_t i = 0; i < n; ++i) {
    const char ch = hex[i];
    const bool ok = (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
    if (!ok) return White();
  }
  auto byte = [&](size_t i) {
    char part[3] = {hex[i], hex[i + 1], 0};
    return static_cast<uint8_t>(std::strtoul(part, nullptr, 16));
  };
  return FromBytes(byte(0), byte(2), byte(4), n == 8 ? byte(6) : 255);
}

Affine Affine::Make(Vec2 t, float rotationDegrees, Vec2 s) {
  const float r = rotationDegrees * kDegToRad;
  const float cs = std::cos(r), sn = std::sin(r);
  // Scales first, then rotates, then moves: with 90 degrees and scale (2, 1), the point (1, 0)
  // lands at about (0, 2) plus t.
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine Affine::Inverse() const {
  const float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return {};  // degenerate (zero scale): identity is the harmless answer
  const float inv = 1.f / det;
  Affine r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
  // The inverse must send (tx, ty) back to the origin, hence the negated product with the inverted
  // linear part.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

float Affine::RotationDegrees() const { return std::atan2(b, a) / kDegToRad; }

}  // namespace engine
