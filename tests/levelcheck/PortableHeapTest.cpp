#include "solver/PortableHeap.h"

#include <gtest/gtest.h>

#include <queue>
#include <random>
#include <vector>

namespace {

// Entries that tie on the key but can be told apart by their tag.
struct Entry {
  int key;
  int tag;
  bool operator<(const Entry& other) const { return key < other.key; }
};

// The search's order of equal positions must not depend on the standard library: the heap takes
// ties exactly as GCC's priority_queue does, on every library.
TEST(PortableHeapTest, TakesTiesInTheOrderOfGccsPriorityQueue) {
#if !defined(__GLIBCXX__)
  GTEST_SKIP() << "the reference order is GCC's standard library";
#endif
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    game::PortableHeap<Entry> heap;
    std::priority_queue<Entry> reference;
    int tag = 0;
    for (int step = 0; step < 400; ++step) {
      if (reference.empty() || random() % 3 != 0) {
        const Entry e{static_cast<int>(random() % 6), tag++};
        heap.push(e);
        reference.push(e);
      } else {
        ASSERT_EQ(heap.top().tag, reference.top().tag) << "round " << round << " step " << step;
        heap.pop();
        reference.pop();
      }
      ASSERT_EQ(heap.size(), reference.size());
    }
    for (; !reference.empty(); reference.pop(), heap.pop()) ASSERT_EQ(heap.top().tag, reference.top().tag);
    EXPECT_TRUE(heap.empty());
  }
}

}  // namespace
