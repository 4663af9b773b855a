#pragma once
// The four marker lines of the play area in the screen layout.
#include "board/PlayAreaMargins.h"
#include "engine/Handle.h"

namespace game {

struct GamePlayArea : PlayAreaMargins {
  engine::NodeHandle topAreaLine;
  engine::NodeHandle bottomAreaLine;
  engine::NodeHandle leftAreaLine;
  engine::NodeHandle rightAreaLine;
};

}  // namespace game
