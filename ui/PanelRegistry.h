#pragma once
// What both panel managers keep and do: the parent canvas of each layer, the managed dialogs by
// panel name, and the dialogs created on each layer. Dialog templates are the node factories
// registered under "Prefabs/UI/" followed by the panel name.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"

namespace engine {
class Engine;
class Node;
}  // namespace engine

namespace game {

class BasePanel;

class PanelRegistry {
 public:
  // owner: the manager's node, under which the layer canvases are made; layer n draws at
  // baseOrder + n.
  void Bind(engine::Node& owner, int baseOrder);
  // An authored parent for a layer instead of the canvas made on first use.
  void SetLayerParent(int layer, engine::Node* parent);
  engine::Node* LayerParent(int layer);

  // The get step: an existing dialog of that name is reactivated and brought to the front;
  // otherwise it is made from its template under parent and registered. nullptr (logged) when
  // there is no template.
  engine::Node* GetPanelObject(const std::string& panelName, engine::Node* parent);
  void AddToLayer(int layer, engine::Node* panel);
  void DestroyPanel(const std::string& panelName);
  void DestroyPanel(BasePanel* panel);
  void DestroyChildPanel(BasePanel* panel);
  engine::Node* LoadResource(std::string_view resourcePath, const std::string& name, engine::Node* parent);
  bool IsOpenPanel(std::string_view panelName) const;
  bool IsOpenAnyPanel() const;

  static std::string PrefabPath(std::string_view panelName);

 private:
  engine::Engine& GetEngine() const;
  void Forget(const std::string& panelName);

  engine::NodeHandle _owner;
  int _baseOrder = 0;
  std::map<int, engine::NodeHandle> _layerParents;
  std::map<std::string, engine::NodeHandle, std::less<>> _panels;
  std::map<int, std::vector<engine::NodeHandle>> _layerPanels;
};

}  // namespace game
