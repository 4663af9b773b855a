/*
 * Flips a switch and keeps its checkmark in step, asking its group, found through a handle, before
 * it goes off and telling it after it goes on.
 */
#include "engine/Toggle.h"

#include "engine/Engine.h"
#include "engine/ToggleGroup.h"

namespace engine {

ToggleGroup* Toggle::Group() const {
  Node* n = GetEngine().world.Get(group_);
  return n != nullptr ? n->GetComponent<ToggleGroup>() : nullptr;
}

void Toggle::SetGroup(ToggleGroup* group) {
  group_ = group != nullptr ? group->GetHandle() : NodeHandle{};
  if (group != nullptr) group->Register(*this);
}

void Toggle::SetIsOn(bool on, bool notify) {
  ToggleGroup* group = Group();
  if (!on && isOn_ && group != nullptr && !group->allowSwitchOff && group->ActiveToggle() == this) return;
  if (on == isOn_) return;
  // The state is stored before the group acts, and the other toggles' callbacks run before this
  // one's.
  isOn_ = on;
  Refresh();
  if (on && group != nullptr) group->TurnOthersOff(*this, notify);
  if (notify && onValueChanged) onValueChanged(isOn_);
}

void Toggle::OnPointerUp(const Canvas&, Vec2, bool inside) {
  if (inside && interactable) SetIsOn(!isOn_);
}

void Toggle::Refresh() {
  if (Node* c = GetEngine().world.Get(checkmark)) c->SetActive(isOn_);
}

}  // namespace engine
