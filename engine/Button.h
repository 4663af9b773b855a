#pragma once
// A pressable rectangle. A press that starts on it and is released over it clicks (onClick);
// while held with the pointer over it, its subtree draws with pressedTint, and with disabledTint
// when not interactable. Give button nodes meaningful names: dialogs and replays find them by
// path ("PanelName/ButtonName").
#include <functional>

#include "engine/UIElement.h"

namespace engine {

class Button : public UIElement {
 public:
  bool interactable = true;
  std::function<void()> onClick;
  Color pressedTint{0.78f, 0.78f, 0.78f, 1};
  Color disabledTint{0.6f, 0.6f, 0.6f, 0.8f};

  // Clicks as a released press would (replays, keyboard); nothing when not interactable.
  void Click();
  bool IsHeld() const { return _held; }
  Color StateTint() const;

  bool IsPressable() const override { return true; }
  void OnPointerDown(const Canvas&, Vec2) override { _held = _inside = true; }
  void OnPointerDrag(const Canvas&, Vec2, bool inside) override { _inside = inside; }
  void OnPointerUp(const Canvas&, Vec2, bool inside) override;
  void OnPressStolen() override { _held = _inside = false; }

 private:
  bool _held = false;
  bool _inside = false;
};

}  // namespace engine
