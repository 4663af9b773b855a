#pragma once
// The answer of one search of the scene tree (the cameras, the canvases, the colliders), kept
// until the tree's shape changes (World::ShapeRevision), so a frame does not walk the tree again
// for every question.
#include <cstdint>
#include <vector>

namespace engine {

template <class T>
class TreeCache {
 public:
  // search(out) fills the list; it runs again only after the shape changed.
  template <class World, class Search>
  const std::vector<T*>& Get(const World& world, Search&& search) {
    if (_revision != world.ShapeRevision()) {
      _items.clear();
      search(_items);
      _revision = world.ShapeRevision();
    }
    return _items;
  }

 private:
  uint64_t _revision = 0;  // the world starts at revision 1
  std::vector<T*> _items;
};

}  // namespace engine
