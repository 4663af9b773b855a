#pragma once
// Everything one frame draws, in order: first the board as the main camera sees it (renderers by
// sortingOrder, then tree order; a SortingGroup sorts as one unit), then each canvas by its
// sortingOrder, its elements in tree order. Built without any backend, so a headless run does
// the same work; a presenter only turns the commands into renderer calls.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/DrawCommand.h"

namespace engine {

class Camera;
class Canvas;
struct UIState;
class Engine;
class Node;
class Renderer;
class SortingGroup;
class World;

class DrawList {
 public:
  void Build(Engine& engine);

  const std::vector<DrawCommand>& Commands() const { return _commands; }
  // The screen's background: the main camera's colour, black without a camera.
  Color Background() const { return _background; }
  // Whether the last Build gave the same picture as the one before it.
  bool Unchanged() const { return _unchanged; }

 private:
  // The board's renderers and sorting groups, found again when the world's shape changes. A scope
  // (_scopes[0]: the whole board, then one per sorting group) lists its members in tree order;
  // their sortingOrder is read afresh every frame.
  struct Member {
    const Renderer* renderer = nullptr;  // or a sorting group whose members are _scopes[inside]
    const SortingGroup* group = nullptr;
    size_t inside = 0;
  };
  void AddMembers(Node* node, size_t scope);
  void Emit(const Camera& camera, size_t scope, DrawCommands& out);

  std::vector<std::vector<Member>> _scopes;
  const World* _planWorld = nullptr;
  uint64_t _planRevision = 0;
  std::vector<std::pair<int, size_t>> _sortScratch;  // (sortingOrder, member), shared by nested scopes
  std::vector<Canvas*> _canvases;  // kept, like the states below, so a frame allocates nothing
  std::vector<UIState> _states;
  std::vector<DrawCommand> _commands;
  std::vector<DrawCommand> _building;  // the list before last, whose slots the next Build reuses
  Color _background = Color::Black();
  bool _unchanged = false;
};

}  // namespace engine
