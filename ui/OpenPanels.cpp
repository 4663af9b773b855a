/*
 * Finds dialogs and buttons by walking the world's root nodes afresh on each call, so no result is
 * kept between calls. List feeds Names and, after the shown screens, ButtonGroups, which
 * FindButton and PressableButtons both search. Press chains the steps: find the button, scroll it
 * into view, check by hit test that a tap at its centre would reach it, then send a pointer down
 * and up to that point.
 */
#include "ui/OpenPanels.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ScrollList.h"
#include "ui/BasePanel.h"
#include "ui/ScreenButtons.h"

namespace game {
namespace {

// The nearest pressable element at or above the node, as the interface routes a press.
engine::UIElement* PressableAt(engine::Node* node) {
  // The hit element may be a picture or label inside a button, such as the Plus icon under AddBtn,
  // so the search climbs from there to the button.
  for (; node != nullptr; node = node->Parent())
    for (auto& component : node->Components())
      if (auto* element = dynamic_cast<engine::UIElement*>(component.get());
          element != nullptr && element->IsEnabled() && element->IsPressable())
        return element;
  return nullptr;
}

std::vector<engine::Button*> ButtonsOf(const engine::Node& node) {
  std::vector<engine::Button*> buttons;
  node.GetComponentsInChildren(buttons);
  return buttons;
}

// Every group of buttons a press can name: the shown screens, then the open dialogs in opening
// order.
struct ButtonGroup {
  std::string name;
  const engine::Node* node;
};
std::vector<ButtonGroup> ButtonGroups(engine::Engine& engine) {
  std::vector<ButtonGroup> groups;
  for (engine::Node* root : engine.world.Roots()) {
    // Only the root's own active flag is tested here; whether a button is really shown is left to
    // CanPress.
    if (root->IsDestroyed() || !root->ActiveSelf()) continue;
    std::vector<ScreenButtons*> screens;
    root->GetComponentsInChildren(screens);
    for (ScreenButtons* screen : screens)
      if (!screen->GetNode().IsDestroyed()) groups.push_back({screen->ScreenName(), &screen->GetNode()});
  }
  // FindButton takes the first match, so a screen wins over a dialog with the same name and
  // button.
  for (BasePanel* panel : OpenPanels::List(engine)) groups.push_back({panel->PanelName(), &panel->GetNode()});
  return groups;
}

// The centre is the node's local origin carried through its canvas transform. Without a canvas
// there is no screen point, and out stays unwritten.
bool ScreenCentre(const engine::Button& button, engine::Vec2& out) {
  const engine::Canvas* canvas = engine::Canvas::Of(button.GetNode());
  if (canvas == nullptr) return false;
  out = canvas->NodeToScreen(button.GetNode()).Apply({0, 0});
  return true;
}

// A button in a scrolling list is brought to the middle of the view first, as a player's drag
// would, so a press reaches every row of the list.
void ScrollIntoView(const engine::Button& button) {
  // The sum stops below the content node, so its own scroll position does not count. A button at y
  // = 20 in a row at y = -500 gives -480; in a list 400 high the offset becomes 480 - 200 = 280.
  float y = 0;  // the button's height in the list's content
  for (const engine::Node* node = &button.GetNode(); node != nullptr; node = node->Parent()) {
    const engine::Node* parent = node->Parent();
    auto* list = parent != nullptr ? parent->GetComponent<engine::ScrollList>() : nullptr;
    if (list != nullptr && list->content == node->Handle()) {
      list->SetScrollOffset(-y - list->size.y / 2);
      return;
    }
    y += node->LocalPosition().y;
  }
}

}  // namespace

std::vector<BasePanel*> OpenPanels::List(engine::Engine& engine) {
  std::vector<BasePanel*> panels;
  for (engine::Node* root : engine.world.Roots())
    if (!root->IsDestroyed()) root->GetComponentsInChildren(panels);
  // A node can be marked destroyed while the walk still reaches it, so being open is not enough to
  // stay in the list.
  std::erase_if(panels, [](BasePanel* p) { return !p->IsOpen() || p->GetNode().IsDestroyed(); });
  // The stable sort keeps panels with equal open order in the order the walk met them.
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
  // The hit has to lead back to this very button. If a dialog covers the centre, the climb ends at
  // another element or at none, and the answer is false.
  return hit.element != nullptr && hit.state.interactable && PressableAt(&hit.element->GetNode()) == &button;
}

std::vector<std::string> OpenPanels::PressableButtons(engine::Engine& engine) {
  std::vector<std::string> paths;
  for (const ButtonGroup& group : ButtonGroups(engine))
    for (engine::Button* button : ButtonsOf(*group.node))
      if (CanPress(engine, *button)) paths.push_back(group.name + "/" + button->GetNode().Name());
  return paths;
}

engine::Button* OpenPanels::FindButton(engine::Engine& engine, std::string_view path) {
  // The last slash splits the path, so a group name may contain slashes but a button name may not:
  // "A/B/Ok" means button Ok in group A/B.
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return nullptr;
  const std::string_view groupName = path.substr(0, slash), buttonName = path.substr(slash + 1);
  for (const ButtonGroup& group : ButtonGroups(engine)) {
    if (group.name != groupName) continue;
    for (engine::Button* button : ButtonsOf(*group.node))
      if (button->GetNode().Name() == buttonName) return button;
  }
  return nullptr;
}

bool OpenPanels::Press(engine::Engine& engine, std::string_view path) {
  engine::Button* button = FindButton(engine, path);
  // Scrolling has to come before CanPress and ScreenCentre, since both use the button's present
  // position and a row outside the view could not be hit. The list stays scrolled even if the
  // press is then refused.
  if (button != nullptr) ScrollIntoView(*button);
  engine::Vec2 centre;
  if (button == nullptr || !CanPress(engine, *button) || !ScreenCentre(*button, centre)) {
    engine::LogWarn("OpenPanels: no pressable button '{}'", path);
    return false;
  }
  engine.input.PointerDown(centre);
  engine.input.PointerUp(centre);
  return true;
}

}  // namespace game
