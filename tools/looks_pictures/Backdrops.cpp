/*
 * Paints the eight shop backdrops and the HUD plate in code, from distance functions that are
 * negative inside a shape and positive outside. A painter fills the whole raster first and then
 * lays shapes from back to front, so the order of its calls decides what hides what. Patterns
 * repeat over the width, and Wrapped redraws what crosses a side edge, so that backdrops join when
 * set side by side. Random details come from Scatter with fixed seeds, which makes the pictures
 * the same on each run. Environments ties the painters to their names and colours, and HudPlate
 * draws from those colours.
 */
#include "Backdrops.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace looks {

namespace {

// The scenes use fixed steps such as 6 times 90, 5 times 108 or 4 times 135, which all span 540.
// They do not follow these constants, so another width needs new steps and counts as well.
constexpr float W = kBackdropWidth, H = kBackdropHeight;
constexpr float kTau = 6.2831853f;

using Sdf = std::function<float(float x, float y)>;

// A repeatable scatter of numbers in [0, 1) (no dependence on the standard library's distributions).
struct Scatter {
  // Starts as the seed and moves on with each call, so adding or removing a call shifts all the
  // numbers after it and changes the picture.
  uint32_t state;
  float Next() {
    // The multiplication wraps at 32 bits, which is well defined for unsigned numbers. The low
    // bits of such a generator repeat soon, so they are dropped; the 24 that remain fit a float
    // exactly, and the result stays below 1.
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

// A wave that fits the backdrop's width `k` times, so its ends meet.
float Wave(float x, int k, float phase = 0) { return std::sin(x / W * kTau * static_cast<float>(k) + phase); }

// A colour ramp through stops (t, colour), t rising from 0 to 1.
Rgba Ramp(float t, std::initializer_list<std::pair<float, unsigned>> stops) {
  // lo trails one stop behind s. With stops at 0, 0.55 and 1, a t of 0.275 lies half way between
  // the first two colours. Values before the first or after the last stop take that stop's colour.
  // The list must not be empty. Two stops at the same t do not divide by zero, because the earlier
  // one has already caught that t.
  const auto* lo = stops.begin();
  for (const auto* s = stops.begin(); s != stops.end(); ++s) {
    if (t <= s->first) {
      if (s == stops.begin()) return Hex(s->second);
      return Mix(Hex(lo->second), Hex(s->second), (t - lo->first) / (s->first - lo->first));
    }
    lo = s;
  }
  return Hex(lo->second);
}

// A shape given around (cx, cy) in local coordinates, drawn again one width to either side so that
// backdrops set side by side join; only the box `reach` around each copy is visited.
void Wrapped(Raster& r, float cx, float cy, float reachX, float reachY, const Sdf& local, Rgba colour) {
  // A shape near an edge shows up twice. For a width of 540, a centre at 530 with a reach of 14 is
  // drawn at 530 and at -10, while the copy at 1070 lies wholly outside and is skipped. Nothing
  // wraps from top to bottom.
  for (float shift : {-W, 0.f, W}) {
    const float ox = cx + shift;
    if (ox + reachX < 0 || ox - reachX > W) continue;
    // The shape is asked in coordinates around its own centre. The casts drop fractions, and the
    // two extra pixels make up for that on the right and bottom sides. The reach has to cover the
    // whole shape, or its edge is cut straight.
    r.Shape([&](float x, float y) { return local(x - ox, y - cy); }, colour, static_cast<int>(ox - reachX),
            static_cast<int>(cy - reachY), static_cast<int>(ox + reachX) + 2, static_cast<int>(cy + reachY) + 2);
  }
}

// The region below a curve y = top(x) across the whole width (y grows downwards).
void Below(Raster& r, const std::function<float(float)>& top, Rgba colour) {
  // The distance is measured straight down, not at right angles to the curve. The curve has to end
  // at the height it began with, or the seam between two backdrops shows a step.
  r.Shape([&](float x, float y) { return top(x) - y; }, colour);
}

// A soft glow: rings of falling strength.
void Glow(Raster& r, float cx, float cy, float radius, unsigned colour, float strength) {
  // Four discs of a quarter of the strength lie on one another. The outermost ring is covered once
  // and the middle four times, which makes the light fall off in steps towards the rim.
  for (int i = 4; i >= 1; --i) {
    const float k = static_cast<float>(i) / 4;
    Wrapped(r, cx, cy, radius * k + 2, radius * k + 2,
            [=](float x, float y) { return std::hypot(x, y) - radius * k; }, Hex(colour, strength / 4));
  }
}

// Turns the sampled point backwards, which turns the shape forwards, clockwise on screen as y
// grows downwards. The turn is about the local origin, so a leaf drawn away from the origin swings
// around it like a fan blade. The sine and cosine are worked out once and kept in the returned
// function.
Sdf Turned(Sdf shape, float degrees) {
  const float c = std::cos(degrees / 57.29578f), s = std::sin(degrees / 57.29578f);
  return [=](float x, float y) { return shape(c * x + s * y, -s * x + c * y); };
}

// A string of round lights or lanterns sagging across the width: its height at x.
float Sag(float x, float top, float sag) { return top + sag * (1 - std::cos(x / W * kTau)) / 2; }

// half is half the thickness, measured vertically, so a steep stretch of the curve looks thinner
// than a level one.
void Line(Raster& r, const std::function<float(float)>& curve, float half, Rgba colour) {
  r.Shape([&](float x, float y) { return std::abs(y - curve(x)) - half; }, colour);
}

// ---- Cozy Pantry: a plank wall, a shelf of jars, a gingham cloth over the counter -----------------

void Pantry(Raster& r) {
  const unsigned tones[] = {0xE2B07A, 0xD9A066, 0xE8BC88};
  r.Fill([&](float x, float y) {
    // Planks are 90 wide in three tones. Six of them use the tones exactly twice, so the order
    // carries on over the seam.
    const int plank = static_cast<int>(x / 90);
    const float u = std::fmod(x, 90.f);
    Rgba c = Mix(Hex(tones[plank % 3]), Hex(0xB97F4C), y / H * 0.5f);
    // The grain mixes in between 3 and 13 percent of the dark brown. The plank number shifts its
    // phase, so it does not run on from one plank to the next, and the inner sine bends it a
    // little.
    c = Mix(c, Hex(0x8B5A34), 0.08f + 0.05f * std::sin(y * 0.045f + plank * 1.7f + std::sin(x * 0.08f) * 1.5f));
    // The first three pixels of a plank are the dark joint and the next three its lit edge.
    if (u < 3) c = Mix(c, Hex(0x6B3F1F), 0.7f);
    else if (u < 6) c = Mix(c, Hex(0xFFE2B8), 0.25f);
    return c;
  });
  Scatter s{3};
  for (int i = 0; i < 9; ++i) {  // knots
    // The knot's centre stays between 20 and 70 within its plank. With a half width of 11 it
    // therefore keeps clear of the joint and of the next plank.
    const float cx = 20 + 90 * static_cast<float>(i % 6) + s.Next() * 50, cy = 160 + s.Next() * 480;
    Wrapped(r, cx, cy, 14, 9, [](float x, float y) { return Ellipse(x, y, 0, 0, 11, 6); }, Hex(0x9A6238, 0.55f));
    Wrapped(r, cx, cy, 8, 5, [](float x, float y) { return Ellipse(x, y, 0, 0, 5, 2.5f); }, Hex(0x6B3F1F, 0.6f));
  }
  // The shelf and its jars, low enough to show under the board on a phone.
  constexpr float kShelf = 690;
  const unsigned fills[] = {0xC8323C, 0xE8A317, 0x7BA33A, 0xF3EAD6, 0x5B4B9E, 0xF08A24};
  for (int i = 0; i < 6; ++i) {
    // The jars are 58 and 68 high in turn. Their centre is worked out from the shelf line upwards,
    // so both sizes stand on the shelf: a height of 58 puts the centre at 661.
    const float cx = 45 + 90 * static_cast<float>(i), h = 58 + 10 * static_cast<float>(i % 2);
    const float bottom = kShelf, cy = bottom - h / 2;
    // Drawn first and moved 6 right and 4 down, so the jar painted next leaves just its edge
    // showing as a shadow.
    Wrapped(r, cx + 6, cy + 4, 32, h / 2 + 6, [=](float x, float y) { return RoundBox(x, y, 0, 0, 24, h / 2, 10); },
            Hex(0x5A3418, 0.25f));
    Wrapped(r, cx, cy, 30, h / 2 + 2, [=](float x, float y) { return RoundBox(x, y, 0, 0, 24, h / 2, 10); },
            Hex(0xEAF6F8, 0.85f));
    // The filling is narrower than the glass by 4 on either side. It ends 2 above the jar's bottom
    // and begins 18 below its top, which leaves an empty neck under the lid.
    Wrapped(r, cx, cy + 8, 28, h / 2, [=](float x, float y) { return RoundBox(x, y, 0, 0, 20, h / 2 - 10, 8); },
            Hex(fills[i]));
    Wrapped(r, cx - 10, cy - 4, 6, h / 2, [=](float x, float y) { return RoundBox(x, y, 0, 0, 3, h / 2 - 16, 3); },
            Hex(0xFFFFFF, 0.45f));
    Wrapped(r, cx, cy + 10, 16, 12, [](float x, float y) { return RoundBox(x, y, 0, 0, 13, 9, 3); }, Hex(0xFFF6DF));
    Wrapped(r, cx, cy + 10, 12, 2, [](float x, float y) { return RoundBox(x, y, 0, 0, 8, 1.2f, 1); },
            Hex(0xB0764A));
    const unsigned lid = i % 2 == 0 ? 0xB8282F : 0xD9A21B;
    Wrapped(r, cx, cy - h / 2 - 2, 28, 9, [](float x, float y) { return RoundBox(x, y, 0, 0, 26, 7, 3); }, Hex(lid));
  }
  // The board spans 690 to 710. The next two calls add its lit front edge and the shadow it throws
  // on the wall below, and both depend on kShelf.
  r.Shape([](float, float y) { return std::abs(y - (kShelf + 10)) - 10; }, Hex(0x9C6234));
  r.Shape([](float, float y) { return std::abs(y - (kShelf + 4)) - 3; }, Hex(0xC98A4B));
  r.Shape([](float, float y) { return std::abs(y - (kShelf + 24)) - 4; }, Hex(0x5A3418, 0.35f));
  for (int i = 0; i < 3; ++i)  // brackets
    Wrapped(r, 90 + 180 * static_cast<float>(i), kShelf + 34, 10, 20,
            [](float x, float y) { return Triangle(x, y, -6, -14, 6, -14, -6, 16); }, Hex(0x7A4A26));
  // The counter with its gingham cloth.
  Below(r, [](float x) { return 848 + 5 * Wave(x, 18); }, Hex(0xFFFFFF));
  // The cloth is white already, and this pass tints the squares where just one of the two stripe
  // directions falls. Squares where both fall get the darker red in the next pass, and squares
  // with neither stay white. There are 18 columns of 30, an even number, so the check goes on
  // across the seam.
  r.Shape(
      [](float x, float y) {
        const float top = 848 + 5 * Wave(x, 18);
        if (y < top) return 1.f;
        // The cloth's edge waves up to 843, above the line the rows are counted from. The cast
        // rounds towards zero, so that strip still belongs to row 0.
        const bool a = static_cast<int>(x / 30) % 2 == 0, b = static_cast<int>((y - 848) / 30) % 2 == 0;
        return a != b ? -2.f : 2.f;
      },
      Hex(0xD8434B, 0.55f));
  r.Shape(
      [](float x, float y) {
        const float top = 848 + 5 * Wave(x, 18);
        const bool a = static_cast<int>(x / 30) % 2 == 0, b = static_cast<int>((y - 848) / 30) % 2 == 0;
        return y >= top && a && b ? -2.f : 2.f;
      },
      Hex(0xB52A33, 0.6f));
  r.Shape([](float x, float y) { return std::abs(y - (850 + 5 * Wave(x, 18))) - 2; }, Hex(0x8E1F27, 0.5f));
}

// ---- Mint Market: an awning, tiled wall, herbs hanging and potted on the counter -------------------

void MintMarket(Raster& r) {
  r.Fill([](float x, float y) {
    const int row = static_cast<int>(y / 34);
    // Odd rows are moved by 30, half a tile, as in a brick wall. Nine tiles of 60 fill the width,
    // so the bond also holds at the seam.
    const float u = std::fmod(x + (row % 2) * 30.f, 60.f), v = std::fmod(y, 34.f);
    Rgba c = Mix(Hex(0xD4F3E3), Hex(0x9CD9BE), y / H);
    if (v < 5) c = Mix(c, Hex(0xFFFFFF), 0.3f);
    if (v > 28) c = Mix(c, Hex(0x5FAF8C), 0.18f);
    // The joints are mixed in last, so they cover the light and dark tile edges made just before.
    if (u < 3 || v < 2.5f) c = Mix(c, Hex(0xF6FFF9), 0.9f);
    return c;
  });
  // The striped awning with its scalloped edge and its shadow on the wall.
  r.Shape([](float, float y) { return std::abs(y - 140) - 18; }, Hex(0x3C7F63, 0.18f));  // its shadow
  r.Shape(
      [](float x, float y) {
        // One circle of radius 22.5 sits in each 45 wide cell on the line y = 112. The smaller of
        // the two distances joins the circles to the area above that line.
        const float scallop = std::hypot(std::fmod(x, 45.f) - 22.5f, y - 112) - 22.5f;
        return std::min(y - 112, scallop);
      },
      Hex(0xF4FFF8));
  r.Shape(
      [](float x, float y) {
        const float scallop = std::hypot(std::fmod(x, 45.f) - 22.5f, y - 112) - 22.5f;
        const float inside = std::min(y - 112, scallop);
        // Colours every other scallop over the white awning. Twelve stripes are an even number, so
        // two of the same colour do not meet at the seam.
        return static_cast<int>(x / 45) % 2 == 0 ? inside : 1.f;
      },
      Hex(0x3FB58A));
  r.Shape([](float, float y) { return std::abs(y - 8) - 8; }, Hex(0x2E8A67));
  // Bunches of herbs hanging under the awning.
  const unsigned greens[] = {0x4E9F3D, 0x6DBE45, 0x3D7F33};
  for (int i = 0; i < 3; ++i) {
    const float cx = 90 + 180 * static_cast<float>(i);
    Wrapped(r, cx, 160, 3, 30, [](float x, float y) { return Capsule(x, y, 0, -30, 0, 20, 1.5f); }, Hex(0x8A6A3A));
    for (int k = 0; k < 7; ++k) {
      // Seven leaves from -50 to 46 degrees in steps of 16. The leaf lies below the local origin,
      // so turning it spreads the bunch from the point where it is tied.
      const float a = -50 + 16.f * static_cast<float>(k);
      Wrapped(r, cx, 190, 40, 60,
              Turned([](float x, float y) { return Ellipse(x, y, 0, 28, 9, 26); }, a), Hex(greens[k % 3]));
    }
    // The band comes after the leaves, since it hides the place where they meet.
    Wrapped(r, cx, 186, 12, 6, [](float x, float y) { return RoundBox(x, y, 0, 0, 10, 4, 2); }, Hex(0xE05A47));
  }
  // The counter and its pots of herbs.
  Below(r, [](float) { return 820.f; }, Hex(0xC99A64));
  r.Shape([](float, float y) { return std::abs(y - 826) - 6; }, Hex(0xE8C28E));
  r.Shape([](float x, float y) { return y > 834 && std::fmod(x, 108.f) < 3 ? -2.f : 2.f; }, Hex(0x9A7045));
  for (int i = 0; i < 5; ++i) {
    const float cx = 54 + 108 * static_cast<float>(i);
    for (int k = 0; k < 6; ++k) {
      // Six leaves from -60 to 60 degrees, pointing upwards this time. The pot and its rim are
      // painted afterwards and cover the lower ends.
      const float a = -60 + 24.f * static_cast<float>(k);
      Wrapped(r, cx, 790, 46, 50, Turned([](float x, float y) { return Ellipse(x, y, 0, -22, 10, 22); }, a),
              Hex(greens[(k + i) % 3]));
    }
    // The half width depends on y, which gives the pot its taper: 28 at the top, where y is -20,
    // and 20 at the bottom.
    Wrapped(r, cx, 806, 30, 24, [](float x, float y) { return RoundBox(x, y, 0, 0, 24 - 0.2f * y, 20, 4); },
            Hex(0xD2693C));
    Wrapped(r, cx, 790, 30, 6, [](float x, float y) { return RoundBox(x, y, 0, 0, 28, 5, 3); }, Hex(0xB8532C));
  }
}

// ---- Night Bazaar: a starry sky, domes, strings of lanterns over the stalls ------------------------

void NightBazaar(Raster& r) {
  r.Fill([](float, float y) { return Ramp(y / H, {{0, 0x121840}, {0.55f, 0x2B2160}, {1, 0x4A2D6E}}); });
  Scatter s{7};
  for (int i = 0; i < 70; ++i) {
    // The three numbers are drawn in the order x, y, radius, and a fourth in the call below sets
    // the brightness. The radius stays under 2.4, well inside the reach of 4.
    const float cx = s.Next() * W, cy = s.Next() * 520, radius = 0.8f + s.Next() * 1.6f;
    Wrapped(r, cx, cy, 4, 4, [=](float x, float y) { return std::hypot(x, y) - radius; },
            Hex(0xFFFFFF, 0.5f + 0.5f * s.Next()));
  }
  Glow(r, 410, 110, 90, 0xFFF2C6, 0.35f);
  // A crescent is one disc with another taken out: the larger of a distance and a negated distance
  // keeps what is inside the first and outside the second. The glow from the line before shows
  // through the bite.
  Wrapped(r, 410, 110, 50, 50,
          [](float x, float y) { return std::max(std::hypot(x, y) - 40, -(std::hypot(x - 18, y - 10) - 34)); },
          Hex(0xFFF2C6));
  // Domes and roofs far away.
  Below(r, [](float x) { return 690 + 18 * Wave(x, 3, 1); }, Hex(0x1E1846));
  for (int i = 0; i < 3; ++i) {
    const float cx = 90 + 180 * static_cast<float>(i);
    // The dome and its walls are joined by taking the smaller distance. They have the skyline's
    // colour, so they merge with it into one silhouette.
    Wrapped(r, cx, 650, 60, 70, [](float x, float y) { return std::min(Ellipse(x, y, 0, 10, 46, 42), RoundBox(x, y, 0, 40, 46, 30, 2)); },
            Hex(0x1E1846));
    Wrapped(r, cx, 590, 4, 24, [](float x, float y) { return Capsule(x, y, 0, -18, 0, 18, 2.5f); }, Hex(0x1E1846));
    for (int k = -1; k <= 1; ++k)
      Wrapped(r, cx + 22.f * static_cast<float>(k), 675, 6, 9,
              [](float x, float y) { return RoundBox(x, y, 0, 0, 5, 8, 4); }, Hex(0xFFC857, 0.8f));
  }
  // Two strings of lanterns.
  const unsigned colours[] = {0xFF8C42, 0xFFC857, 0xE84A5F, 0x7BD389};
  for (int line = 0; line < 2; ++line) {
    // The second string is shifted by 33.75, half the spacing of 67.5, so its lanterns hang
    // between those of the first.
    const float top = line == 0 ? 40.f : 200.f, sag = line == 0 ? 110.f : 80.f, phase = line == 0 ? 0 : 33.75f;
    Line(r, [=](float x) { return Sag(x + phase, top, sag); }, 1.2f, Hex(0x0B0E24));
    for (int i = 0; i < 8; ++i) {
      // The height is read from the same Sag call as the string, with the phase added back, so the
      // lantern stays under its string. Halfway along, the upper string hangs at 40 + 110 = 150
      // and the lantern's centre lies 30 lower.
      const float cx = 33.75f + 67.5f * static_cast<float>(i) - phase, cy = Sag(cx + phase, top, sag) + 30;
      const unsigned c = colours[(i + line) % 4];
      Glow(r, cx, cy, 40, c, 0.28f);
      // The cord starts 30 above the lantern's centre, exactly at the string, so it depends on the
      // offset used for cy.
      Wrapped(r, cx, cy - 18, 2, 12, [](float x, float y) { return Capsule(x, y, 0, -12, 0, 6, 1); }, Hex(0x0B0E24));
      Wrapped(r, cx, cy, 18, 22, [](float x, float y) { return Ellipse(x, y, 0, 0, 14, 18); }, Hex(c));
      Wrapped(r, cx, cy, 18, 22, [](float x, float y) { return Ellipse(x, y, -4, -4, 5, 9); }, Hex(0xFFFFFF, 0.35f));
      for (float at : {-17.f, 17.f})
        Wrapped(r, cx, cy + at, 10, 5, [](float x, float y) { return RoundBox(x, y, 0, 0, 8, 3, 1.5f); },
                Hex(0x3A1F10));
    }
  }
  // The stalls' counters with their striped cloths.
  Below(r, [](float x) { return 820 + 4 * Wave(x, 12); }, Hex(0x6A2F7A));
  // Twenty stripes of 27 cross the width, an even number, so the colours still alternate at the
  // seam. The wavy edge is the one given to the cloth underneath.
  r.Shape([](float x, float y) { return y > 820 + 4 * Wave(x, 12) && static_cast<int>(x / 27) % 2 == 0 ? -2.f : 2.f; },
          Hex(0xE8A33D, 0.85f));
  r.Shape([](float, float y) { return y > 900 ? -2.f : 2.f; }, Hex(0x1A1035, 0.35f));
  r.Shape([](float x, float y) { return std::abs(y - (822 + 4 * Wave(x, 12))) - 5; }, Hex(0xFFD27A));
}

// ---- Orchard Stall: sun, clouds, hills with apple trees, a fence ----------------------------------

void Orchard(Raster& r) {
  r.Fill([](float, float y) { return Ramp(y / H, {{0, 0x6FC1F5}, {0.6f, 0xD8F1FF}, {1, 0xD8F1FF}}); });
  Glow(r, 400, 130, 120, 0xFFF4B0, 0.5f);
  Wrapped(r, 400, 130, 62, 62, [](float x, float y) { return std::hypot(x, y) - 58; }, Hex(0xFFE27A));
  const auto cloud = [](float x, float y) {
    return std::min({std::hypot(x + 40, y) - 28, std::hypot(x, y + 12) - 38, std::hypot(x + 44, y - 6) - 24,
                     RoundBox(x, y, 0, 12, 70, 22, 22)});
  };
  Wrapped(r, 120, 180, 100, 60, cloud, Hex(0xFFFFFF, 0.92f));
  // Multiplying the coordinates by 1.3 shrinks the cloud to about 77 percent. The result is
  // divided by the same factor to turn it back into pixels, which keeps it a true measure of
  // distance at the edge.
  Wrapped(r, 330, 80, 100, 60, [&](float x, float y) { return cloud(x * 1.3f, y * 1.3f) / 1.3f; }, Hex(0xFFFFFF, 0.85f));
  Below(r, [](float x) { return 560 + 28 * Wave(x, 2, 1); }, Hex(0xA6D86F));
  // Apple trees on the far hill.
  for (int i = 0; i < 3; ++i) {
    // Repeats the curve of the far hill so that the trunk stands on it; a change to the hill has
    // to be made here too. The trunk reaches 8 below the ground line, so no gap opens on the
    // slope.
    const float cx = 80 + 180 * static_cast<float>(i), ground = 560 + 28 * Wave(cx, 2, 1);
    Wrapped(r, cx, ground - 30, 10, 40, [](float x, float y) { return RoundBox(x, y, 0, 0, 7, 38, 3); },
            Hex(0x7A4E2A));
    Wrapped(r, cx, ground - 92, 80, 80,
            [](float x, float y) {
              return std::min({std::hypot(x, y) - 44, std::hypot(x - 34, y + 14) - 32, std::hypot(x + 34, y + 10) - 32,
                               std::hypot(x, y + 36) - 32});
            },
            Hex(0x3F8F3A));
    // Each tree has its own seed, so a change to the apples of one does not move those of the
    // next.
    Scatter s{static_cast<uint32_t>(11 + i)};
    for (int k = 0; k < 9; ++k) {
      const float ax = (s.Next() - 0.5f) * 100, ay = (s.Next() - 0.5f) * 70 - 8;
      Wrapped(r, cx + ax, ground - 92 + ay, 8, 8, [](float x, float y) { return std::hypot(x, y) - 6; },
              Hex(0xE8453C));
    }
  }
  // The nearer hills are painted after the trees and hide whatever reaches below their crests.
  Below(r, [](float x) { return 660 + 36 * Wave(x, 1, 2.5f); }, Hex(0x76B94C));
  Below(r, [](float x) { return 790 + 14 * Wave(x, 3, 0.3f); }, Hex(0x5DA03E));
  // The fence along the front.
  r.Shape([](float, float y) { return std::min(std::abs(y - 872) - 7, std::abs(y - 912) - 7); }, Hex(0xF3E6CF));
  // The pointed top begins 4 below the upper edge of the board, and this overlap keeps the two
  // parts joined.
  for (int i = 0; i < 10; ++i)
    Wrapped(r, 27 + 54 * static_cast<float>(i), 890, 14, 60,
            [](float x, float y) { return std::min(RoundBox(x, y, 0, 8, 10, 52, 3), Triangle(x, y, -10, -40, 10, -40, 0, -56)); },
            Hex(0xFFF6E6));
  // Grass from 928 to 960, painted last to cover the feet of the pickets, which end at 950.
  r.Shape([](float, float y) { return std::abs(y - 944) - 16; }, Hex(0x4E8F35));
}

// ---- Frosty Deli: a frosted window on a snowy night, icicles, tiles, the deli case -----------------

void FrostyDeli(Raster& r) {
  r.Fill([](float x, float y) {
    Rgba c = Mix(Hex(0xEAF7FF), Hex(0xCBE6F6), y / H);
    if (std::fmod(x, 54.f) < 2.5f || std::fmod(y, 54.f) < 2.5f) c = Mix(c, Hex(0xFFFFFF), 0.85f);
    return c;
  });
  // The window: night outside, snowy hills, pines, snowflakes; white frames.
  const float top = 40, bottom = 330;
  r.Shape([=](float, float y) { return std::max(top - y, y - bottom); }, Hex(0x2E5C8A));
  // Lightens the lower half of the night sky, from y = 185 down to the sill. The tests give plain
  // inside or outside values instead of a distance, so the edge is hard.
  r.Shape([=](float, float y) { return std::max(top - y, y - bottom) > 0 ? 1.f : (y - top) / (bottom - top) < 0.5f ? 1.f : -2.f; },
          Hex(0x4C7FAF, 0.5f));
  for (int i = 0; i < 6; ++i)
    Wrapped(r, 45 + 90 * static_cast<float>(i), 282, 26, 50,
            [](float x, float y) { return Triangle(x, y, -22, 30, 22, 30, 0, -42); }, Hex(0x1E4468));
  // The snow comes after the pines and buries their feet. Taking the larger distance stops it at
  // the bottom of the window.
  r.Shape([=](float x, float y) { return std::max(290 + 14 * Wave(x, 2, 0.7f) - y, y - bottom); }, Hex(0xF4FBFF));
  Scatter s{5};
  for (int i = 0; i < 50; ++i) {
    // The flakes' centres lie between 48 and 318. With a radius of at most 4 they stay within the
    // window, so they need no clipping.
    const float cx = s.Next() * W, cy = top + 8 + s.Next() * 270, radius = 1.5f + s.Next() * 2.5f;
    Wrapped(r, cx, cy, 6, 6, [=](float x, float y) { return std::hypot(x, y) - radius; }, Hex(0xFFFFFF, 0.9f));
  }
  // Frost in the corners of each pane.
  for (int i = 0; i < 4; ++i)
    for (float cy : {top + 6, bottom - 6})
      for (float cx : {135.f * static_cast<float>(i) + 8, 135.f * static_cast<float>(i + 1) - 8})
        for (int k = 3; k >= 1; --k)
          Wrapped(r, cx, cy, 40, 40,
                  [=](float x, float y) {
                    // y is relative to the corner, so cy is added to get back to the height in the
                    // picture. Without this limit the discs would spill over the wall above and
                    // below the window.
                    const float window = std::max(top - (y + cy), (y + cy) - bottom);  // inside the panes only
                    // Discs of 36, 24 and 12 overlap, which makes the frost densest in the corner
                    // itself.
                    return std::max(std::hypot(x, y) - 12.f * static_cast<float>(k), window);
                  },
                  Hex(0xFFFFFF, 0.22f));
  r.Shape([=](float x, float y) {
    // The smallest distance joins the top and bottom bars, the crossbar and the upright bars every
    // 135. An upright is tested from both sides of its line, so the halves at the two picture
    // edges form a whole one when backdrops are joined.
    const float frame = std::min({std::abs(y - top) - 8, std::abs(y - bottom) - 10, std::abs(std::fmod(x, 135.f)) - 5,
                                  135 - std::fmod(x, 135.f) - 5, std::abs(y - (top + bottom) / 2) - 4});
    // The upright bars have no ends of their own, so they are cut off here above and below the
    // window.
    return y < top - 8 || y > bottom + 10 ? 1.f : frame;
  },
          Hex(0xFFFFFF));
  // Icicles along the sill.
  for (int i = 0; i < 18; ++i) {
    // The sine of the index varies the lengths between 18 and 40 without a random generator; the
    // first one is 29.
    const float length = 18 + 22 * (0.5f + 0.5f * std::sin(static_cast<float>(i) * 2.3f));
    // A larger blue triangle goes under the white one and shows as an outline of about 3 pixels.
    Wrapped(r, 15 + 30 * static_cast<float>(i), bottom + 10, 12, length + 4,
            [=](float x, float y) { return Triangle(x, y, -10, 0, 10, 0, 0, length + 3); }, Hex(0x8CC4E6));
    Wrapped(r, 15 + 30 * static_cast<float>(i), bottom + 10, 10, length + 2,
            [=](float x, float y) { return Triangle(x, y, -7, 0, 7, 0, 0, length); }, Hex(0xF4FCFF));
  }
  // Covers the flat upper ends of the icicles, which start at 340.
  r.Shape([=](float, float y) { return std::abs(y - (bottom + 12)) - 4; }, Hex(0xB9DDF2));
  // The deli case: chrome rim, glass, cheeses and sausages inside.
  Below(r, [](float) { return 790.f; }, Hex(0x7FA9C6));
  r.Shape([](float, float y) { return std::abs(y - 790) - 7; }, Hex(0xE3EEF5));
  r.Shape([](float, float y) { return std::abs(y - 874) - 4; }, Hex(0xB8CCDA));
  for (int i = 0; i < 6; ++i) {
    const float cx = 45 + 90 * static_cast<float>(i);
    // Cheese stands at the even places and three stacked sausages at the odd ones. Six places keep
    // them alternating across the seam.
    if (i % 2 == 0)
      Wrapped(r, cx, 846, 32, 24, [](float x, float y) { return Triangle(x, y, -28, 20, 28, 20, 22, -16); },
              Hex(0xF5C242));
    else
      for (int k = 0; k < 3; ++k)
        Wrapped(r, cx, 848 - 10.f * static_cast<float>(k), 34, 10,
                [](float x, float y) { return Capsule(x, y, -24, 0, 24, 0, 7); }, Hex(k % 2 ? 0xB2473A : 0xC95C3D));
  }
  // The glass is a faint layer over the goods, so it has to come after them.
  r.Shape([](float, float y) { return y > 796 && y < 870 ? -2.f : 2.f; }, Hex(0xE8F6FF, 0.22f));
  r.Shape([](float x, float y) { return y > 880 && std::fmod(x, 90.f) < 2 ? -2.f : 2.f; }, Hex(0x5E86A2));
}

// ---- Candy Store: striped wall, icing along the top, lollipops, gumball jars ----------------------

void CandyStore(Raster& r) {
  r.Fill([](float x, float y) {
    Rgba c = static_cast<int>(x / 54) % 2 == 0 ? Hex(0xFFD6EA) : Hex(0xFFC2DD);
    return Mix(c, Hex(0xF49AC1), y / H * 0.45f);
  });
  for (int row = 0; row < 24; ++row)
    for (int col = 0; col < 5; ++col) {
      // Centres fall in the middle of the 54 wide stripes. Even rows use the stripes of one
      // colour, and odd rows, moved by one stripe, those of the other.
      const float cx = 27 + 108 * static_cast<float>(col) + (row % 2) * 54.f, cy = 24 + 40.f * static_cast<float>(row);
      Wrapped(r, cx, cy, 8, 8, [](float x, float y) { return std::hypot(x, y) - 5; }, Hex(0xFFFFFF, 0.6f));
    }
  // Icing along the top, dripping.
  r.Shape([](float x, float y) { return y - (52 + 6 * Wave(x, 10)); }, Hex(0xFFF4FA));
  for (int i = 0; i < 20; ++i) {
    // Lengths from 14 to 40, spread by a sine. The drips start at 52, the mean height of the
    // icing's edge, and share its colour, so they look like part of it.
    const float length = 14 + 26 * (0.5f + 0.5f * std::sin(static_cast<float>(i) * 1.9f));
    Wrapped(r, 13.5f + 27 * static_cast<float>(i), 52, 9, length + 10,
            [=](float x, float y) { return Capsule(x, y, 0, 0, 0, length, 7); }, Hex(0xFFF4FA));
  }
  r.Shape([](float x, float y) { return y - (20 + 4 * Wave(x, 10, 1)); }, Hex(0xF06BA8));
  // Two lollipops.
  const unsigned swirl[] = {0xFF5C8A, 0x7ED7F7, 0xFFE066};
  for (int i = 0; i < 2; ++i) {
    const float cx = i == 0 ? 70.f : 470.f, cy = 200;
    Wrapped(r, cx, cy + 90, 8, 70, [](float x, float y) { return Capsule(x, y, 0, -40, 0, 60, 5); }, Hex(0xFFFFFF));
    Wrapped(r, cx, cy, 52, 52, [](float x, float y) { return std::hypot(x, y) - 48; }, Hex(0xFFFFFF));
    for (int k = 0; k < 3; ++k)
      Wrapped(r, cx, cy, 50, 50,
              [k](float x, float y) {
                const float d = std::hypot(x, y) - 44;
                // The angle decides the colour, and adding the distance from the centre bends the
                // sectors into a spiral. atan2 can be negative and fmod keeps the sign, so two
                // full turns are added first. The k term sets the three colours a third of a turn
                // apart.
                const float band = std::fmod(std::atan2(y, x) + 6.2832f * 2 + std::hypot(x, y) * 0.09f +
                                                 2.0944f * static_cast<float>(k),
                                             6.2832f);
                // A band takes 1 radian of the 2.09 between neighbouring colours, and the white
                // disc shows through the rest. The limit of 44 also leaves a white rim 4 wide.
                return std::max(d, band < 1.0f ? -2.f : 2.f);
              },
              Hex(swirl[k]));
    Wrapped(r, cx - 16, cy - 18, 14, 10, [](float x, float y) { return Ellipse(x, y, 0, 0, 12, 7); },
            Hex(0xFFFFFF, 0.5f));
  }
  // A shelf of gumball jars.
  Below(r, [](float) { return 840.f; }, Hex(0xC2527F));
  r.Shape([](float, float y) { return std::abs(y - 842) - 8; }, Hex(0xF59BC0));
  const unsigned balls[] = {0xFF5C5C, 0xFFD23F, 0x4CC9F0, 0x7BD389, 0xB983FF, 0xFF9F1C};
  for (int i = 0; i < 3; ++i) {
    const float cx = 90 + 180 * static_cast<float>(i);
    Wrapped(r, cx, 785, 54, 54, [](float x, float y) { return std::hypot(x, y) - 50; }, Hex(0xFFFFFF, 0.45f));
    Scatter s{static_cast<uint32_t>(21 + i)};
    for (int k = 0; k < 16; ++k) {
      // The square root spreads the balls evenly over the disc; without it they would crowd around
      // the centre. Squashed in height and set a little low, the pile still stays inside the globe
      // of radius 50, with the balls' own radius of 10 counted.
      const float a = s.Next() * 6.283f, d = std::sqrt(s.Next()) * 36;
      Wrapped(r, cx + std::cos(a) * d, 792 + std::sin(a) * d * 0.8f, 12, 12,
              [](float x, float y) { return std::hypot(x, y) - 10; }, Hex(balls[k % 6]));
    }
    Wrapped(r, cx - 22, 766, 12, 16, [](float x, float y) { return Ellipse(x, y, 0, 0, 8, 14); }, Hex(0xFFFFFF, 0.45f));
    Wrapped(r, cx, 733, 30, 10, [](float x, float y) { return RoundBox(x, y, 0, 0, 28, 8, 4); }, Hex(0xE0457B));
  }
}

// ---- Spice Desert: a dusky sky, a low sun, dunes, palms, sacks of spices --------------------------

void SpiceDesert(Raster& r) {
  r.Fill([](float, float y) { return Ramp(y / H, {{0, 0x5B4A8E}, {0.35f, 0xE0728A}, {0.62f, 0xFFB36B}, {1, 0xFFD38A}}); });
  // The glow and the sun are painted before the dunes, which then cover the sun's lower part.
  Glow(r, 270, 560, 190, 0xFFE6A8, 0.55f);
  Wrapped(r, 270, 560, 112, 112, [](float x, float y) { return std::hypot(x, y) - 108; }, Hex(0xFFE9B0));
  Below(r, [](float x) { return 600 + 32 * Wave(x, 1, 0.5f); }, Hex(0xE7A65E));
  // Palms on the far dunes.
  for (int i = 0; i < 2; ++i) {
    // The palm's foot follows the far dune's curve, so the two formulas belong together. The sign
    // of lean mirrors the second palm.
    const float cx = i == 0 ? 90.f : 430.f, ground = 600 + 32 * Wave(cx, 1, 0.5f), lean = i == 0 ? 1.f : -1.f;
    // The trunk is eight short capsules along a parabola. Neighbours share an end point, so there
    // are no gaps, and the radius shrinks from 8 to about 5.4. The top ends 30 to the side and 170
    // above the ground.
    for (int k = 0; k < 8; ++k) {
      const float t0 = static_cast<float>(k) / 8, t1 = static_cast<float>(k + 1) / 8;
      Wrapped(r, cx, ground, 80, 200,
              [=](float x, float y) {
                return Capsule(x, y, lean * 30 * t0 * t0, -170 * t0, lean * 30 * t1 * t1, -170 * t1, 8 - 3 * t0);
              },
              Hex(0x6B3B2A));
    }
    // Six fronds, 60 degrees apart, go all the way round the trunk's top. A frond reaches 84 from
    // that point, inside the box of 92.
    for (int k = 0; k < 6; ++k)
      Wrapped(r, cx + lean * 30, ground - 172, 92, 92,
              Turned([](float x, float y) { return Ellipse(x, y, 40, 0, 44, 10); }, -20 + 60.f * static_cast<float>(k)),
              Hex(k % 2 ? 0x2F6B3A : 0x3D8245));
  }
  Below(r, [](float x) { return 690 + 44 * Wave(x, 2, 2); }, Hex(0xD18B45));
  // Uses the dune's own curve again, which puts the light line exactly on its crest.
  r.Shape([](float x, float y) { return std::abs(y - (690 + 44 * Wave(x, 2, 2))) - 3; }, Hex(0xF2C17E, 0.8f));
  Below(r, [](float x) { return 790 + 26 * Wave(x, 3, 4); }, Hex(0xB8692E));
  // Sacks of spices along the front.
  const unsigned spices[] = {0xD7412A, 0xF2C12E, 0x8C4A2F, 0x6B9A34, 0xE8742C};
  for (int i = 0; i < 5; ++i) {
    const float cx = 54 + 108 * static_cast<float>(i);
    // The half width shrinks as y grows, so the sack is wider at its mouth than at its foot.
    Wrapped(r, cx, 880, 52, 70, [](float x, float y) { return RoundBox(x, y, 0, 10, 44 - 0.1f * y, 56, 22); },
            Hex(0xC9A26B));
    Wrapped(r, cx, 836, 50, 14, [](float x, float y) { return Ellipse(x, y, 0, 0, 44, 11); }, Hex(0x9C7A4A));
    // The ellipse is cut at its own middle, which leaves a mound with a flat base. The base lies
    // at 836, the centre of the sack's opening.
    Wrapped(r, cx, 830, 46, 22, [](float x, float y) { return std::max(Ellipse(x, y, 0, 6, 40, 20), y - 6); },
            Hex(spices[i]));
    // The shape has no limit in x. The reach of 40 alone sets the length of the tie, so here it is
    // part of the drawing.
    Wrapped(r, cx, 900, 40, 3, [](float, float y) { return std::abs(y) - 1.5f; }, Hex(0x9C7A4A, 0.6f));  // a tie
  }
}

// ---- Ocean Wharf: sky and gulls, a lighthouse, waves, the pier --------------------------------------

void OceanWharf(Raster& r) {
  r.Fill([](float, float y) { return Ramp(y / H, {{0, 0x7FCDEB}, {0.54f, 0xDDF4FB}, {1, 0xDDF4FB}}); });
  Glow(r, 110, 120, 90, 0xFFF6C8, 0.5f);
  Wrapped(r, 110, 120, 44, 44, [](float x, float y) { return std::hypot(x, y) - 40; }, Hex(0xFFEFA0));
  Wrapped(r, 300, 170, 100, 40,
          [](float x, float y) { return std::min({std::hypot(x + 30, y) - 24, std::hypot(x + 2, y + 8) - 30, RoundBox(x, y, 0, 8, 64, 16, 16)}); },
          Hex(0xFFFFFF, 0.9f));
  for (int i = 0; i < 3; ++i) {  // gulls
    const float cx = 200 + 70 * static_cast<float>(i), cy = 90 + 30.f * static_cast<float>(i % 2);
    Wrapped(r, cx, cy, 18, 10,
            [](float x, float y) { return std::min(Capsule(x, y, -14, -4, 0, 2, 1.6f), Capsule(x, y, 0, 2, 14, -4, 1.6f)); },
            Hex(0x3A4A5A));
  }
  // The sea in bands of waves.
  Below(r, [](float) { return 520.f; }, Hex(0x3FB0C9));
  // A band fills everything below its edge, so they must be painted from the top down. They lie 42
  // apart, the phase k keeps their crests from lining up, and the colour goes from light to deep
  // over the seven.
  for (int k = 0; k < 7; ++k) {
    const float base = 540 + 42.f * static_cast<float>(k);
    const Rgba deep = Mix(Hex(0x2A9DB8), Hex(0x17607A), static_cast<float>(k) / 6);
    Below(r, [=](float x) { return base + 6 * Wave(x, 6, static_cast<float>(k)); }, deep);
    r.Shape([=](float x, float y) { return std::abs(y - (base + 6 * Wave(x, 6, static_cast<float>(k)))) - 1.5f; },
            Hex(0xFFFFFF, 0.45f));
  }
  // The lighthouse on its rock.
  Wrapped(r, 450, 526, 70, 30, [](float x, float y) { return Ellipse(x, y, 0, 6, 66, 22); }, Hex(0x6D7B86));
  // The half width grows with y, from 16 at the top to 40 at the foot, which is just what the
  // horizontal reach allows.
  Wrapped(r, 450, 410, 40, 110,
          [](float x, float y) { return std::max(std::abs(x) - (16 + 0.12f * (y + 100)), std::abs(y) - 100); },
          Hex(0xFFFFFF));
  // The k term makes the lower bands wider, as the tower widens downwards: at their middles the
  // half widths are 23.2, 29.8 and 36.4.
  for (int k = 0; k < 3; ++k)
    Wrapped(r, 450, 350 + 55.f * static_cast<float>(k), 40, 14,
            [k](float x, float y) {
              return std::max(std::abs(x) - (16 + 0.12f * (y + 60 + 55.f * static_cast<float>(k))), std::abs(y) - 12);
            },
            Hex(0xE04B4B));
  Glow(r, 450, 296, 60, 0xFFF2A0, 0.5f);
  Wrapped(r, 450, 296, 22, 18, [](float x, float y) { return RoundBox(x, y, 0, 0, 16, 14, 3); }, Hex(0xFFE27A));
  Wrapped(r, 450, 276, 24, 12, [](float x, float y) { return Triangle(x, y, -22, 8, 22, 8, 0, -14); }, Hex(0xB23A3A));
  // The pier: planks, posts and a rope between them.
  Below(r, [](float) { return 836.f; }, Hex(0xA8764A));
  // Joints lie 26 apart, counted from the pier's edge, so the first dark line falls on the edge
  // itself.
  r.Shape([](float, float y) { return y > 836 && std::fmod(y - 836, 26.f) < 3 ? -2.f : 2.f; }, Hex(0x6E4727));
  for (int i = 0; i < 4; ++i)
    Wrapped(r, 67.5f + 135 * static_cast<float>(i), 846, 14, 60,
            [](float x, float y) { return RoundBox(x, y, 0, 0, 11, 56, 5); }, Hex(0x7A4E2A));
  // The added 67.5 places the start of each arc on a post. The rope is at 812 there and sags to
  // 834 halfway between two posts, and it is drawn after them so that it passes in front.
  Line(r, [](float x) { return 812 + 22 * (1 - std::cos((std::fmod(x + 67.5f, 135.f)) / 135 * kTau)) / 2; }, 2,
       Hex(0xE8D3A8));
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. The rows are filled by position, so they have to follow the order of the fields in
// Environment.
const std::vector<Environment>& Environments() {
  static const std::vector<Environment> environments{
      {1, "Cozy Pantry", Pantry, 0x8B5A34, 0xC98A4B, 0.72f},       {2, "Mint Market", MintMarket, 0x2F8F6B, 0x8FE0BE, 0.28f},
      {3, "Night Bazaar", NightBazaar, 0x2B2F5A, 0xFFC857, 0.28f}, {4, "Orchard Stall", Orchard, 0x4F8A34, 0xA8E070, 0.5f},
      {5, "Frosty Deli", FrostyDeli, 0x3C78A8, 0xCFEFFF, 0.28f},   {6, "Candy Store", CandyStore, 0xC2527F, 0xFFC1DD, 0.28f},
      {7, "Spice Desert", SpiceDesert, 0xA8582A, 0xFFD38A, 0.55f}, {8, "Ocean Wharf", OceanWharf, 0x1F6F8B, 0x9BE7EE, 0.45f}};
  return environments;
}

Raster HudPlate(const Environment& environment) {
  constexpr int kW = 560, kH = 152;
  Raster r(kW, kH);
  const Rgba base = Hex(environment.plate), rim = Hex(environment.plateRim);
  // The rounded box keeps 2 pixels free on all sides. The layers below reuse this distance: adding
  // n to it pulls the edge in by n, so the rim, the dark border and the face stay parallel.
  const auto plate = [](float x, float y) { return RoundBox(x, y, kW / 2.f, kH / 2.f, kW / 2.f - 2, kH / 2.f - 2, 44); };
  r.Shape(plate, rim);
  // The dark layer begins 5 pixels in. The face that follows begins at 7 but stops at y = 138,
  // while this layer goes on to 145, which leaves a thicker dark lip along the bottom.
  r.Shape([&](float x, float y) { return plate(x, y) + 5; }, Mix(base, Hex(0x000000), 0.25f));
  // The face: lighter at the top, a soft shine across its upper half.
  r.Shape([&](float x, float y) { return std::max(plate(x, y) + 7, y - kH + 14.f); }, base);
  // The shine lies 9 pixels in and ends at 0.42 of the height, about y = 64. It has to be painted
  // last, because the face would cover it.
  r.Shape([&](float x, float y) { return std::max(plate(x, y) + 9, y - kH * 0.42f); }, Mix(base, Hex(0xFFFFFF), 0.16f));
  return r;
}

}  // namespace looks
