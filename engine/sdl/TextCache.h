#pragma once
// Rendered lines of text through SDL_ttf. Lines are rendered white (and their outline white) so
// one texture serves every colour through colour modulation. A font file is opened once per
// outline width and set to each line's size as it renders: every open face costs start-up time
// and memory (its tables, its shaper), while lines are rendered once and then kept. A line not
// drawn for a while is dropped, so changing texts (a timer) do not pile up.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Resources;

class TextCache {
 public:
  struct Line {
    SDL_Texture* texture = nullptr;  // nullptr: nothing to draw (missing font, empty text)
    int width = 0, height = 0;
    // The pixels that are not wholly transparent (x, y, w, h in the line): only they need drawing.
    int visibleX = 0, visibleY = 0, visibleW = 0, visibleH = 0;
    uint64_t lastUsed = 0;
  };

  TextCache(SDL_Renderer* renderer, const Resources& resources) : _renderer(renderer), _resources(resources) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // outline > 0 gives the outline's stroke only (draw it under the plain line).
  const Line& Get(const std::string& font, int pixelSize, int outline, const std::string& text);
  // Ends a frame: drops lines unused for kKeepFrames drawn frames.
  void EndFrame();

  static constexpr uint64_t kKeepFrames = 120;

 private:
  struct Face {
    TTF_Font* font = nullptr;  // nullptr: the file is missing or unreadable
    int pixelSize = 0;
  };
  // The font at that size; nullptr when it cannot be opened.
  TTF_Font* Font(const std::string& path, int pixelSize, int outline);

  SDL_Renderer* _renderer;
  const Resources& _resources;
  std::map<std::pair<std::string, int>, Face> _fonts;  // path, outline
  std::map<std::tuple<std::string, int, int, std::string>, Line, std::less<>> _lines;  // found without copies
  std::set<std::string> _missingFonts;
  uint64_t _frame = 0;
};

}  // namespace engine
