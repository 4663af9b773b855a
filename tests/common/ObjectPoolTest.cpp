/*
 * Checks that the pool hands recycled nodes out again and builds new ones only when none is idle.
 * A counter in the prefab factory tells the two apart.
 */
#include <gtest/gtest.h>

#include "common/ObjectPool.h"
#include "support/TestEngine.h"

namespace {

using game::ObjectPool;

// Only ComboText raises the counter. Its factory captures this, so the fixture must not be copied
// or moved.
struct PoolFixture {
  PoolFixture() {
    t->resources.RegisterPrefab("Prefabs/ComboText", [this](engine::Engine& e, engine::Node* parent) {
      ++made;
      return e.world.CreateNode("ComboText", parent);
    });
    t->resources.RegisterPrefab("Prefabs/Effects/Star", [](engine::Engine& e, engine::Node* parent) {
      return e.world.CreateNode("Star", parent);
    });
  }
  testing_support::TestEngine t;
  int made = 0;
};

TEST(ObjectPoolTest, RecycledObjectsAreReused) {
  PoolFixture f;
  ObjectPool* pool = ObjectPool::GetInstance();
  engine::Node* a = pool->GetObject("ComboText");
  engine::Node* b = pool->GetObject("ComboText");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(f.made, 2);

  engine::Node* parent = f.t->world.CreateNode("PoolParent");
  pool->SetPoolParent(parent);
  pool->RecycleObject(a);
  pool->RecycleObject(nullptr);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(a->Parent(), parent);
  engine::Node* again = pool->GetObject("ComboText");
  EXPECT_EQ(again, a);
  EXPECT_TRUE(again->ActiveSelf());
  EXPECT_EQ(f.made, 2);

  // The second argument is a folder below Prefabs, so this resolves to Prefabs/Effects/Star.
  EXPECT_NE(pool->GetObject("Star", "Effects"), nullptr);
  EXPECT_EQ(pool->GetObject("Missing"), nullptr);
  EXPECT_TRUE(f.t->log.Contains("no template 'Prefabs/Missing'"));
}

TEST(ObjectPoolTest, DestroyedIdleObjectsAndClearedPoolsAreNotHandedOut) {
  PoolFixture f;
  ObjectPool* pool = ObjectPool::GetInstance();
  engine::Node* parent = f.t->world.CreateNode("PoolParent");
  pool->SetPoolParent(parent);
  pool->RecycleObject(pool->GetObject("ComboText"));
  // The idle node is a child of the parent and dies with it. The frame lets the destruction finish
  // before the pool is asked again.
  f.t->world.Destroy(parent);
  f.t.Frames(1);
  engine::Node* fresh = pool->GetObject("ComboText");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(f.made, 2);

  pool->RecycleObject(fresh);
  EXPECT_EQ(fresh->Parent(), &pool->GetNode()) << "without a live pool parent the pool keeps its own objects";
  pool->ClearPool();
  EXPECT_EQ(pool->IdleCount("ComboText"), 0u);
  f.t.Frames(1);
  EXPECT_NE(pool->GetObject("ComboText"), nullptr);
  // Clearing forgot the idle node, so this request had to build the third.
  EXPECT_EQ(f.made, 3);
}

}  // namespace
