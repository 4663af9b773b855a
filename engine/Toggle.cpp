/*
 * Flips the state on a click inside and keeps it in step with the group. SetIsOn first checks the
 * group's rule, then stores and redraws, has the group turn the others off, and notifies last.
 */
#include "engine/Toggle.h"

#include "engine/Engine.h"
#include "engine/ToggleGroup.h"

namespace engine {

ToggleGroup* Toggle::Group() const {
  Node* n = GetEngine().world.Get(_group);
  return n != nullptr ? n->GetComponent<ToggleGroup>() : nullptr;
}

void Toggle::SetGroup(ToggleGroup* group) {
  _group = group != nullptr ? group->GetHandle() : NodeHandle{};
  if (group != nullptr) group->Register(*this);
}

void Toggle::SetIsOn(bool on, bool notify) {
  ToggleGroup* group = Group();
  if (!on && _isOn && group != nullptr && !group->allowSwitchOff && group->ActiveToggle() == this) return;
  if (on == _isOn) return;
  _isOn = on;
  Refresh();
  // The new state is already stored, so callbacks of the toggles going off see this one on.
  if (on && group != nullptr) group->TurnOthersOff(*this, notify);
  if (notify && onValueChanged) onValueChanged(_isOn);
}

void Toggle::OnPointerUp(const Canvas&, Vec2, bool inside) {
  if (inside && interactable) SetIsOn(!_isOn);
}

void Toggle::Refresh() {
  if (Node* c = GetEngine().world.Get(checkmark)) c->SetActive(_isOn);
}

}  // namespace engine
