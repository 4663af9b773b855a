#pragma once
// A max-heap (as std::priority_queue with operator<) whose sifting is written out here, step for
// step as GCC's standard library does it, so that equal entries come out in the same order with
// every standard library: the browser build's libc++ takes ties differently, and the shipped
// levels were proved with this order.
#include <cstddef>
#include <utility>
#include <vector>

namespace game {

template <class T>
class PortableHeap {
 public:
  bool empty() const { return _items.empty(); }
  size_t size() const { return _items.size(); }
  const T& top() const { return _items.front(); }

  void push(T value) {
    _items.push_back(value);
    SiftUp(_items.size() - 1, 0, std::move(value));
  }

  void pop() {
    const size_t last = _items.size() - 1;
    if (last > 0) {
      T value = std::move(_items[last]);
      _items[last] = std::move(_items[0]);
      SiftDown(0, last, std::move(value));
    }
    _items.pop_back();
  }

 private:
  // Moves the hole at `hole` up towards `top` while its parent is smaller, then fills it.
  void SiftUp(size_t hole, size_t top, T value) {
    size_t parent = hole == 0 ? 0 : (hole - 1) / 2;
    while (hole > top && _items[parent] < value) {
      _items[hole] = std::move(_items[parent]);
      hole = parent;
      parent = hole == 0 ? 0 : (hole - 1) / 2;
    }
    _items[hole] = std::move(value);
  }

  // Walks the hole at `hole` down to a leaf of the first `length` items along the larger child
  // (the left one when the right is not larger), then places `value` from there upwards.
  void SiftDown(size_t hole, size_t length, T value) {
    const size_t top = hole;
    size_t child = hole;
    while (length >= 2 && child < (length - 1) / 2) {
      child = 2 * (child + 1);
      if (_items[child] < _items[child - 1]) --child;
      _items[hole] = std::move(_items[child]);
      hole = child;
    }
    if ((length & 1) == 0 && child == (length - 2) / 2) {
      child = 2 * (child + 1);
      _items[hole] = std::move(_items[child - 1]);
      hole = child - 1;
    }
    SiftUp(hole, top, std::move(value));
  }

  std::vector<T> _items;
};

}  // namespace game
