#pragma once
// How a dialog was opened: by the game on its own, or by the player.
namespace game {

enum class PanelOpenWay : int { Auto = 0, Manual = 1 };

}  // namespace game
