/*
 * Checks that a simulation depends on nothing but its seed, and that the random generator keeps
 * its ranges and uses the whole seed. Coroutines, tweens, and node creation and destruction all
 * draw from or react to the one engine generator, so a change in their order shifts every later
 * draw. After a fixed number of equal frames the scene and generator are reduced to one hash,
 * which is compared between runs.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>

#include "support/TestEngine.h"

using namespace engine;

namespace {

// Random wanderers: every few frames each picks a random target and tweens there; some spawn and
// destroy children. The final state hash must not depend on anything but the seed.
class Wanderer : public Behaviour {
 public:
  void Start() override { StartRoutine(Walk()); }
  Routine Walk() {
    Engine& e = GetEngine();
    for (;;) {
      // The wait is at least 0.05 seconds, so the endless loop hands control back on each pass.
      // Reordering the draws in this body changes what every wanderer gets, as they share the
      // generator.
      co_await Wait(e.random.Range(0.05f, 0.3f));
      const Vec3 to{e.random.Range(-5.f, 5.f), e.random.Range(-5.f, 5.f), 0};
      e.tweens.Move(&GetNode(), to, e.random.Range(0.1f, 0.5f))
          ->SetEase(static_cast<Ease>(e.random.Range(0, kEaseCount)));
      if (e.random.Range(0, 4) == 0) {
        Node* spark = e.world.CreateNode("spark", &GetNode());
        // The callback holds a handle rather than the node pointer, which would dangle if the
        // spark were gone before its tween completed.
        e.tweens.Scale(spark, 0, 0.2)->OnComplete([&e, h = spark->Handle()] { e.world.Destroy(h); });
      }
    }
  }
};

// Folds bytes in one at a time by xor and multiplication, so order matters: the same nodes in a
// different sequence give a different hash.
uint64_t HashState(Engine& e) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&](const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  };
  std::function<void(Node*)> visit = [&](Node* n) {
    const Vec3 p = n->Position();
    const Vec3 s = n->LocalScale();
    // Hashes the raw float bytes, with no tolerance: a difference in the last bit counts, and so
    // does 0 against -0.
    mix(&p, sizeof p);
    mix(&s, sizeof s);
    mix(n->Name().data(), n->Name().size());
    for (Node* c : n->Children()) visit(c);
  };
  for (Node* r : e.world.Roots()) visit(r);
  // Catches runs whose scenes match but whose generators stand at different points. It also
  // advances the generator, so hashing the same engine twice gives different results.
  const uint32_t next = e.random.Next();
  mix(&next, sizeof next);
  return h;
}

uint64_t RunWanderers(uint64_t seed) {
  testing_support::TestEngine t(seed);
  for (int i = 0; i < 30; ++i) t->world.CreateNode("w" + std::to_string(i))->AddComponent<Wanderer>();
  // 600 frames of 1/60 second make 10 simulated seconds; the fixed step keeps real time out of the
  // result.
  t.Frames(600, 1.0 / 60);
  return HashState(*t);
}

TEST(DeterminismTest, SameSeedSameFinalStateOtherSeedOtherState) {
  const uint64_t a = RunWanderers(11);
  EXPECT_EQ(a, RunWanderers(11));
  EXPECT_NE(a, RunWanderers(12));
}

TEST(RandomTest, RangesStayInBoundsAndShuffleIsAPermutation) {
  Random r(3);
  for (int i = 0; i < 1000; ++i) {
    const int v = r.Range(-2, 3);
    EXPECT_GE(v, -2);
    // The integer upper bound is excluded, while the float check allows it. An empty range such as
    // 4 to 4 returns its lower bound.
    EXPECT_LT(v, 3);
    const float f = r.Range(0.5f, 1.5f);
    EXPECT_GE(f, 0.5f);
    EXPECT_LE(f, 1.5f);
  }
  EXPECT_EQ(r.Range(4, 4), 4);
  std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
  r.Shuffle(items);
  std::vector<int> sorted = items;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// Every bit of a 64-bit seed counts; a seed that fits in 32 bits draws as it always did.
TEST(RandomTest, SeedsDifferingOnlyInTheHighBitsDrawDifferently) {
  // All three seeds have 5 in their low 32 bits, so a generator that cut the seed to 32 bits would
  // draw the same numbers for each.
  Random low(5), high(5 + (uint64_t{1} << 32)), other(5 + (uint64_t{7} << 40));
  std::mt19937 plain(5);
  const uint32_t first = low.Next();
  EXPECT_EQ(first, static_cast<uint32_t>(plain()));
  EXPECT_NE(first, high.Next());
  EXPECT_NE(high.Next(), other.Next());
  EXPECT_EQ(high.GetSeed(), 5 + (uint64_t{1} << 32));
}

}  // namespace
