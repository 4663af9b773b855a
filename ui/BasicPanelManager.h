/*
 * Each call is handed to one PanelRegistry member, and the templates add only the typed component
 * lookup on the node that comes back. Awake has to run before a layer is first used, because it
 * gives the registry the owner node and the base order for layer canvases. CreatePanel resolves a
 * layer's parent and records the node on that layer, while CreatChildPanel takes the caller's
 * parent and records no layer.
 */
#pragma once
// The operations of both panel managers (the scene's and the process-wide one), on top of their
// registry. Managed dialogs are created on demand from their template and destroyed on close.
#include <string>
#include <string_view>

#include "engine/Node.h"
#include "engine/Singleton.h"
#include "ui/BasePanel.h"
#include "ui/PanelRegistry.h"

namespace game {

template <class Self, bool Persistent, int BaseOrder>
class BasicPanelManager : public engine::SceneSingleton<Self, Persistent> {
 public:
  void Awake() override { _registry.Bind(this->GetNode(), BaseOrder); }

  // A null result can also mean that the node exists but carries no T.
  template <class T>
  T* CreatePanel(const std::string& panelName, int layer) {
    engine::Node* node = _registry.GetPanelObject(panelName, _registry.LayerParent(layer));
    if (node == nullptr) return nullptr;
    _registry.AddToLayer(layer, node);
    return node->GetComponent<T>();
  }
  template <class T>
  T* CreatChildPanel(const std::string& panelName, engine::Node* parent) {
    engine::Node* node = _registry.GetPanelObject(panelName, parent);
    return node != nullptr ? node->GetComponent<T>() : nullptr;
  }
  // The node made here is not entered by name, so IsOpenPanel and DestroyPanel by name do not know
  // it.
  template <class T>
  T* LoadResource(std::string_view resourcePath, const std::string& typeName, engine::Node* parent) {
    engine::Node* node = _registry.LoadResource(resourcePath, typeName, parent);
    return node != nullptr ? node->GetComponent<T>() : nullptr;
  }
  void DestroyPanel(const std::string& panelName) { _registry.DestroyPanel(panelName); }
  void DestroyPanel(BasePanel* panel) { _registry.DestroyPanel(panel); }
  void DestroyChildPanel(BasePanel* panel) { _registry.DestroyChildPanel(panel); }
  bool IsOpenPanel(std::string_view panelName) const { return _registry.IsOpenPanel(panelName); }
  bool IsOpenAnyPanel() const { return _registry.IsOpenAnyPanel(); }
  void SetLayerParent(int layer, engine::Node* parent) { _registry.SetLayerParent(layer, parent); }

 private:
  PanelRegistry _registry;
};

}  // namespace game
