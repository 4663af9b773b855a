#pragma once
// Where the play area ends on the screen, in canvas units: between the screen's top edge and the
// top line (below the top bar), and between the bottom edge and the bottom line (above the banner,
// the function bar and the screen buttons). The in-game layout draws its lines there; the level
// checker fits the boards between them.

namespace game {

struct PlayAreaMargins {
  static constexpr float kTopLineBelowTop = 290;
  static constexpr float kBottomLineAboveBottom = 365;
  // Canvas units above the bottom line kept for the start hint; the board camera leaves them free.
  static constexpr float kStartHintBand = 50;
};

}  // namespace game
