#pragma once
// An invisible pressable rectangle that reports when a finger goes down on it and when it is
// lifted (or the touch is taken away): the keep-playing dialog's see-through background.
#include <functional>

#include "engine/UIElement.h"

namespace game {

class HoldArea : public engine::UIElement {
 public:
  std::function<void()> onPress;
  std::function<void()> onRelease;

  bool IsHeld() const { return _held; }
  bool IsPressable() const override { return true; }
  void OnPointerDown(const engine::Canvas&, engine::Vec2) override;
  void OnPointerUp(const engine::Canvas&, engine::Vec2, bool) override { Release(); }
  void OnPressStolen() override { Release(); }

 private:
  void Release();
  bool _held = false;
};

}  // namespace game
