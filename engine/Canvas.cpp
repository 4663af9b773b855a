#include "engine/Canvas.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/ScrollList.h"
#include "engine/UIElement.h"

namespace engine {
namespace {

std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
  if (!a) return b;
  const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  const float x1 = std::min(a->x + a->w, b.x + b.w), y1 = std::min(a->y + a->h, b.y + b.h);
  return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void FindCanvases(Node* node, std::vector<Canvas*>& out) {
  if (node->IsDestroyed() || !node->ActiveSelf()) return;
  if (auto* c = node->GetComponent<Canvas>(); c != nullptr && c->IsEnabled()) {
    out.push_back(c);
    return;
  }
  for (Node* child : node->Children()) FindCanvases(child, out);
}

void WalkNode(const Canvas& canvas, Node* node, UIState state, const Canvas::Visitor& visit) {
  if (node->IsDestroyed() || !node->ActiveSelf()) return;
  if (auto* group = node->GetComponent<CanvasGroup>(); group != nullptr && group->IsEnabled()) {
    state.alpha *= group->alpha;
    state.interactable = state.interactable && group->interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  }
  if (auto* button = node->GetComponent<Button>(); button != nullptr && button->IsEnabled()) {
    state.tint = state.tint * button->StateTint();
    state.interactable = state.interactable && button->interactable;
  }
  for (auto& component : node->Components())
    if (auto* element = dynamic_cast<UIElement*>(component.get()); element != nullptr && element->IsEnabled())
      visit(*element, state);
  if (auto* list = node->GetComponent<ScrollList>(); list != nullptr && list->IsEnabled())
    state.clip = Intersect(state.clip, list->ScreenBounds(canvas));
  for (Node* child : node->Children()) WalkNode(canvas, child, state, visit);
}

}  // namespace

static Vec2 SafeCentre(const Screen& s) {
  const Rect r = s.SafeRect();
  return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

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
  return canvasToScreen * GetNode().WorldMatrix().Inverse() * node.WorldMatrix();
}

Rect Canvas::ScreenRect() const {
  const Vec2 bl = CanvasToScreen({-kWidth / 2, -kHeight / 2});
  const float k = ScaleFactor();
  return {bl.x, bl.y, kWidth * k, kHeight * k};
}

Canvas* Canvas::Of(const Node& node) {
  for (const Node* n = &node; n != nullptr; n = n->Parent())
    if (auto* c = n->GetComponent<Canvas>()) return c;
  return nullptr;
}

std::vector<Canvas*> Canvas::InDrawOrder(Engine& engine) {
  const World& world = engine.world;
  std::vector<Canvas*> canvases = engine.world.canvasCache.Get(world, [&](std::vector<Canvas*>& out) {
    for (Node* root : world.Roots()) FindCanvases(root, out);
  });
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

void Canvas::Walk(const Visitor& visit) const { WalkNode(*this, &GetNode(), UIState{}, visit); }

}  // namespace engine
