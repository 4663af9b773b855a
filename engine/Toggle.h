#pragma once
// An on/off switch: a click flips it, the optional checkmark node is active while it is on. In a
// ToggleGroup, turning one on turns the others off, and the one that is on cannot be clicked
// off unless the group allows it.
#include <functional>

#include "engine/UIElement.h"

namespace engine {

class ToggleGroup;

class Toggle : public UIElement {
 public:
  bool interactable = true;
  NodeHandle checkmark;
  std::function<void(bool)> onValueChanged;

  bool IsOn() const { return _isOn; }
  // Calls onValueChanged when the state changes and notify; keeps the group's rule.
  void SetIsOn(bool on, bool notify = true);
  // Joins a group (nullptr leaves it).
  void SetGroup(ToggleGroup* group);
  ToggleGroup* Group() const;

  void Start() override { Refresh(); }
  bool IsPressable() const override { return true; }
  void OnPointerUp(const Canvas&, Vec2, bool inside) override;

 private:
  void Refresh();
  bool _isOn = false;
  NodeHandle _group;
};

}  // namespace engine
