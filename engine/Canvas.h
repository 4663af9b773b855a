#pragma once
// The interface canvas: 720 x 1280 design units scaled uniformly to fit the screen's safe area and
// centred in it (letterboxed), so bars, buttons and dialogs stay clear of notches and corners. Canvas units have their
// origin at the canvas centre, x right, y up; UI nodes under the canvas node are placed in these units. Canvases draw
// after the board, in order of sortingOrder (then tree order); inside a canvas, elements draw in tree order.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera;
class Node;
class UIElement;

// What an element inherits from its ancestors inside the canvas.
struct UIState {
  float alpha = 1;              // product of the CanvasGroup alphas
  Color tint = Color::White();  // a pressed or disabled Button tints its subtree
  bool interactable = true;     // false below a non-interactable CanvasGroup or Button
  bool blocksRaycasts = true;   // false below a CanvasGroup that lets presses through
  std::optional<Rect> clip;     // screen rectangle of the enclosing ScrollList
};

class Canvas : public Component {
 public:
  static constexpr float kWidth = 720;
  static constexpr float kHeight = 1280;

  explicit Canvas(int order = 0) : sortingOrder(order) {}
  int sortingOrder = 0;

  // Screen pixels per canvas unit.
  float ScaleFactor() const;
  Vec2 CanvasToScreen(Vec2 canvas) const;
  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 WorldToCanvas(const Camera& camera, Vec3 world) const;
  // distance: how far in front of the camera the world point lies.
  Vec3 CanvasToWorld(const Camera& camera, Vec2 canvas, float distance = 0) const;
  // Maps a node's local space (below this canvas) to screen pixels.
  Affine NodeToScreen(const Node& node) const;
  // The screen rectangle the canvas covers.
  Rect ScreenRect() const;
  // The whole window in canvas units: wider or taller than the canvas where the window's shape
  // differs from it, and past the safe area.
  Rect WindowRect() const;

  // The canvas a node belongs to (its nearest ancestor-or-self canvas), or nullptr.
  static Canvas* Of(const Node& node);
  // Active, enabled top-level canvases in drawing order, into `canvases`.
  static void InDrawOrder(Engine& engine, std::vector<Canvas*>& canvases);

  // Visits the active, enabled elements in tree order with what they inherit; `states` is room
  // for what the canvas's groups hand down, kept by the caller from walk to walk.
  using Visitor = std::function<void(UIElement&, const UIState&)>;
  void Walk(const Visitor& visit, std::vector<UIState>& states) const;
  // The last element in tree order (the one drawn on top) that `accept` takes, or nullptr; `state`
  // receives what it inherits.
  using Filter = std::function<bool(UIElement&, const UIState&)>;
  UIElement* FindTopmost(const Filter& accept, UIState& state) const;

 private:
  struct Plan;
  // The canvas's elements and the nodes that shape what they inherit, in tree order; found again
  // when the world's shape changes. What it holds (alphas, interactable flags, clip rectangles)
  // is read afresh on every walk.
  std::shared_ptr<const Plan> CurrentPlan() const;
  mutable std::shared_ptr<const Plan> _plan;
  mutable uint64_t _planRevision = 0;
};

}  // namespace engine
