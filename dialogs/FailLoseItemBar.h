#pragma once
// The loss list of the fail dialogs: one item per entry, side by side and centred; items are
// reused across shows and surplus ones hidden.
#include <vector>

#include "dialogs/FailLoseItemType.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Node;
}

namespace game {

class FailLoseItem;

class FailLoseItemBar : public engine::Behaviour {
 public:
  static FailLoseItemBar* Create(engine::Node* parent, float y);

  void Show(const std::vector<FailLoseItemInfo>& infos);
  // As Show, except that a list of exactly one life shows the fixed lose-one-life content.
  void ShowWithOneLifeRule(const std::vector<FailLoseItemInfo>& infos);
  bool ShowsOneLifeContent() const;
  // The items showing now, left to right.
  std::vector<FailLoseItem*> ShownItems() const;

 private:
  std::vector<engine::NodeHandle> _items;
};

}  // namespace game
