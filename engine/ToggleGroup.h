#pragma once
// Keeps at most one of its toggles on (exactly one once any is on, unless allowSwitchOff).
#include <vector>

#include "engine/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  // The toggle that is on, or nullptr.
  Toggle* ActiveToggle() const;

 private:
  friend class Toggle;
  void Register(Toggle& toggle);
  void TurnOthersOff(Toggle& on, bool notify);
  std::vector<Toggle*> Members() const;
  std::vector<NodeHandle> _members;
};

}  // namespace engine
