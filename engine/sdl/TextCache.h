#pragma once
// Rendered lines of text through SDL_ttf. Lines are rendered white (and their outline white) so
// one texture serves every colour through colour modulation. Fonts are opened per size and
// outline; a line not drawn for a while is dropped, so changing texts (a timer) do not pile up.
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <cstdint>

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
    uint64_t lastUsed = 0;
  };

  TextCache(SDL_Renderer* renderer, const Resources& resources) : renderer_(renderer), resources_(resources) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // outline > 0 gives the outline's stroke only (draw it under the plain line).
  const Line& Get(const std::string& font, int pixelSize, int outline, const std::string& text);
  // Ends a frame: drops lines unused for kKeepFrames drawn frames.
  void EndFrame();

  static constexpr uint64_t kKeepFrames = 120;

 private:
  TTF_Font* Font(const std::string& path, int pixelSize, int outline);

  SDL_Renderer* renderer_;
  const Resources& resources_;
  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
  std::map<std::tuple<std::string, int, int, std::string>, Line> lines_;
  std::set<std::string> missingFonts_;
  uint64_t frame_ = 0;
};

}  // namespace engine
