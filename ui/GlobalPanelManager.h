#pragma once
// The process-wide panel manager: kept across scene changes, its layers draw above the scene's.
#include "ui/BasicPanelManager.h"

namespace game {

class GlobalPanelManager final : public BasicPanelManager<GlobalPanelManager, true, 50> {};

}  // namespace game
