/*
 * Makes, finds and removes dialogs and layer canvases, holding them by handle so that a node
 * destroyed elsewhere is noticed at the next lookup. Bind has to come first, since LayerParent
 * uses the owner and base order it stores. GetPanelObject names each node after its panel, and
 * DestroyPanel and DestroyChildPanel take the key back from the node, so renaming a managed node
 * would cut it off from its entry.
 */
#include "ui/PanelRegistry.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "ui/BasePanel.h"

namespace game {

void PanelRegistry::Bind(engine::Node& owner, int baseOrder) {
  _owner = owner.Handle();
  _baseOrder = baseOrder;
}

engine::Engine& PanelRegistry::GetEngine() const { return engine::Engine::Current(); }

std::string PanelRegistry::PrefabPath(std::string_view panelName) { return "Prefabs/UI/" + std::string(panelName); }

void PanelRegistry::SetLayerParent(int layer, engine::Node* parent) {
  // A null parent stores an empty handle, so the next LayerParent call falls back to making a
  // canvas.
  _layerParents[layer] = parent != nullptr ? parent->Handle() : engine::NodeHandle{};
}

engine::Node* PanelRegistry::LayerParent(int layer) {
  engine::World& world = GetEngine().world;
  if (auto it = _layerParents.find(layer); it != _layerParents.end())
    if (engine::Node* parent = world.Get(it->second)) return parent;
  engine::Node* owner = world.Get(_owner);
  engine::Node* canvas = world.CreateNode("Layer" + std::to_string(layer), owner);
  // With a base order of 30, layer 1 draws at 31; with a base of 50 it draws at 51.
  canvas->AddComponent<engine::Canvas>(_baseOrder + layer);
  _layerParents[layer] = canvas->Handle();
  return canvas;
}

engine::Node* PanelRegistry::GetPanelObject(const std::string& panelName, engine::Node* parent) {
  engine::Engine& engine = GetEngine();
  if (auto it = _panels.find(panelName); it != _panels.end()) {
    if (engine::Node* existing = engine.world.Get(it->second); existing != nullptr && !existing->IsDestroyed()) {
      // A reused dialog stays under the parent it has; the parent argument counts only when a new
      // node is made.
      existing->SetActive(true);
      existing->SetAsLastSibling();
      return existing;
    }
    // The handle is stale. Erasing it before the template is tried leaves no entry behind if that
    // fails.
    _panels.erase(it);
  }
  engine::Node* node = engine.resources.Instantiate(engine, PrefabPath(panelName), parent);
  if (node == nullptr) {
    engine::LogError("PanelManager: no template for panel '{}'", panelName);
    return nullptr;
  }
  node->SetName(panelName);
  _panels[panelName] = node->Handle();
  return node;
}

void PanelRegistry::AddToLayer(int layer, engine::Node* panel) { _layerPanels[layer].push_back(panel->Handle()); }

void PanelRegistry::DestroyPanel(const std::string& panelName) {
  auto it = _panels.find(panelName);
  if (it == _panels.end()) return;
  engine::Node* node = GetEngine().world.Get(it->second);
  BasePanel* panel = node != nullptr ? node->GetComponent<BasePanel>() : nullptr;
  // The panel overload also clears the layer list. Without a BasePanel, only the name entry and a
  // node that still exists are removed.
  if (panel != nullptr) {
    DestroyPanel(panel);
  } else {
    _panels.erase(it);
    if (node != nullptr) GetEngine().world.Destroy(node);
  }
}

void PanelRegistry::Forget(const std::string& panelName) {
  if (auto it = _panels.find(panelName); it != _panels.end()) _panels.erase(it);
}

void PanelRegistry::DestroyPanel(BasePanel* panel) {
  engine::World& world = GetEngine().world;
  engine::Node& node = panel->GetNode();
  const std::string name = node.Name();
  Forget(name);
  // The search compares names through live handles, passes over nodes that are gone and stops at
  // the first match.
  for (auto& [layer, list] : _layerPanels) {
    auto same = std::find_if(list.begin(), list.end(), [&](engine::NodeHandle h) {
      const engine::Node* n = world.Get(h);
      return n != nullptr && n->Name() == name;
    });
    if (same != list.end()) {
      list.erase(same);
      break;
    }
  }
  // The engine frees textures by use, so destroying the node is all there is to release.
  world.Destroy(&node);
}

// Only the name entry is removed; the node itself is not destroyed here.
void PanelRegistry::DestroyChildPanel(BasePanel* panel) { Forget(panel->GetNode().Name()); }

engine::Node* PanelRegistry::LoadResource(std::string_view resourcePath, const std::string& name,
                                          engine::Node* parent) {
  engine::Engine& engine = GetEngine();
  // The path begins right after "Prefabs/", unlike a panel name: "UI/CommonToastView" gives
  // "Prefabs/UI/CommonToastView". The node gets its name but no entry in _panels.
  engine::Node* node = engine.resources.Instantiate(engine, "Prefabs/" + std::string(resourcePath), parent);
  if (node != nullptr) node->SetName(name);
  return node;
}

bool PanelRegistry::IsOpenPanel(std::string_view panelName) const {
  auto it = _panels.find(panelName);
  // An entry alone is not enough, since its node may have been destroyed elsewhere. The active
  // flag is not looked at, so a hidden dialog that is still alive counts as open.
  return it != _panels.end() && GetEngine().world.IsAlive(it->second);
}

bool PanelRegistry::IsOpenAnyPanel() const {
  const engine::World& world = GetEngine().world;
  return std::any_of(_panels.begin(), _panels.end(), [&](const auto& entry) { return world.IsAlive(entry.second); });
}

}  // namespace game
