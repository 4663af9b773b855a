#pragma once
// Where a new frame's picture can differ from the one on screen. Each command comes with the
// pixels it can touch (its footprint). Commands found in both lists, in the same order, draw the
// same pixels again; every other command, gone or new, changes its footprint. Redrawing just
// those areas, with every command that reaches into them, gives the picture a full redraw gives.
//
// What stays still can also be drawn once into a picture of its own and copied from there: the
// commands chosen for it must each have been repeated for a while, and none may be overlapped by
// an earlier command that is not chosen, so that at every pixel the chosen commands are the first
// ones the whole list draws there.
#include <cstdint>
#include <span>
#include <vector>

#include <SDL_rect.h>

#include "engine/DrawCommand.h"

namespace engine {

struct Footprinted {
  const DrawCommand* command;
  SDL_Rect pixels;  // empty when the command draws nothing on screen
};

// The areas to redraw, a few rectangles that may overlap (none when nothing changed), and for
// each next command the index of the drawn one it repeats, -1 for a command that changed. Both
// vectors are filled anew; their storage is reused.
void ChangedAreas(std::span<const Footprinted> drawn, std::span<const Footprinted> next, std::vector<SDL_Rect>& areas,
                  std::vector<int>& repeats);

// Joins rectangles whose common bounding box wastes little, and all of them when more than
// `most` stay apart, so a frame issues each command only a few times.
void MergeAreas(std::vector<SDL_Rect>& areas, size_t most);

// Whether the commands marked in `still` come first at every pixel they touch.
bool StillComeFirst(std::span<const Footprinted> commands, std::span<const char> still);

// Marks the commands that were repeated for at least `frames` frames (`steady` counts them) and
// come first where they draw; returns how many.
size_t MarkStill(std::span<const Footprinted> commands, std::span<const uint32_t> steady, uint32_t frames,
                 std::vector<char>& still);

}  // namespace engine
