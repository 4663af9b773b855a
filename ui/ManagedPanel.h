#pragma once
// Makes a managed dialog on the scene's or the process-wide panel manager and marks it managed,
// so that closing it destroys it there.
#include <string>

#include "ui/GlobalPanelManager.h"
#include "ui/PanelManager.h"

namespace game {

template <class T>
T* CreateManagedPanel(const std::string& panelName, bool isGlobal, int layer = 1) {
  T* panel = isGlobal ? GlobalPanelManager::Instance()->CreatePanel<T>(panelName, layer)
                      : PanelManager::Instance()->CreatePanel<T>(panelName, layer);
  if (panel != nullptr) panel->SetPanel(true, isGlobal);
  return panel;
}

}  // namespace game
