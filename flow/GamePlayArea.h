#pragma once
// The four marker lines of the play area in the screen layout.
#include "engine/Handle.h"

namespace game {

struct GamePlayArea {
  engine::NodeHandle topAreaLine;
  engine::NodeHandle bottomAreaLine;
  engine::NodeHandle leftAreaLine;
  engine::NodeHandle rightAreaLine;
};

}  // namespace game
