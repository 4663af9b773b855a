/*
 * Lays out booster tiles in a centred row and reads the player's choice back from them. Init gives
 * the type at each index the tile at the same index, and the other methods rely on that pairing.
 */
#include "dialogs/BoosterItemBar.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace game {

void BoosterItemBar::Init(const std::vector<BoosterType>& boosterTypeList, int currentLevel,
                          BoosterItem::TypeCallback clickAdd, BoosterItem::TypeCallback clickSelect) {
  _boosterTypes = boosterTypeList;
  engine::Engine& engine = GetEngine();
  // Centres the row on the bar: three boosters give left = -200 and tiles at -200, 0 and 200.
  const float left = -SPACING * static_cast<float>(_boosterTypes.size() - 1) / 2;
  for (size_t i = 0; i < _boosterTypes.size(); ++i) {
    // Tiles from an earlier Init are used again; only the shortfall is instantiated.
    if (i >= _items.size()) {
      engine::Node* node = engine.resources.Instantiate(engine, BoosterItem::PREFAB, &GetNode());
      auto* item = node != nullptr ? node->GetComponent<BoosterItem>() : nullptr;
      if (item == nullptr) {
        engine::LogError("BoosterItemBar: no template {}", BoosterItem::PREFAB);
        return;
      }
      _items.push_back(item);
    }
    BoosterItem* item = _items[i];
    item->GetNode().SetActive(true);
    item->GetNode().SetLocalPosition({left + SPACING * static_cast<float>(i), 0, 0});
    item->SetAddCallback(clickAdd);
    item->SetSelectCallback(clickSelect);
    item->Init(_boosterTypes[i], currentLevel);
  }
  // Tiles beyond a shorter list are hidden and kept for a later, longer one.
  for (size_t i = _boosterTypes.size(); i < _items.size(); ++i) _items[i]->GetNode().SetActive(false);
}

void BoosterItemBar::UpdateInfo(int currentLevel) {
  // Both bounds matter: surplus tiles may remain after a shorter list, and Init may stop before
  // every type has one.
  for (size_t i = 0; i < _boosterTypes.size() && i < _items.size(); ++i) {
    _items[i]->UpdateCurrentLevel(currentLevel);
    _items[i]->SetSelected(false);
  }
}

std::vector<BoosterType> BoosterItemBar::GetSelectedBoosterTypes() const {
  std::vector<BoosterType> selected;
  for (size_t i = 0; i < _boosterTypes.size() && i < _items.size(); ++i)
    if (_items[i]->IsSelected()) selected.push_back(_boosterTypes[i]);
  return selected;
}

}  // namespace game
