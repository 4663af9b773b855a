#pragma once
// The four marker lines of the play area in the screen layout.
#include "engine/Handle.h"

namespace game {

struct GamePlayArea {
  // Canvas units between the screen's top edge and the top line (below the top bar), and between
  // the bottom edge and the bottom line (above the banner, the function bar and the screen buttons).
  static constexpr float kTopLineBelowTop = 290;
  static constexpr float kBottomLineAboveBottom = 365;
  // Canvas units above the bottom line kept for the start hint; the board camera leaves them free.
  static constexpr float kStartHintBand = 50;

  engine::NodeHandle topAreaLine;
  engine::NodeHandle bottomAreaLine;
  engine::NodeHandle leftAreaLine;
  engine::NodeHandle rightAreaLine;
};

}  // namespace game
