/*
 * Lays a fixed-size canvas over the screen's safe area and walks its UI elements in tree order
 * with the alpha, tint, clip and input state they inherit. The tree is flattened into a plan that
 * is kept until the world's shape revision changes, while inherited states are computed afresh
 * from the plan's scopes for each walk or search. Walk visits front to back of the list,
 * FindTopmost goes backwards, and both share the same plan and states.
 */
#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/ScrollList.h"
#include "engine/UIElement.h"

namespace engine {
namespace {

// No clip yet means b applies whole. Rectangles that do not meet give zero width or height, never
// negative: the clip then hides everything instead of being dropped. {0,0,100,100} with
// {80,50,60,100} gives {80,50,20,50}.
std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
  if (!a) return b;
  const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  const float x1 = std::min(a->x + a->w, b.x + b.w), y1 = std::min(a->y + a->h, b.y + b.h);
  return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Stops at the first enabled canvas on a branch, so a canvas nested below it is not listed on its
// own; its elements belong to the outer canvas's plan. A disabled canvas is passed through and its
// children are still searched.
void FindCanvases(Node* node, std::vector<Canvas*>& out) {
  if (node->IsDestroyed() || !node->ActiveSelf()) return;
  if (auto* c = node->GetComponent<Canvas>(); c != nullptr && c->IsEnabled()) {
    out.push_back(c);
    return;
  }
  for (Node* child : node->Children()) FindCanvases(child, out);
}

}  // namespace

struct Canvas::Plan {
  // A node whose components change what its subtree inherits; parent is the enclosing scope's
  // index (-1: the canvas's starting state). A scroll list clips its children, not its own
  // elements, so it opens a scope of its own below its node's.
  struct Scope {
    int parent = -1;
    const CanvasGroup* group = nullptr;
    const Button* button = nullptr;
    const ScrollList* list = nullptr;
  };
  struct Entry {
    UIElement* element;
    int scope;
  };
  std::vector<Scope> scopes;    // a parent comes before its children
  std::vector<Entry> elements;  // tree order

  void Add(Node* node, int scope) {
    if (node->IsDestroyed() || !node->ActiveSelf()) return;
    const auto* group = node->GetComponent<CanvasGroup>();
    const auto* button = node->GetComponent<Button>();
    group = group != nullptr && group->IsEnabled() ? group : nullptr;
    button = button != nullptr && button->IsEnabled() ? button : nullptr;
    // Opened before the node's elements are collected, so a group or button also affects elements
    // on its own node. Both share one scope; a node with neither adds none and passes on its
    // parent's.
    if (group != nullptr || button != nullptr) scope = Open({scope, group, button, nullptr});
    for (auto& component : node->Components())
      if (auto* element = dynamic_cast<UIElement*>(component.get()); element != nullptr && element->IsEnabled())
        elements.push_back({element, scope});
    if (const auto* list = node->GetComponent<ScrollList>(); list != nullptr && list->IsEnabled())
      scope = Open({scope, nullptr, nullptr, list});
    for (Node* child : node->Children()) Add(child, scope);
  }

  int Open(Scope s) {
    scopes.push_back(s);
    return static_cast<int>(scopes.size()) - 1;
  }

  // What each scope hands down, from the current values of its components.
  void States(const Canvas& canvas, std::vector<UIState>& states) const {
    // One forward pass is enough because a parent's index is lower than its children's. Alpha
    // multiplies, so a group at 0.5 inside another at 0.5 hands down 0.25; a flag turned off by an
    // ancestor cannot be turned on again below it.
    states.assign(scopes.size(), UIState{});
    for (size_t i = 0; i < scopes.size(); ++i) {
      const Scope& s = scopes[i];
      UIState state = s.parent < 0 ? UIState{} : states[static_cast<size_t>(s.parent)];
      if (s.group != nullptr) {
        state.alpha *= s.group->alpha;
        state.interactable = state.interactable && s.group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && s.group->blocksRaycasts;
      }
      if (s.button != nullptr) {
        state.tint = state.tint * s.button->StateTint();
        state.interactable = state.interactable && s.button->interactable;
      }
      if (s.list != nullptr) state.clip = Intersect(state.clip, s.list->ScreenBounds(canvas));
      states[i] = state;
    }
  }
};

static Vec2 SafeCentre(const Screen& s) {
  const Rect r = s.SafeRect();
  return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

// The smaller ratio makes the whole canvas fit the safe area: an area twice kWidth wide and three
// times kHeight high gives 2, leaving spare room above and below.
float Canvas::ScaleFactor() const {
  const Rect r = GetEngine().screen.SafeRect();
  return std::min(r.w / kWidth, r.h / kHeight);
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const { return SafeCentre(GetEngine().screen) + canvas * ScaleFactor(); }

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
  return (screen - SafeCentre(GetEngine().screen)) * (1.f / ScaleFactor());
}

Vec2 Canvas::WorldToCanvas(const Camera& camera, Vec3 world) const {
  return ScreenToCanvas(camera.WorldToScreenPoint(world).XY());
}

Vec3 Canvas::CanvasToWorld(const Camera& camera, Vec2 canvas, float distance) const {
  const Vec2 screen = CanvasToScreen(canvas);
  return camera.ScreenToWorldPoint({screen.x, screen.y, distance});
}

Affine Canvas::NodeToScreen(const Node& node) const {
  const Vec2 centre = SafeCentre(GetEngine().screen);
  const float k = ScaleFactor();
  const Affine canvasToScreen{k, 0, 0, k, centre.x, centre.y};
  // Applied from right to left: node to world, world to this canvas's local units, then units to
  // pixels. The inverse cancels the canvas node's own transform, so moving or scaling that node
  // does not shift its contents on screen.
  return canvasToScreen * GetNode().WorldMatrix().Inverse() * node.WorldMatrix();
}

Rect Canvas::ScreenRect() const {
  const Vec2 bl = CanvasToScreen({-kWidth / 2, -kHeight / 2});
  const float k = ScaleFactor();
  return {bl.x, bl.y, kWidth * k, kHeight * k};
}

// The whole window in canvas units, including what lies outside the safe area, so it can be larger
// than kWidth by kHeight.
Rect Canvas::WindowRect() const {
  const Screen& screen = GetEngine().screen;
  const Vec2 a = ScreenToCanvas({0, 0});
  const Vec2 b = ScreenToCanvas({static_cast<float>(screen.width), static_cast<float>(screen.height)});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Starts at the node itself and answers the nearest canvas, even a disabled one.
Canvas* Canvas::Of(const Node& node) {
  for (const Node* n = &node; n != nullptr; n = n->Parent())
    if (auto* c = n->GetComponent<Canvas>()) return c;
  return nullptr;
}

void Canvas::InDrawOrder(Engine& engine, std::vector<Canvas*>& canvases) {
  const World& world = engine.world;
  canvases = engine.world.canvasCache.Get(world, [&](std::vector<Canvas*>& out) {
    for (Node* root : world.Roots()) FindCanvases(root, out);
  });
  // A stable insertion sort: a few canvases, and no buffer to allocate.
  const auto before = [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; };
  // Everything before it is already sorted; the rotation moves *it to its place there. Orders 0,
  // 2, 1 become 0, 1, 2. upper_bound places equal orders after each other, keeping tree order.
  // Sorting on each call lets a changed sortingOrder count without rebuilding the cache.
  for (auto it = canvases.begin(); it != canvases.end(); ++it)
    std::rotate(std::upper_bound(canvases.begin(), it, *it, before), it, it + 1);
}

std::shared_ptr<const Canvas::Plan> Canvas::CurrentPlan() const {
  const World& world = GetNode().GetWorld();
  // The plan holds raw pointers to elements and components, so it may be used only for the shape
  // revision it was built from.
  if (_plan == nullptr || _planRevision != world.ShapeRevision()) {
    // A new plan rather than a refill: a walk still running holds the old one.
    auto plan = std::make_shared<Plan>();
    plan->Add(&GetNode(), -1);
    _plan = std::move(plan);
    _planRevision = world.ShapeRevision();
  }
  return _plan;
}

void Canvas::Walk(const Visitor& visit, std::vector<UIState>& states) const {
  const std::shared_ptr<const Plan> plan = CurrentPlan();
  // Computed once before the first visit, so a visitor that changes a group's alpha affects the
  // next walk, not this one. The buffer is the caller's and can be reused between walks.
  plan->States(*this, states);
  const UIState start;
  for (const auto& [element, scope] : plan->elements)
    visit(*element, scope < 0 ? start : states[static_cast<size_t>(scope)]);
}

UIElement* Canvas::FindTopmost(const Filter& accept, UIState& state) const {
  const std::shared_ptr<const Plan> plan = CurrentPlan();
  std::vector<UIState> states;
  plan->States(*this, states);
  const UIState start;
  // Later elements lie over earlier ones, so the search runs from the end and a child is tried
  // before its parent. state is written only on a match and keeps its old value when nullptr is
  // returned.
  for (auto it = plan->elements.rbegin(); it != plan->elements.rend(); ++it) {
    const UIState& inherited = it->scope < 0 ? start : states[static_cast<size_t>(it->scope)];
    if (accept(*it->element, inherited)) {
      state = inherited;
      return it->element;
    }
  }
  return nullptr;
}

}  // namespace engine
