/*
 * Lists the open dialogs and the buttons below them and below the marked screens, addresses each
 * button as "owner/button", and presses one by that path. The lists are gathered from the scene
 * again on each call, so nothing is cached between calls. A button counts as pressable only when a
 * hit test at its centre leads back to it, and a press is sent through the pointer input at that
 * same point.
 */
#include "flow/OpenPanels.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "flow/BasePanel.h"
#include "flow/ScreenButtons.h"

namespace game {
namespace {

// The nearest pressable element at or above the node, as the interface routes a press.
engine::UIElement* PressableAt(engine::Node* node) {
  // A hit on a picture or label inside a button climbs from there to the button itself.
  for (; node != nullptr; node = node->Parent())
    for (auto& component : node->Components())
      if (auto* element = dynamic_cast<engine::UIElement*>(component.get());
          element != nullptr && element->IsEnabled() && element->IsPressable())
        return element;
  return nullptr;
}

struct NamedButton {
  std::string path;
  engine::Button* button;
};

// The path holds the owner and the button's own node name but none of the nodes between, so two
// buttons of one name below the same owner share a path.
void AddButtonsOf(const engine::Node& root, const std::string& owner, std::vector<NamedButton>& out) {
  std::vector<engine::Button*> buttons;
  root.GetComponentsInChildren(buttons);
  for (engine::Button* button : buttons) out.push_back({owner + "/" + button->GetNode().Name(), button});
}

// Every button of the open dialogs, then every button of the shown screens.
std::vector<NamedButton> AllButtons(engine::Engine& engine) {
  std::vector<NamedButton> all;
  for (BasePanel* panel : OpenPanels::List(engine)) AddButtonsOf(panel->GetNode(), panel->PanelName(), all);
  std::vector<ScreenButtons*> screens;
  for (engine::Node* root : engine.world.Roots())
    if (!root->IsDestroyed()) root->GetComponentsInChildren(screens);
  for (const ScreenButtons* screen : screens)
    if (!screen->GetNode().IsDestroyed()) AddButtonsOf(screen->GetNode(), screen->Name(), all);
  return all;
}

bool ScreenCentre(const engine::Button& button, engine::Vec2& out) {
  const engine::Canvas* canvas = engine::Canvas::Of(button.GetNode());
  if (canvas == nullptr) return false;
  // The node's local origin, taken through the canvas transform, stands for the centre; without a
  // canvas the function fails and leaves the output untouched.
  out = canvas->NodeToScreen(button.GetNode()).Apply({0, 0});
  return true;
}

}  // namespace

std::vector<BasePanel*> OpenPanels::List(engine::Engine& engine) {
  std::vector<BasePanel*> panels;
  for (engine::Node* root : engine.world.Roots())
    if (!root->IsDestroyed()) root->GetComponentsInChildren(panels);
  std::erase_if(panels, [](BasePanel* p) { return !p->IsOpen() || p->GetNode().IsDestroyed(); });
  // Panels with equal OpenOrder keep the order in which the scene walk found them, so the result
  // is the same on each run over the same scene.
  std::stable_sort(panels.begin(), panels.end(),
                   [](const BasePanel* a, const BasePanel* b) { return a->OpenOrder() < b->OpenOrder(); });
  return panels;
}

std::vector<std::string> OpenPanels::Names(engine::Engine& engine) {
  std::vector<std::string> names;
  for (BasePanel* panel : List(engine)) names.push_back(panel->PanelName());
  return names;
}

bool OpenPanels::CanPress(engine::Engine& engine, const engine::Button& button) {
  if (!button.IsEnabled() || !button.interactable || !button.GetNode().ActiveInHierarchy()) return false;
  engine::Vec2 centre;
  if (!ScreenCentre(button, centre)) return false;
  const engine::UISystem::Hit hit = engine::UISystem::HitTest(engine, centre);
  // Compared by identity: when something in front takes the hit, the climb ends at another element
  // or at none, and the covered button is refused.
  return hit.element != nullptr && hit.state.interactable && PressableAt(&hit.element->GetNode()) == &button;
}

std::vector<std::string> OpenPanels::PressableButtons(engine::Engine& engine) {
  std::vector<std::string> paths;
  for (const NamedButton& named : AllButtons(engine))
    if (CanPress(engine, *named.button)) paths.push_back(named.path);
  return paths;
}

engine::Button* OpenPanels::FindButton(engine::Engine& engine, std::string_view path) {
  // A path may name a hidden button before a pressable one of the same path (a dialog behind another).
  engine::Button* found = nullptr;
  for (const NamedButton& named : AllButtons(engine)) {
    if (named.path != path) continue;
    if (CanPress(engine, *named.button)) return named.button;
    // The first match is kept as a fallback, so a caller gets a button that exists but can't be
    // pressed now; null means that no button has the path.
    if (found == nullptr) found = named.button;
  }
  return found;
}

bool OpenPanels::Press(engine::Engine& engine, std::string_view path) {
  engine::Button* button = FindButton(engine, path);
  engine::Vec2 centre;
  // FindButton may return an unpressable button, hence the second check. ScreenCentre comes last
  // and fills the point that the pointer events below use.
  if (button == nullptr || !CanPress(engine, *button) || !ScreenCentre(*button, centre)) {
    engine::LogWarn("OpenPanels: no pressable button '{}'", path);
    return false;
  }
  // Down and up follow at one point within the same call, so the press can't turn into a drag.
  engine.input.PointerDown(centre);
  engine.input.PointerUp(centre);
  return true;
}

}  // namespace game
