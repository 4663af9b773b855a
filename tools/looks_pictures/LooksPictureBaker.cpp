// Draws the pictures of the game's looks: the backdrop of every environment
// (Textures/Environment/{id}/Bg), the shelves of every container style (Textures/Container/{id}/,
// recoloured from the board's own shelf pictures), the style shop's item pictures
// (AdvancedShop/{Environment|Container}/{id}), the switch pictures of the pause and settings
// dialogs and the app icon. Everything is procedural, so there is no licence to keep. Run by hand:
//   cmake --build build/dev --target looks_pictures
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "Raster.h"

namespace {

namespace fs = std::filesystem;
using looks::Hex;
using looks::Mix;
using looks::Raster;
using looks::Rgba;

constexpr int kBgW = 540, kBgH = 960;

// A repeatable scatter of points (no dependence on the standard library's distributions).
struct Scatter {
  uint32_t state;
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

Rgba Vertical(float y, unsigned top, unsigned bottom) { return Mix(Hex(top), Hex(bottom), y / kBgH); }

void Pantry(Raster& r) {  // warm wooden planks
  r.Fill([](float x, float y) {
    Rgba c = Vertical(y, 0xF3D9B1, 0xD9A66B);
    const float grain = 0.03f * std::sin(x * 0.05f + std::sin(y * 0.02f) * 3);
    c = Mix(c, Hex(0x8B5A34), 0.1f + grain);
    if (std::fmod(y, 96.f) < 5) c = Mix(c, Hex(0x7A4A26), 0.55f);
    return c;
  });
}

void MintMarket(Raster& r) {  // mint tiles with light grout
  r.Fill([](float x, float y) {
    Rgba c = Vertical(y, 0xCDEFDD, 0x86CFAE);
    const int tx = static_cast<int>(x / 90), ty = static_cast<int>(y / 90);
    if ((tx + ty) % 2 == 0) c = Mix(c, Hex(0xFFFFFF), 0.12f);
    if (std::fmod(x, 90.f) < 4 || std::fmod(y, 90.f) < 4) c = Mix(c, Hex(0xF4FFF8), 0.8f);
    return c;
  });
}

void NightBazaar(Raster& r) {  // deep night with glowing lanterns
  r.Fill([](float, float y) { return Vertical(y, 0x1B2450, 0x43306E); });
  Scatter s{7};
  for (int i = 0; i < 14; ++i) {
    // Clear of the side edges, where the backdrop repeats on wide screens.
    const float radius = 16 + s.Next() * 18, margin = radius * 2.2f;
    const float cx = margin + s.Next() * (kBgW - 2 * margin), cy = 40 + s.Next() * (kBgH - 80);
    r.Shape([=](float x, float y) { return looks::Circle(x, y, cx, cy, radius * 2.2f); }, Hex(0xFFB347, 0.12f));
    r.Shape([=](float x, float y) { return looks::Circle(x, y, cx, cy, radius); }, Hex(0xFFC857, 0.9f));
    r.Shape([=](float x, float y) { return looks::RoundBox(x, y, cx, cy - radius, radius * 0.4f, 4, 2); },
            Hex(0x5A2E0C));
  }
}

void Orchard(Raster& r) {  // sky, sun and green hills
  r.Fill([](float, float y) { return Vertical(y, 0x8FD3FF, 0xE8F7FF); });
  r.Shape([](float x, float y) { return looks::Circle(x, y, 420, 140, 70); }, Hex(0xFFE27A));
  r.Shape([](float x, float y) { return looks::Circle(x, y, 100, 1250, 520); }, Hex(0x8ACB5A));
  r.Shape([](float x, float y) { return looks::Circle(x, y, 520, 1320, 560); }, Hex(0x6DB04A));
  Scatter s{11};
  for (int i = 0; i < 10; ++i) {
    const float cx = s.Next() * kBgW, cy = 820 + s.Next() * 120;
    r.Shape([=](float x, float y) { return looks::Circle(x, y, cx, cy, 9); }, Hex(0xE8453C));
  }
}

void FrostyDeli(Raster& r) {  // icy blue with diagonal frost stripes and snow
  r.Fill([](float x, float y) {
    Rgba c = Vertical(y, 0xE4F6FF, 0x9ACFEA);
    if (std::fmod(x + y, 120.f) < 30) c = Mix(c, Hex(0xFFFFFF), 0.35f);
    return c;
  });
  Scatter s{5};
  for (int i = 0; i < 60; ++i) {
    const float cx = s.Next() * kBgW, cy = s.Next() * kBgH, radius = 3 + s.Next() * 5;
    r.Shape([=](float x, float y) { return looks::Circle(x, y, cx, cy, radius); }, Hex(0xFFFFFF, 0.85f));
  }
}

void CandyStore(Raster& r) {  // pink with polka dots
  r.Fill([](float, float y) { return Vertical(y, 0xFFD6EA, 0xF49AC1); });
  for (int row = 0; row < 14; ++row)
    for (int col = 0; col < 8; ++col) {
      const float cx = col * 76.f + (row % 2) * 38.f, cy = row * 74.f + 20;
      r.Shape([=](float x, float y) { return looks::Circle(x, y, cx, cy, 16); }, Hex(0xFFFFFF, 0.55f));
    }
}

void SpiceDesert(Raster& r) {  // sand, dunes and a low sun
  r.Fill([](float, float y) { return Vertical(y, 0xFFE3A3, 0xE39B57); });
  r.Shape([](float x, float y) { return looks::Circle(x, y, 140, 260, 90); }, Hex(0xFFF2C6, 0.9f));
  for (int i = 0; i < 4; ++i) {
    const float base = 560 + i * 110.f;
    const Rgba colour = Mix(Hex(0xE7A65E), Hex(0xB8692E), i / 3.f);
    r.Shape([=](float x, float y) { return base - 40 * std::sin(x * 0.012f + i * 1.7f) - y; }, colour);
  }
}

void OceanWharf(Raster& r) {  // teal sea in wave bands
  r.Fill([](float x, float y) {
    Rgba c = Vertical(y, 0x9BE7EE, 0x1F7C99);
    const float wave = std::sin(x * 0.03f + y * 0.004f) * 14;
    if (std::fmod(y + wave, 110.f) < 10) c = Mix(c, Hex(0xFFFFFF), 0.35f);
    return c;
  });
}

struct Environment {
  int id;
  void (*paint)(Raster&);
};

const std::vector<Environment> kEnvironments{{1, Pantry},     {2, MintMarket}, {3, NightBazaar}, {4, Orchard},
                                             {5, FrostyDeli}, {6, CandyStore}, {7, SpiceDesert}, {8, OceanWharf}};

// A container style: the shelf pictures' brightness mapped onto the style's own dark-to-light ramp
// (style 1 keeps the pictures as they are).
struct ShelfStyle {
  int id;
  unsigned dark, light;
};

const std::vector<ShelfStyle> kShelfStyles{{1, 0, 0},
                                           {2, 0x8A6E4B, 0xF5E6C8},
                                           {3, 0x46515C, 0xD8DEE4},
                                           {4, 0x2F7A5C, 0xBFF0DA},
                                           {5, 0x1B2A4E, 0x8CA3D6},
                                           {6, 0xA3345F, 0xFFC2DA},
                                           {7, 0x2E1B10, 0x9A6A48},
                                           {8, 0x6B4A10, 0xFFE08A}};
const char* const kShelfParts[] = {"Shelf", "ShelfBack", "ShelfEndLeft", "ShelfEndRight", "ShelfEndMiddle"};

Raster Recolour(Raster r, const ShelfStyle& style) {
  if (style.dark == style.light) return r;
  for (int y = 0; y < r.Height(); ++y)
    for (int x = 0; x < r.Width(); ++x) {
      Rgba& c = r.At(x, y);
      const float lum = std::min(1.f, (0.3f * c.r + 0.59f * c.g + 0.11f * c.b) * 1.6f);
      const Rgba mapped = Mix(Hex(style.dark), Hex(style.light), lum);
      c = {mapped.r, mapped.g, mapped.b, c.a};
    }
  return r;
}

// A shop picture of a shelf style: the plank over its back panel, in a square.
Raster ShelfPreview(const fs::path& folder) {
  Raster r(160, 160);
  const Raster back = Raster::LoadPng((folder / "ShelfBack.png").string());
  const Raster plank = Raster::LoadPng((folder / "Shelf.png").string());
  auto sample = [](const Raster& src, float u, float v) {
    if (src.Width() == 0) return Rgba{};
    const int x = std::clamp(static_cast<int>(u * src.Width()), 0, src.Width() - 1);
    const int y = std::clamp(static_cast<int>(v * src.Height()), 0, src.Height() - 1);
    return const_cast<Raster&>(src).At(x, y);
  };
  r.Fill([&](float x, float y) {
    if (y > 118 && y < 140) return sample(plank, x / 160, (y - 118) / 22);
    if (y > 20 && y <= 118) return sample(back, x / 160, (y - 20) / 98);
    return Rgba{};
  });
  return r;
}

// A shop picture of an environment: its backdrop scaled into a rounded square.
Raster BackdropPreview(Raster& bg) {
  Raster r(160, 160);
  r.Fill([&](float x, float y) {
    const int sx = std::clamp(static_cast<int>(x / 160 * bg.Width()), 0, bg.Width() - 1);
    const int sy = std::clamp(static_cast<int>((y / 160 * 0.5f + 0.25f) * bg.Height()), 0, bg.Height() - 1);
    Rgba c = bg.At(sx, sy);
    c.a = looks::RoundBox(x, y, 80, 80, 78, 78, 22) < 0 ? 1.f : 0.f;
    return c;
  });
  return r;
}

Raster Switch(bool on) {
  Raster r(140, 72);
  const Rgba track = on ? Hex(0x45C25E) : Hex(0xB9B2A8);
  r.Shape([](float x, float y) { return looks::RoundBox(x, y, 70, 36, 68, 34, 34); }, Hex(0x5A3A1E, 0.35f));
  r.Shape([](float x, float y) { return looks::RoundBox(x, y, 70, 36, 64, 30, 30); }, track);
  const float knob = on ? 104 : 36;
  r.Shape([=](float x, float y) { return looks::Circle(x, y, knob, 37, 27); }, Hex(0x000000, 0.2f));
  r.Shape([=](float x, float y) { return looks::Circle(x, y, knob, 35, 26); }, Hex(0xFFFFFF));
  return r;
}

// A four-pointed sparkle (a sign test only: the painter samples inside or outside).
float Sparkle(float x, float y, float cx, float cy, float r) {
  return std::sqrt(std::abs(x - cx)) + std::sqrt(std::abs(y - cy)) - std::sqrt(r);
}

// The app icon: three alike goods on a shelf, about to merge, in a rounded square. Drawn at each
// size it is installed at, so small icons are sharp rather than shrunk.
Raster Icon(int size) {
  Raster r(size, size);
  const float s = size / 256.f;
  r.Shape([=](float x, float y) { return looks::RoundBox(x, y, 128 * s, 128 * s, 124 * s, 124 * s, 48 * s); },
          Hex(0xFF8A3D));
  r.Shape([=](float x, float y) { return looks::RoundBox(x, y, 128 * s, 120 * s, 112 * s, 104 * s, 40 * s); },
          Hex(0xFFF6E4));
  for (int i = 0; i < 3; ++i) {
    const float cx = (64 + i * 64) * s;
    r.Shape([=](float x, float y) { return looks::RoundBox(x, y, cx, 124 * s, 24 * s, 30 * s, 10 * s); },
            Hex(0xF2554E));
    r.Shape([=](float x, float y) { return looks::RoundBox(x, y, cx, 90 * s, 20 * s, 8 * s, 4 * s); },
            Hex(0xB8322D));
    r.Shape([=](float x, float y) { return looks::Circle(x, y, cx - 9 * s, 112 * s, 6 * s); }, Hex(0xFFFFFF, 0.6f));
  }
  r.Shape([=](float x, float y) { return Sparkle(x, y, 128 * s, 52 * s, 22 * s); }, Hex(0xFFC23D));
  r.Shape([=](float x, float y) { return Sparkle(x, y, 174 * s, 44 * s, 10 * s); }, Hex(0xFFC23D));
  r.Shape([=](float x, float y) { return looks::RoundBox(x, y, 128 * s, 166 * s, 104 * s, 12 * s, 6 * s); },
          Hex(0x8B5A34));
  r.Shape([=](float x, float y) { return looks::RoundBox(x, y, 128 * s, 186 * s, 96 * s, 8 * s, 4 * s); },
          Hex(0x5E3B22));
  return r;
}

bool Save(const Raster& r, const fs::path& file, int& failed) {
  fs::create_directories(file.parent_path());
  const bool ok = r.SavePng(file.string());
  if (!ok) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), SDL_GetError());
    ++failed;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws the environment backdrops, the switch pictures and the app icon"};
  fs::path assets = "assets";
  fs::path packaging = "packaging";
  app.add_option("--assets", assets, "assets folder")->check(CLI::ExistingDirectory);
  app.add_option("--packaging", packaging, "packaging folder (the desktop icons)");
  CLI11_PARSE(app, argc, argv);

  int failed = 0;
  for (const Environment& env : kEnvironments) {
    Raster bg(kBgW, kBgH);
    env.paint(bg);
    Save(bg, assets / "Textures" / "Environment" / std::to_string(env.id) / "Bg.png", failed);
    Save(BackdropPreview(bg), assets / "AdvancedShop" / "Environment" / (std::to_string(env.id) + ".png"), failed);
  }
  for (const ShelfStyle& style : kShelfStyles) {
    const fs::path folder = assets / "Textures" / "Container" / std::to_string(style.id);
    for (const char* part : kShelfParts) {
      const Raster source = Raster::LoadPng((assets / "Textures" / "Board" / (std::string(part) + ".png")).string());
      if (source.Width() == 0) {
        std::fprintf(stderr, "no board picture %s\n", part);
        ++failed;
        continue;
      }
      Save(Recolour(source, style), folder / (std::string(part) + ".png"), failed);
    }
    Save(ShelfPreview(folder), assets / "AdvancedShop" / "Container" / (std::to_string(style.id) + ".png"), failed);
  }
  for (const char* dialog : {"PausePanel", "SettingsPanel"}) {
    Save(Switch(true), assets / dialog / "Textures" / "UI" / "SwitchOn.png", failed);
    Save(Switch(false), assets / dialog / "Textures" / "UI" / "SwitchOff.png", failed);
  }
  Save(Icon(256), assets / "Textures" / "App" / "Icon.png", failed);
  for (const int size : {32, 48, 64, 128, 256}) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    Save(Icon(size), packaging / "icons" / "hicolor" / folder / "apps" / "shelftrio.png", failed);
  }
  std::printf("drew %zu backdrops, %zu shelf styles, the switches and the icon; %d failed\n", kEnvironments.size(),
              kShelfStyles.size(), failed);
  return failed == 0 ? 0 : 1;
}
