#pragma once
// A prize as the reward features draw it: the kind's picture from the reward configuration with
// the amount under it, or the kind's name where it has no picture.
#include <string>

#include "economy/RewardType.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

class RewardIcon {
 public:
  // A node named `name` under `parent`, its picture `size` units high and the text "CountText".
  static engine::Node* Make(engine::Node* parent, const std::string& name, RewardType type, const std::string& count,
                            engine::Vec2 at, float size);
};

}  // namespace game
