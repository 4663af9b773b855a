/*
 * Turns a list of losses into a row of items, or into a fixed "-1" heart when a life is all that
 * is lost. ShowWithOneLifeRule filters the list, decides between the two and leaves the row to
 * Show. Show grows a pool of item nodes, held by handle, and places as many as the list needs.
 */
#include "dialogs/FailLoseItemBar.h"

#include "dialogs/FailLoseItem.h"
#include "engine/Engine.h"
#include "ui/Theme.h"
#include "ui/ThemeWidgets.h"

namespace game {

FailLoseItemBar* FailLoseItemBar::Create(engine::Node* parent, float y) {
  engine::Node* node = ThemeWidgets::MakeNode(parent, "FailLoseItemBar", {0, y});
  engine::Node* oneLife = ThemeWidgets::MakeNode(node, "LoseOneLife");
  ThemeWidgets::MakeIcon(oneLife, "Heart", "FailLoseItemBar/Textures/Life", {0, 20}, {110, 110});
  ThemeWidgets::MakeOutlinedText(oneLife, "Amount", "-1", {0, 18}, {100, 60}, Theme::BODY_SIZE);
  ThemeWidgets::MakeText(oneLife, "Text", "Game/LoseItems/OneLife", {0, -62}, {500, 48}, Theme::BODY_SIZE);
  oneLife->SetActive(false);
  return node->AddComponent<FailLoseItemBar>();
}

void FailLoseItemBar::ShowWithOneLifeRule(const std::vector<FailLoseItemInfo>& all) {
  // Nothing lost of a kind is nothing to list: no "-0" stars beside the life.
  std::vector<FailLoseItemInfo> infos;
  for (const FailLoseItemInfo& info : all)
    if (info.amount > 0) infos.push_back(info);
  // Judged on the filtered list: one life and 0 stars leave a single entry and get the fixed
  // content, one life and 3 stars are listed as two items.
  const bool oneLife = infos.size() == 1 && infos.front().itemType == FailLoseItemType::Life;
  Show(oneLife ? std::vector<FailLoseItemInfo>{} : infos);
  // Has to follow Show, which switches the fixed content off on every call.
  if (engine::Node* content = GetNode().Find("LoseOneLife")) content->SetActive(oneLife);
}

bool FailLoseItemBar::ShowsOneLifeContent() const {
  const engine::Node* content = GetNode().Find("LoseOneLife");
  return content != nullptr && content->ActiveSelf();
}

void FailLoseItemBar::Show(const std::vector<FailLoseItemInfo>& infos) {
  engine::Engine& engine = GetEngine();
  if (engine::Node* content = GetNode().Find("LoseOneLife")) content->SetActive(false);
  while (_items.size() < infos.size()) {
    engine::Node* node = engine.resources.Instantiate(engine, FailLoseItem::PREFAB, &GetNode());
    if (node == nullptr) return;
    _items.push_back(node->Handle());
  }
  const float step = FailLoseItem::WIDTH + Theme::SPACING;
  // Half the row's span left of the centre: three items stand at -step, 0 and step, a single one
  // at 0.
  const float left = -step * (static_cast<float>(infos.size()) - 1) / 2;
  for (size_t i = 0; i < _items.size(); ++i) {
    engine::Node* node = engine.world.Get(_items[i]);
    if (node == nullptr) continue;
    if (i < infos.size()) {
      node->SetLocalPosition({left + step * static_cast<float>(i), 0, 0});
      node->GetComponent<FailLoseItem>()->Show(infos[i]);
    } else {
      node->SetActive(false);
    }
  }
}

std::vector<FailLoseItem*> FailLoseItemBar::ShownItems() const {
  std::vector<FailLoseItem*> shown;
  // The pool's order is also the order of the positions, so no sorting is needed.
  for (engine::NodeHandle handle : _items)
    if (engine::Node* node = GetEngine().world.Get(handle); node != nullptr && node->ActiveSelf())
      shown.push_back(node->GetComponent<FailLoseItem>());
  return shown;
}

}  // namespace game
