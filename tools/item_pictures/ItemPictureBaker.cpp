// Bakes the goods pictures and the goods tables from goods.csv: one 128 x 128 transparent PNG per
// goods kind rendered from the colour emoji font, the ItemConfigDesign table and the "ItemConfig"
// record, and a copy of the font's licence beside the pictures. With --functions and --boosters it
// also bakes the button pictures (name,emoji rows) into Textures/UI/FunctionBtn/ and
// Textures/UI/BoosterBtn/. Run by hand:
//   cmake --build build/dev --target item_pictures
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "content/CsvFile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPictureSize = 128;
constexpr int kFontSize = 109;  // the font's only strike; SDL_ttf snaps every size to it

// One row of either list. Button pictures use just emoji and name, with id and kind at 0 and no
// colours.
struct Goods {
  int id;
  std::string emoji;  // UTF-8
  std::string name;
  int kind;
  std::vector<int> colors;
};

// Encodes one code point: the first byte tells the length and each further byte carries 6 bits.
// U+1F34E takes the last branch and becomes F0 9F 8D 8E.
std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// name,emoji rows: one picture per function button.
std::vector<Goods> ReadButtonPictures(const fs::path& file) {
  auto csv = game::CsvFile::Read(file);
  // The first row is the header, so fewer than two rows means there is nothing to bake.
  if (!csv || csv->rows.size() < 2) throw std::runtime_error("no pictures in " + file.string());
  std::vector<Goods> pictures;
  for (size_t i = 1; i < csv->rows.size(); ++i) {
    const auto& f = csv->rows[i].fields;
    if (f.size() != 2)
      throw std::runtime_error(file.string() + ":" + std::to_string(csv->rows[i].line) + ": 2 fields expected");
    // The code point is bare hex such as 1F34E; stoul throws on a "U+" prefix, and main reports
    // the exception.
    pictures.push_back({0, Utf8(static_cast<char32_t>(std::stoul(f[1], nullptr, 16))), f[0], 0, {}});
  }
  return pictures;
}

std::vector<Goods> ReadGoods(const fs::path& file) {
  auto csv = game::CsvFile::Read(file);
  if (!csv || csv->rows.size() < 2) throw std::runtime_error("no goods in " + file.string());
  std::vector<Goods> goods;
  for (size_t i = 1; i < csv->rows.size(); ++i) {
    const auto& f = csv->rows[i].fields;
    // A wrong field count ends the run with the file and line, before a field is read by index.
    if (f.size() != 5)
      throw std::runtime_error(file.string() + ":" + std::to_string(csv->rows[i].line) + ": 5 fields expected");
    Goods g{std::stoi(f[0]), Utf8(static_cast<char32_t>(std::stoul(f[1], nullptr, 16))), f[2], std::stoi(f[3]), {}};
    std::istringstream colors(f[4]);
    // Colours are whole numbers parted by spaces: "1 4 7" gives three entries and an empty field
    // gives none. Reading stops at the first thing that is not a number.
    for (int c; colors >> c;) g.colors.push_back(c);
    goods.push_back(std::move(g));
  }
  return goods;
}

// The glyph scaled to fit the square with a small margin, centred, on a transparent background.
bool BakePicture(TTF_Font* font, const Goods& g, const fs::path& file) {
  SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, g.emoji.c_str(), SDL_Color{255, 255, 255, 255});
  if (glyph == nullptr) return false;
  // SDL_SoftStretchLinear needs both surfaces in the same 32-bit format, so the glyph is brought
  // to the picture's format first.
  SDL_Surface* source = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(glyph);
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kPictureSize, kPictureSize, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = source != nullptr && picture != nullptr;
  if (ok) {
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 0, 0, 0, 0));
    const int box = kPictureSize - 4;
    // The smaller ratio keeps the shape and fits both sides into 124 pixels. A glyph of 136 x 128
    // is scaled by 124 / 136 to 124 x 117 and placed at x 2, y 5.
    const double scale = std::min(static_cast<double>(box) / source->w, static_cast<double>(box) / source->h);
    SDL_Rect target{0, 0, static_cast<int>(source->w * scale + 0.5), static_cast<int>(source->h * scale + 0.5)};
    target.x = (kPictureSize - target.w) / 2;
    target.y = (kPictureSize - target.h) / 2;
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    ok = SDL_SoftStretchLinear(source, nullptr, picture, &target) == 0 && IMG_SavePNG(picture, file.c_str()) == 0;
  }
  // Both are freed whatever happened above; either may be null.
  SDL_FreeSurface(source);
  SDL_FreeSurface(picture);
  return ok;
}

// Writes the same goods twice, as a CSV table and as a JSON record, in the order of the list. Both
// files are replaced whole.
void WriteTables(const std::vector<Goods>& goods, const fs::path& assets) {
  std::ofstream table(assets / "Tables" / "ItemConfigDesign.csv", std::ios::binary);
  table << "ID,CateId,Name\n";
  for (const Goods& g : goods) table << g.id << ',' << g.kind << ',' << g.name << '\n';

  // ordered_json keeps id, sprite, kind and colors in the order written here, so a new run over
  // the same list gives the same text.
  nlohmann::ordered_json items = nlohmann::ordered_json::array();
  for (const Goods& g : goods)
    items.push_back({{"id", g.id},
                     {"sprite", "Textures/NewItems/" + std::to_string(g.id)},
                     {"kind", g.kind},
                     {"colors", g.colors}});
  std::ofstream record(assets / "ItemConfig.json", std::ios::binary);
  record << nlohmann::ordered_json{{"items", items}}.dump(2) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Bakes the goods pictures and tables from the goods list"};
  fs::path goodsFile = "tools/item_pictures/goods.csv";
  fs::path assets = "assets";
  fs::path fontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  fs::path licence = "/usr/share/doc/fonts-noto-color-emoji/copyright";
  fs::path functionsFile, boostersFile;
  app.add_option("--functions", functionsFile, "function pictures (name,emoji)")->check(CLI::ExistingFile);
  app.add_option("--boosters", boostersFile, "booster pictures (name,emoji)")->check(CLI::ExistingFile);
  app.add_option("--goods", goodsFile, "goods list (id,emoji,name,kind,colors)")->check(CLI::ExistingFile);
  app.add_option("--assets", assets, "assets folder")->check(CLI::ExistingDirectory);
  app.add_option("--font", fontFile, "colour emoji font")->check(CLI::ExistingFile);
  app.add_option("--licence", licence, "the font's licence, copied beside the pictures")->check(CLI::ExistingFile);
  CLI11_PARSE(app, argc, argv);

  try {
    // Read before anything is created, so a faulty goods list stops the run with the assets
    // untouched.
    const std::vector<Goods> goods = ReadGoods(goodsFile);
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    TTF_Font* font = TTF_OpenFont(fontFile.c_str(), kFontSize);
    if (font == nullptr) throw std::runtime_error(TTF_GetError());
    const fs::path pictures = assets / "Textures" / "NewItems";
    fs::create_directories(pictures);
    fs::create_directories(assets / "Tables");
    int failed = 0;
    for (const Goods& g : goods)
      if (!BakePicture(font, g, pictures / (std::to_string(g.id) + ".png"))) {
        std::fprintf(stderr, "goods %d (%s): %s\n", g.id, g.name.c_str(), SDL_GetError());
        // A picture that fails does not stop the run: the rest are baked and the tables still list
        // its goods, but the exit code becomes 1.
        ++failed;
      }
    for (const auto& [file, folder] :
         {std::pair{functionsFile, "FunctionBtn"}, std::pair{boostersFile, "BoosterBtn"}}) {
      // An empty path means the option was not given, so that set of buttons is left alone.
      if (file.empty()) continue;
      const fs::path buttons = assets / "Textures" / "UI" / folder;
      fs::create_directories(buttons);
      // Button pictures are named after the first column, not after an id, so two rows with the
      // same name would overwrite each other.
      for (const Goods& g : ReadButtonPictures(file))
        if (!BakePicture(font, g, buttons / (g.name + ".png"))) {
          std::fprintf(stderr, "button picture %s: %s\n", g.name.c_str(), SDL_GetError());
          ++failed;
        }
      fs::copy_file(licence, buttons / "LICENSE-NotoColorEmoji.txt", fs::copy_options::overwrite_existing);
    }
    TTF_CloseFont(font);
    TTF_Quit();
    fs::copy_file(licence, pictures / "LICENSE-NotoColorEmoji.txt", fs::copy_options::overwrite_existing);
    // Comes last, so an exception from a button list or a licence copy leaves the old tables in
    // place.
    WriteTables(goods, assets);
    std::printf("baked %zu goods pictures, %d failed\n", goods.size() - static_cast<size_t>(failed), failed);
    return failed == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    // Catches faulty numbers from stoi and stoul and file system errors as well as the messages
    // thrown above.
    std::fprintf(stderr, "bake_item_pictures: %s\n", e.what());
    return 1;
  }
}
