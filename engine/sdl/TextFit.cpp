#include "engine/sdl/TextFit.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/DrawList.h"
#include "engine/Resources.h"

namespace engine {

std::vector<TextOverflow> FindOverflowingTexts(const DrawList& frame, const Resources& resources) {
  const bool started = TTF_WasInit() == 0 && TTF_Init() == 0;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts;
  std::vector<TextOverflow> overflows;
  for (const DrawCommand& cmd : frame.Commands()) {
    if (cmd.kind != DrawCommand::Kind::Text || cmd.text.empty()) continue;
    const int size = std::max(1, static_cast<int>(std::lround(cmd.style.pixelSize)));
    TTF_Font*& font = fonts[{cmd.style.font, size}];
    if (font == nullptr)
      if (auto file = resources.Find(cmd.style.font, ".ttf")) font = TTF_OpenFont(file->c_str(), size);
    if (font == nullptr) continue;
    // A text with line breaks needs its widest line and the height of all its lines.
    int w = 0, h = 0;
    bool measured = true;
    for (size_t start = 0; start <= cmd.text.size();) {
      const size_t end = std::min(cmd.text.find('\n', start), cmd.text.size());
      int lineW = 0, lineH = 0;
      measured = measured && TTF_SizeUTF8(font, cmd.text.substr(start, end - start).c_str(), &lineW, &lineH) == 0;
      w = std::max(w, lineW), h += lineH;
      start = end + 1;
    }
    if (!measured) continue;
    // The box along its own sides, so a turned text (a wheel's labels) is measured as laid out.
    const auto side = [&](int to) {
      return std::hypot(cmd.corners[to].x - cmd.corners[0].x, cmd.corners[to].y - cmd.corners[0].y);
    };
    const int boxW = static_cast<int>(std::lround(side(1))), boxH = static_cast<int>(std::lround(side(3)));
    // The font's line height holds space above and below the letters; allow it a quarter.
    if (w > boxW + 1 || h * 3 > boxH * 4) overflows.push_back({cmd.text, w, h, boxW, boxH});
  }
  for (auto& [key, font] : fonts)
    if (font != nullptr) TTF_CloseFont(font);
  if (started) TTF_Quit();
  return overflows;
}

}  // namespace engine
