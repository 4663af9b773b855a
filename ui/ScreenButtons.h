#pragma once
// Marks the buttons under a screen's node (not a dialog) as reachable by replays and tests under
// "ScreenName/ButtonName", while the node is shown.
#include <string>

#include "engine/Component.h"

namespace game {

class ScreenButtons : public engine::Component {
 public:
  explicit ScreenButtons(std::string screenName) : _screenName(std::move(screenName)) {}
  const std::string& ScreenName() const { return _screenName; }

 private:
  std::string _screenName;
};

}  // namespace game
