/*
 * Adds the marker component to a node and hands it back to the caller.
 */
#include "flow/ScreenButtons.h"

#include "engine/Node.h"

namespace game {

ScreenButtons* ScreenButtons::Mark(engine::Node* node, std::string name) {
  auto* marker = node->AddComponent<ScreenButtons>();
  marker->_name = std::move(name);
  return marker;
}

}  // namespace game
