#pragma once
// Finds the texts of a frame that do not fit their boxes: each text command of the draw list is
// measured with its font at its pixel size, as the presenter draws it, against the width and
// height of its box.
#include <string>
#include <vector>

namespace engine {

class DrawList;
class Resources;

struct TextOverflow {
  std::string text;
  int neededWidth = 0, neededHeight = 0;  // pixels the line takes
  int boxWidth = 0, boxHeight = 0;        // pixels its box offers
};

std::vector<TextOverflow> FindOverflowingTexts(const DrawList& frame, const Resources& resources);

}  // namespace engine
