#pragma once
// Everything one frame draws, in order: first the board as the main camera sees it (renderers by
// sortingOrder, then tree order; a SortingGroup sorts as one unit), then each canvas by its
// sortingOrder, its elements in tree order. Built without any backend, so a headless run does
// the same work; a presenter only turns the commands into renderer calls.
#include <vector>

#include "engine/DrawCommand.h"

namespace engine {

class Engine;

class DrawList {
 public:
  void Build(Engine& engine);

  const std::vector<DrawCommand>& Commands() const { return commands_; }
  // The screen's background: the main camera's colour, black without a camera.
  Color Background() const { return background_; }
  // Whether the last Build gave the same picture as the one before it.
  bool Unchanged() const { return unchanged_; }

 private:
  std::vector<DrawCommand> commands_;
  Color background_ = Color::Black();
  bool unchanged_ = false;
};

}  // namespace engine
