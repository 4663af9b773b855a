#pragma once
// The scene's panel manager: dialogs created on demand live with the scene. Its layers draw from
// sorting order 30 on, above the screen's own dialogs and top bar.
#include "ui/BasicPanelManager.h"

namespace game {

class PanelManager final : public BasicPanelManager<PanelManager, false, 30> {};

}  // namespace game
