/*
 * Turns the world and the canvases into one frame's ordered list of draw commands. Build caches
 * the board as scopes of renderers and sorting groups, gathered by AddMembers and redone when the
 * world or its shape revision differs. Emit then sorts and collects them each frame, and the
 * canvases append their elements after the board.
 */
#include "engine/DrawList.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/SortingGroup.h"
#include "engine/UIElement.h"

namespace engine {

void DrawList::AddMembers(Node* node, size_t scope) {
  if (node->IsDestroyed() || !node->ActiveSelf()) return;
  if (auto* canvas = node->GetComponent<Canvas>(); canvas != nullptr && canvas->IsEnabled()) return;
  if (auto* group = node->GetComponent<SortingGroup>(); group != nullptr && group->IsEnabled()) {
    _scopes.emplace_back();
    // Looked up by index, because emplace_back may move the scopes. The group joins the outer
    // scope as one member, while its own node's renderers and its children fill the new scope.
    _scopes[scope].push_back({nullptr, group, _scopes.size() - 1});
    scope = _scopes.size() - 1;
  }
  for (auto& component : node->Components())
    if (auto* r = dynamic_cast<Renderer*>(component.get()); r != nullptr && r->IsEnabled())
      _scopes[scope].push_back({r, nullptr, 0});
  for (Node* child : node->Children()) AddMembers(child, scope);
}

// Appends a scope's commands: its members by sortingOrder, equal orders in tree order.
void DrawList::Emit(const Camera& camera, size_t scope, DrawCommands& out) {
  const std::vector<Member>& members = _scopes[scope];
  const size_t begin = _sortScratch.size();
  for (size_t i = 0; i < members.size(); ++i) {
    const Member& m = members[i];
    // Orders 5, 0, 5 give the pairs (5,0), (0,1), (5,2), which sort to members 1, 0, 2.
    _sortScratch.emplace_back(m.renderer != nullptr ? m.renderer->sortingOrder : m.group->sortingOrder, i);
  }
  // By order, then by member: as stable as a stable sort, without its buffer.
  std::sort(_sortScratch.begin() + static_cast<std::ptrdiff_t>(begin), _sortScratch.end());
  // By index: a nested scope appends to the scratch behind this range.
  for (size_t k = begin; k < begin + members.size(); ++k) {
    const Member& m = members[_sortScratch[k].second];
    if (m.renderer != nullptr)
      m.renderer->Collect(camera, out);
    else
      Emit(camera, m.inside, out);
  }
  // Cuts the scratch back to where it began, so the calling scope's range is its tail again.
  _sortScratch.resize(begin);
}

void DrawList::Build(Engine& engine) {
  DrawCommands commands(_building);
  Color background = Color::Black();
  if (const Camera* camera = Camera::Main(engine)) {
    background = camera->backgroundColor;
    const World& world = engine.world;
    if (_planWorld != &world || _planRevision != world.ShapeRevision()) {
      _scopes.assign(1, {});
      for (Node* root : world.Roots()) AddMembers(root, 0);
      _planWorld = &world;
      _planRevision = world.ShapeRevision();
    }
    Emit(*camera, 0, commands);
  }
  Canvas::InDrawOrder(engine, _canvases);
  for (const Canvas* canvas : _canvases)
    canvas->Walk([&](UIElement& element, const UIState& state) { element.Collect(*canvas, state, commands); },
                 _states);
  commands.Finish();
  // Compared before the swap, while _commands still holds the previous picture.
  _unchanged = _building == _commands && background == _background;
  _commands.swap(_building);
  _background = background;
}

}  // namespace engine
