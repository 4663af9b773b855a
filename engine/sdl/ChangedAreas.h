#pragma once
// Where a new frame's picture can differ from the one on screen. Each command comes with the
// pixels it can touch (its footprint). Commands found in both lists, in the same order, draw the
// same pixels again; every other command, gone or new, changes its footprint. Redrawing just
// those areas, with every command that reaches into them, gives the picture a full redraw gives.
#include <span>
#include <vector>

#include <SDL_rect.h>

#include "engine/DrawCommand.h"

namespace engine {

struct Footprinted {
  const DrawCommand* command;
  SDL_Rect pixels;  // empty when the command draws nothing on screen
};

// The areas to redraw, a few rectangles that may overlap; empty when nothing changed.
std::vector<SDL_Rect> ChangedAreas(std::span<const Footprinted> drawn, std::span<const Footprinted> next);

// Joins rectangles whose common bounding box wastes little, and all of them when more than
// `most` stay apart, so a frame issues each command only a few times.
std::vector<SDL_Rect> MergeAreas(std::vector<SDL_Rect> areas, size_t most);

}  // namespace engine
