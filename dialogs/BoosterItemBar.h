#pragma once
// The row of booster items in the level-start selector: made once for the offered list, then
// only told the level again.
#include <vector>

#include "content/BoosterType.h"
#include "dialogs/BoosterItem.h"
#include "engine/Component.h"

namespace game {

class BoosterItemBar : public engine::Behaviour {
 public:
  static constexpr float SPACING = 200;  // canvas units between item centres

  void Init(const std::vector<BoosterType>& boosterTypeList, int currentLevel, BoosterItem::TypeCallback clickAdd,
            BoosterItem::TypeCallback clickSelect);
  // Applies the level and deselects every item.
  void UpdateInfo(int currentLevel);
  // The chosen boosters in offered order.
  std::vector<BoosterType> GetSelectedBoosterTypes() const;
  const std::vector<BoosterItem*>& Items() const { return _items; }

 private:
  std::vector<BoosterType> _boosterTypes;
  std::vector<BoosterItem*> _items;
};

}  // namespace game
