#include "engine/sdl/ChangedAreas.h"

#include <algorithm>
#include <array>
#include <optional>

namespace engine {
namespace {

// How far ahead a command is looked for when the lists part: commands shown or hidden in
// between (a toast, a dialog's row) then do not mark the rest of the frame as changed.
constexpr size_t kLookAhead = 16;

// The pixels a redraw pass costs beyond its area: one more walk over the frame's commands.
constexpr long kPassCost = 64L * 64;

long Area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// The first command of `list` from `from` on, within the look-ahead, equal to `wanted`.
std::optional<size_t> FindAhead(std::span<const Footprinted> list, size_t from, const DrawCommand& wanted) {
  for (size_t k = from; k < std::min(list.size(), from + kLookAhead); ++k)
    if (*list[k].command == wanted) return k;
  return std::nullopt;
}

// The pixels of the commands that stay out of the still picture so far, in a few rectangles
// that may cover more than they do.
class Covered {
 public:
  bool Overlaps(const SDL_Rect& r) const {
    for (size_t i = 0; i < _count; ++i)
      if (SDL_HasIntersection(&_rects[i], &r)) return true;
    return false;
  }
  void Add(const SDL_Rect& r) {
    if (SDL_RectEmpty(&r)) return;
    for (size_t i = 0; i < _count; ++i)
      if (SDL_HasIntersection(&_rects[i], &r)) {
        _rects[i] = Union(_rects[i], r);
        return;
      }
    if (_count == _rects.size()) {
      for (size_t i = 1; i < _count; ++i) _rects[0] = Union(_rects[0], _rects[i]);
      _count = 1;
    }
    _rects[_count++] = r;
  }

 private:
  std::array<SDL_Rect, 8> _rects{};
  size_t _count = 0;
};

}  // namespace

void ChangedAreas(std::span<const Footprinted> drawn, std::span<const Footprinted> next, std::vector<SDL_Rect>& areas,
                  std::vector<int>& repeats) {
  areas.clear();
  repeats.assign(next.size(), -1);
  auto changed = [&](const Footprinted& f) {
    if (!SDL_RectEmpty(&f.pixels)) areas.push_back(f.pixels);
  };
  size_t i = 0, j = 0;  // next, drawn
  while (i < next.size() && j < drawn.size()) {
    if (*next[i].command == *drawn[j].command) {
      repeats[i] = static_cast<int>(j);
      ++i, ++j;
      continue;
    }
    const std::optional<size_t> gone = FindAhead(drawn, j + 1, *next[i].command);
    const std::optional<size_t> added = FindAhead(next, i + 1, *drawn[j].command);
    if (gone && (!added || *gone - j <= *added - i)) {
      while (j < *gone) changed(drawn[j++]);
    } else if (added) {
      while (i < *added) changed(next[i++]);
    } else {
      changed(next[i++]);
      changed(drawn[j++]);
    }
  }
  while (i < next.size()) changed(next[i++]);
  while (j < drawn.size()) changed(drawn[j++]);
}

void MergeAreas(std::vector<SDL_Rect>& areas, size_t most) {
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t a = 0; a < areas.size(); ++a)
      for (size_t b = a + 1; b < areas.size(); ++b) {
        const SDL_Rect both = Union(areas[a], areas[b]);
        if (Area(both) > Area(areas[a]) + Area(areas[b]) + kPassCost) continue;
        areas[a] = both;
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(b));
        merged = true;
        b = a;  // the grown rectangle may now take in earlier ones
      }
  }
  if (areas.size() > most) {
    SDL_Rect all = areas.front();
    for (const SDL_Rect& r : areas) all = Union(all, r);
    areas.assign(1, all);
  }
}

bool StillComeFirst(std::span<const Footprinted> commands, std::span<const char> still) {
  Covered others;
  for (size_t i = 0; i < commands.size(); ++i) {
    if (!still[i])
      others.Add(commands[i].pixels);
    else if (others.Overlaps(commands[i].pixels))
      return false;
  }
  return true;
}

size_t MarkStill(std::span<const Footprinted> commands, std::span<const uint32_t> steady, uint32_t frames,
                 std::vector<char>& still) {
  still.assign(commands.size(), 0);
  Covered others;
  size_t count = 0;
  for (size_t i = 0; i < commands.size(); ++i) {
    if (steady[i] >= frames && !others.Overlaps(commands[i].pixels)) {
      still[i] = 1;
      ++count;
    } else {
      others.Add(commands[i].pixels);
    }
  }
  return count;
}

}  // namespace engine
