#pragma once
// Routes touch 0 to the interface before anything else sees it. Each frame with a touch, right
// after input, it finds the topmost raycast-target element under it; a press that begins over one
// goes to the nearest pressable element at or above it (Button, Slider, Toggle, ScrollList) and
// the whole touch then belongs to the interface: IsPointerOverUI() stays true until it ends, so
// board code (and Physics::RaycastPointer) leaves it alone.
#include "engine/Canvas.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class Engine;
class UIElement;

class UISystem {
 public:
  // Called by the engine after Input::BeginFrame.
  void Process(Engine& engine);

  // True while the touch is over a raycast target, and for the whole of a touch that began over
  // one.
  bool IsPointerOverUI() const { return _overUI || _touchOwned; }
  // The element that holds the current press, or nullptr.
  UIElement* PressedElement() const;
  // The element the last press went to (cleared by a press on nothing), or nullptr.
  UIElement* SelectedElement() const;
  void SetSelectedElement(UIElement* element);

  struct Hit {
    UIElement* element = nullptr;
    const Canvas* canvas = nullptr;
    UIState state;
  };
  // The topmost raycast target at a screen point.
  static Hit HitTest(Engine& engine, Vec2 screen);

  // A drag this far (in canvas units) hands a press inside a scroll list to the list.
  static constexpr float kDragThreshold = 20;

 private:
  UIElement* Resolve(NodeHandle node, UIElement* element) const;
  void Release(Engine& engine, Vec2 screen, bool canceled);

  Engine* _engine = nullptr;
  bool _overUI = false;
  bool _touchOwned = false;
  NodeHandle _pressedNode;
  UIElement* _pressed = nullptr;
  Vec2 _pressStart;
  NodeHandle _selectedNode;
  UIElement* _selected = nullptr;
};

}  // namespace engine
