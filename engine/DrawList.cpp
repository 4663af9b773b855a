#include "engine/DrawList.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/SortingGroup.h"
#include "engine/UIElement.h"

namespace engine {
namespace {

// A renderer's commands, or a sorting group's own list, with its place in the order.
struct Entry {
  int order;
  std::vector<DrawCommand> commands;
  std::vector<Entry> group;
};

void CollectWorld(const Camera& camera, Node* node, std::vector<Entry>& scope) {
  if (node->IsDestroyed() || !node->ActiveSelf()) return;
  if (auto* canvas = node->GetComponent<Canvas>(); canvas != nullptr && canvas->IsEnabled()) return;
  std::vector<Entry>* target = &scope;
  if (auto* group = node->GetComponent<SortingGroup>(); group != nullptr && group->IsEnabled()) {
    scope.push_back({group->sortingOrder, {}, {}});
    target = &scope.back().group;
  }
  for (auto& component : node->Components())
    if (auto* r = dynamic_cast<Renderer*>(component.get()); r != nullptr && r->IsEnabled()) {
      Entry e{r->sortingOrder, {}, {}};
      r->Collect(camera, e.commands);
      target->push_back(std::move(e));
    }
  // Children push only into *target, so the pointer stays valid.
  for (Node* child : node->Children()) CollectWorld(camera, child, *target);
}

void Flatten(std::vector<Entry>& scope, std::vector<DrawCommand>& out) {
  std::stable_sort(scope.begin(), scope.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  for (Entry& e : scope) {
    for (DrawCommand& c : e.commands) out.push_back(std::move(c));
    Flatten(e.group, out);
  }
}

}  // namespace

void DrawList::Build(Engine& engine) {
  std::vector<DrawCommand> commands;
  commands.reserve(commands_.size());
  Color background = Color::Black();
  if (const Camera* camera = Camera::Main(engine)) {
    background = camera->backgroundColor;
    std::vector<Entry> top;
    for (Node* root : engine.world.Roots()) CollectWorld(*camera, root, top);
    Flatten(top, commands);
  }
  for (const Canvas* canvas : Canvas::InDrawOrder(engine))
    canvas->Walk([&](UIElement& element, const UIState& state) { element.Collect(*canvas, state, commands); });
  unchanged_ = commands == commands_ && background == background_;
  commands_ = std::move(commands);
  background_ = background;
}

}  // namespace engine
