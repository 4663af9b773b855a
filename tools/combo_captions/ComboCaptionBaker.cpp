// Bakes the combo caption pictures ("Great!", ...) shown over merges: bold text with a dark
// outline on a transparent background, one PNG per caption, plus the font's licence. Run by hand:
//   cmake --build build/dev --target combo_captions
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace {

namespace fs = std::filesystem;

constexpr int kFontSize = 64;
constexpr int kOutline = 5;

struct Caption {
  const char* file;
  const char* text;
  SDL_Color fill;
};

// The first field becomes the PNG's name and the second the text drawn.
const std::vector<Caption> kCaptions{
    {"Great", "Great!", {255, 214, 92, 255}},
    {"Excellent", "Excellent!", {120, 220, 255, 255}},
    {"Amazing", "Amazing!", {255, 140, 190, 255}},
};

// Renders the text twice, thickened and plain, and lays the plain one on top; the thick surface is
// the picture that gets saved. The outline width is state of the shared font, so it is set before
// each rendering.
bool Bake(TTF_Font* font, const Caption& caption, const fs::path& file) {
  TTF_SetFontOutline(font, kOutline);
  SDL_Surface* outline = TTF_RenderUTF8_Blended(font, caption.text, SDL_Color{70, 40, 20, 255});
  TTF_SetFontOutline(font, 0);
  SDL_Surface* fill = TTF_RenderUTF8_Blended(font, caption.text, caption.fill);
  bool ok = outline != nullptr && fill != nullptr;
  if (ok) {
    // The outline adds 5 pixels on each side, so the plain text moves 5 right and 5 down to sit in
    // its middle.
    SDL_Rect at{kOutline, kOutline, fill->w, fill->h};
    // With blending, the clear pixels around the letters leave the outline visible; a plain copy
    // would overwrite it.
    SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
    ok = SDL_BlitSurface(fill, nullptr, outline, &at) == 0 && IMG_SavePNG(outline, file.c_str()) == 0;
  }
  // Reached on failure too: SDL_FreeSurface accepts null.
  SDL_FreeSurface(outline);
  SDL_FreeSurface(fill);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Bakes the combo caption pictures"};
  fs::path assets = "assets";
  fs::path fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  fs::path licence = "/usr/share/doc/fonts-dejavu-core/copyright";
  app.add_option("--assets", assets, "assets folder")->check(CLI::ExistingDirectory);
  app.add_option("--font", fontFile, "caption font")->check(CLI::ExistingFile);
  app.add_option("--licence", licence, "the font's licence, copied beside the pictures")->check(CLI::ExistingFile);
  // Returns from main on a bad option or --help. The checks apply to paths given on the command
  // line, so a missing default font shows up at TTF_OpenFont instead.
  CLI11_PARSE(app, argc, argv);

  if (TTF_Init() != 0) {
    std::fprintf(stderr, "bake_combo_captions: %s\n", TTF_GetError());
    return 1;
  }
  TTF_Font* font = TTF_OpenFont(fontFile.c_str(), kFontSize);
  if (font == nullptr) {
    std::fprintf(stderr, "bake_combo_captions: %s\n", TTF_GetError());
    return 1;
  }
  const fs::path folder = assets / "Textures" / "ComboText";
  fs::create_directories(folder);
  // A failed caption is reported and counted, and the others are still baked; the exit code then
  // tells the caller.
  int failed = 0;
  for (const Caption& caption : kCaptions)
    if (!Bake(font, caption, folder / (std::string(caption.file) + ".png"))) {
      std::fprintf(stderr, "caption %s: %s\n", caption.file, SDL_GetError());
      ++failed;
    }
  TTF_CloseFont(font);
  TTF_Quit();
  // overwrite_existing lets the tool run again; without it copy_file fails when the target is
  // there.
  fs::copy_file(licence, folder / "LICENSE-DejaVu.txt", fs::copy_options::overwrite_existing);
  std::printf("baked %zu captions, %d failed\n", kCaptions.size() - static_cast<size_t>(failed), failed);
  return failed == 0 ? 0 : 1;
}
