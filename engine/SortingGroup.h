#pragma once
// Draws the subtree of its node as one unit: the unit takes its place among its siblings by
// sortingOrder, and inside it the renderers sort among themselves only.
#include "engine/Component.h"

namespace engine {

class SortingGroup : public Component {
 public:
  explicit SortingGroup(int order = 0) : sortingOrder(order) {}
  int sortingOrder = 0;
};

}  // namespace engine
