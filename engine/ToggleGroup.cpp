/*
 * Holds handles of the toggles that joined and resolves them afresh for each query. Registering
 * only adds; Members filters out handles that no longer resolve and toggles that now belong
 * elsewhere.
 */
#include "engine/ToggleGroup.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle& toggle) {
  if (std::find(_members.begin(), _members.end(), toggle.GetHandle()) == _members.end())
    _members.push_back(toggle.GetHandle());
}

std::vector<Toggle*> ToggleGroup::Members() const {
  std::vector<Toggle*> out;
  for (NodeHandle h : _members)
    if (Node* n = GetEngine().world.Get(h))
      if (auto* t = n->GetComponent<Toggle>(); t != nullptr && t->Group() == this) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : Members())
    if (t->IsOn()) return t;
  return nullptr;
}

void ToggleGroup::TurnOthersOff(Toggle& on, bool notify) {
  const bool keep = allowSwitchOff;
  // Otherwise SetIsOn would refuse to turn off the toggle that ActiveToggle finds first.
  allowSwitchOff = true;  // let the others go off
  for (Toggle* t : Members())
    if (t != &on) t->SetIsOn(false, notify);
  allowSwitchOff = keep;
}

}  // namespace engine
