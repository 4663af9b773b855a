// Misuse of the scene tree that is a bug in the caller: each aborts with the broken rule in debug
// builds instead of going on silently with a broken tree.
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Runs its hooks at the moments a misuse needs.
class Hooks : public Behaviour {
 public:
  std::function<void()> onUpdate, onDestroy;
  std::function<Routine()> routine;
  void Start() override {
    if (routine) StartRoutine(routine());
  }
  void Update(float) override {
    if (onUpdate) onUpdate();
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy();
  }
};

// Destroys another node from its destructor, when the flush releases its own node.
class DestroysOnRelease : public Component {
 public:
  DestroysOnRelease(World& world, NodeHandle other) : _world(world), _other(other) {}
  ~DestroysOnRelease() override { _world.Destroy(_other); }

 private:
  World& _world;
  NodeHandle _other;
};

// A node whose behaviour runs `hooks` set by `fill`.
Hooks* Hooked(testing_support::TestEngine& t, const std::function<void(Hooks&)>& fill) {
  auto* hooks = t->world.CreateNode("hooked")->AddComponent<Hooks>();
  if (fill) fill(*hooks);
  return hooks;
}

// Arms the hooked node's OnDestroy (only in the dying process: the engine of the test itself
// tears down cleanly), destroys the node and runs the frame that flushes it.
std::function<void()> FlushOf(testing_support::TestEngine& t, Hooks* hooks, std::function<void()> onDestroy) {
  return [&t, hooks, onDestroy] {
    hooks->onDestroy = onDestroy;
    t->world.Destroy(&hooks->GetNode());
    t.Frames(1);
  };
}

#ifndef NDEBUG
struct Misuse {
  const char* name;
  // Sets up the tree and returns the misuse; the returned call is the one that must abort.
  std::function<std::function<void()>(testing_support::TestEngine&)> arrange;
  const char* message;
  friend void PrintTo(const Misuse& m, std::ostream* os) { *os << m.name; }
};

class MisuseDeathTest : public ::testing::TestWithParam<Misuse> {};

TEST_P(MisuseDeathTest, AbortsWithTheBrokenRule) {
  testing_support::TestEngine t;
  const std::function<void()> misuse = GetParam().arrange(t);
  EXPECT_DEATH(misuse(), GetParam().message);
}

const Misuse kMisuses[] = {
    {"StaleHandleUsedAsLive",
     [](testing_support::TestEngine& t) -> std::function<void()> {
       Node* node = t->world.CreateNode("gone");
       const NodeHandle handle = node->Handle();
       t->world.Destroy(node);
       t.Frames(1);
       t->world.CreateNode("takes the slot");
       return [&t, handle] { t->world.Live(handle); };
     },
     "stale or empty node handle used as live"},
    {"EmptyHandleUsedAsLive",
     [](testing_support::TestEngine& t) -> std::function<void()> { return [&t] { t->world.Live(NodeHandle{}); }; },
     "stale or empty node handle used as live"},
    {"ParentedUnderItself",
     [](testing_support::TestEngine& t) -> std::function<void()> {
       Node* a = t->world.CreateNode("a");
       return [a] { a->SetParent(a); };
     },
     "node parented under itself or its own descendant"},
    {"ParentedUnderItsGrandchild",
     [](testing_support::TestEngine& t) -> std::function<void()> {
       Node* a = t->world.CreateNode("a");
       Node* grandchild = t->world.CreateNode("c", t->world.CreateNode("b", a));
       return [a, grandchild] { a->SetParent(grandchild); };
     },
     "node parented under itself or its own descendant"},
    {"NodeCreatedDuringTheFlush",
     [](testing_support::TestEngine& t) {
       return FlushOf(t, Hooked(t, {}), [&t] { t->world.CreateNode("late"); });
     },
     "node created during the destruction flush"},
    {"ComponentAddedDuringTheFlush",
     [](testing_support::TestEngine& t) {
       Node* survivor = t->world.CreateNode("survivor");
       return FlushOf(t, Hooked(t, {}), [survivor] { survivor->AddComponent<Hooks>(); });
     },
     "component added during the destruction flush"},
    {"NodeDestroyedWhileTheFlushReleases",
     [](testing_support::TestEngine& t) -> std::function<void()> {
       Node* survivor = t->world.CreateNode("survivor");
       Node* dying = t->world.CreateNode("dying");
       return [&t, dying, survivor] {
         dying->AddComponent<DestroysOnRelease>(t->world, survivor->Handle());
         t->world.Destroy(dying);
         t.Frames(1);
       };
     },
     "node destroyed while the destruction flush releases the dead"},
    {"FlushRunInTheUpdatePass",
     [](testing_support::TestEngine& t) -> std::function<void()> {
       Hooked(t, [&t](Hooks& h) { h.onUpdate = [&t] { t->world.DestroyNonPersistent(); }; });
       return [&t] { t.Frames(2); };
     },
     "destruction flush run inside a frame pass or another flush"},
    {"FlushRunInTheRoutinePass",
     [](testing_support::TestEngine& t) -> std::function<void()> {
       Hooked(t, [&t](Hooks& h) {
         h.routine = [&t]() -> Routine {
           co_await NextFrame{};
           t->world.DestroyNonPersistent();
         };
       });
       return [&t] { t.Frames(3); };
     },
     "destruction flush run inside a frame pass or another flush"},
    {"FlushRunInTheFlush",
     [](testing_support::TestEngine& t) {
       t->world.CreateNode("other");
       return FlushOf(t, Hooked(t, {}), [&t] { t->world.DestroyNonPersistent(); });
     },
     "destruction flush run inside a frame pass or another flush"},
};

INSTANTIATE_TEST_SUITE_P(Checked, MisuseDeathTest, ::testing::ValuesIn(kMisuses),
                         [](const auto& info) { return std::string(info.param.name); });
#endif

// What stays allowed beside them: marking more nodes from OnDestroy, and a handle lookup that may
// miss.
TEST(MisuseTest, OnDestroyMayDestroyMoreAndGetMayMiss) {
  testing_support::TestEngine t;
  Node* other = t->world.CreateNode("other");
  const NodeHandle otherHandle = other->Handle();
  FlushOf(t, Hooked(t, {}), [&t, other] { t->world.Destroy(other); })();
  EXPECT_EQ(t->world.Get(otherHandle), nullptr);
  EXPECT_EQ(t->world.NodeCount(), 0u);
}

}  // namespace
