/*
 * Turns touch 0 into pointer calls on interface elements. Process hit-tests the touch each frame;
 * a touch that begins gives the press to a pressable element, which then receives the drags until
 * Release delivers the end or a ScrollList above it takes over. Press and selection are each kept
 * as a raw pointer paired with a node handle, and the getters check the handle before giving the
 * pointer out. Process must also run on frames without a touch, because that is where ownership of
 * the touch ends.
 */
#include "engine/UISystem.h"

#include "engine/Engine.h"
#include "engine/ScrollList.h"
#include "engine/UIElement.h"

namespace engine {
namespace {

// The nearest enabled pressable element at or above the node, up to the canvas.
UIElement* PressableFor(Node* node) {
  for (Node* n = node; n != nullptr; n = n->Parent()) {
    for (auto& component : n->Components())
      if (auto* e = dynamic_cast<UIElement*>(component.get()); e != nullptr && e->IsEnabled() && e->IsPressable())
        return e;
    // The stop comes after the canvas node's own components were searched, so a pressable element
    // on that node still counts.
    if (n->GetComponent<Canvas>() != nullptr) break;
  }
  return nullptr;
}

ScrollList* ScrollListAbove(UIElement& element) {
  for (Node* n = element.GetNode().Parent(); n != nullptr; n = n->Parent()) {
    if (auto* list = n->GetComponent<ScrollList>(); list != nullptr && list->IsEnabled()) return list;
    if (n->GetComponent<Canvas>() != nullptr) break;
  }
  return nullptr;
}

}  // namespace

UISystem::Hit UISystem::HitTest(Engine& engine, Vec2 screen) {
  // Canvases and their elements from the top down: the first target under the point wins.
  std::vector<Canvas*> canvases;
  Canvas::InDrawOrder(engine, canvases);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    const Canvas& canvas = **it;
    Hit hit{nullptr, &canvas, {}};
    hit.element = canvas.FindTopmost(
        [&](const UIElement& element, const UIState& state) {
          return element.raycastTarget && state.blocksRaycasts && (!state.clip || state.clip->Contains(screen)) &&
                 element.ContainsScreenPoint(canvas, screen);
        },
        hit.state);
    if (hit.element != nullptr) return hit;
  }
  return {};
}

UIElement* UISystem::Resolve(NodeHandle node, UIElement* element) const {
  // The handle is tested and the pointer is not followed, since an element is freed along with its
  // node. Before the first Process there is no engine and the answer is nullptr.
  return element != nullptr && _engine != nullptr && _engine->world.IsAlive(node) ? element : nullptr;
}

UIElement* UISystem::PressedElement() const { return Resolve(_pressedNode, _pressed); }
UIElement* UISystem::SelectedElement() const { return Resolve(_selectedNode, _selected); }

void UISystem::SetSelectedElement(UIElement* element) {
  _selected = element;
  _selectedNode = element != nullptr ? element->GetHandle() : NodeHandle{};
}

void UISystem::Release(Engine& engine, Vec2 screen, bool canceled) {
  if (UIElement* e = PressedElement()) {
    const Canvas* canvas = Canvas::Of(e->GetNode());
    // Without a canvas the element gets no OnPointerUp, but the press is cleared below all the
    // same.
    if (canvas != nullptr) {
      // Inside: the element (or a child of it) is the topmost target under the release point.
      const Hit hit = canceled ? Hit{} : HitTest(engine, screen);
      const bool inside = hit.element != nullptr && PressableFor(&hit.element->GetNode()) == e;
      e->OnPointerUp(*canvas, screen, inside);
    }
  }
  _pressed = nullptr;
  _pressedNode = {};
}

void UISystem::Process(Engine& engine) {
  _engine = &engine;
  const Input& input = engine.input;
  // Without a touch nothing can be pressed: no hit test.
  if (input.TouchCount() == 0) {
    // The Ended frame leaves _touchOwned set, so IsPointerOverUI still covers the release; it
    // drops here, on the first frame without a touch.
    _overUI = _touchOwned = false;
    return;
  }
  const Touch& touch = input.GetTouch(0);
  const Hit hit = HitTest(engine, touch.position);
  _overUI = hit.element != nullptr;
  switch (touch.phase) {
    case TouchPhase::Began: {
      _touchOwned = hit.element != nullptr;
      // A hit that is not interactable still owns the touch, but no press starts.
      UIElement* target = _touchOwned && hit.state.interactable ? PressableFor(&hit.element->GetNode()) : nullptr;
      _pressed = target;
      _pressedNode = target != nullptr ? target->GetHandle() : NodeHandle{};
      _pressStart = touch.position;
      SetSelectedElement(target);
      if (target != nullptr) target->OnPointerDown(*hit.canvas, touch.position);
      break;
    }
    case TouchPhase::Moved:
    case TouchPhase::Stationary: {
      UIElement* e = PressedElement();
      const Canvas* canvas = e != nullptr ? Canvas::Of(e->GetNode()) : nullptr;
      if (canvas == nullptr) break;
      // A pressed ScrollList is not looked up again, so it keeps its drag even inside another
      // list.
      ScrollList* list = dynamic_cast<ScrollList*>(e) == nullptr ? ScrollListAbove(*e) : nullptr;
      // Pixels become canvas units: at a scale factor of 2, a drag of 40 pixels is 20 units and
      // just reaches the threshold.
      const float dragged = (touch.position - _pressStart).Length() / canvas->ScaleFactor();
      if (list != nullptr && dragged >= kDragThreshold) {
        e->OnPressStolen();
        _pressed = list;
        _pressedNode = list->GetHandle();
        SetSelectedElement(list);
        // The list is pressed at the original start point and dragged to the current one below, so
        // it sees the whole movement, including the part before the threshold.
        list->OnPointerDown(*canvas, _pressStart);
        e = list;
      }
      // This inside is plain geometry: unlike in Release, another element covering the point does
      // not make it false.
      e->OnPointerDrag(*canvas, touch.position, e->ContainsScreenPoint(*canvas, touch.position));
      break;
    }
    case TouchPhase::Ended:
    case TouchPhase::Canceled: Release(engine, touch.position, touch.phase == TouchPhase::Canceled); break;
  }
}

}  // namespace engine
