/*
 * Runs the engine a frame at a time and compares the exact order in which it calls its behaviours.
 * The test behaviours append a line to one shared list on each callback, and a test clears that
 * list between phases so that each comparison covers only the frames just run. Changes to the tree
 * are made either between frames or from inside an update, since the engine treats the two
 * differently. The last tests cover singletons, calls queued for the next frame and scene
 * requests, through their results instead of the list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Global, so that it outlasts the behaviours, which belong to their nodes and may be destroyed in
// the middle of a test.
std::vector<std::string> g_calls;

class Recorder : public Behaviour {
 public:
  explicit Recorder(std::string name) : _name(std::move(name)) {}
  void Awake() override { g_calls.push_back(_name + ".Awake"); }
  void Start() override { g_calls.push_back(_name + ".Start"); }
  void Update(float) override {
    // Logged before the hook runs, so anything the hook causes comes after this entry.
    g_calls.push_back(_name + ".Update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDestroy() override { g_calls.push_back(_name + ".OnDestroy"); }
  std::function<void(Recorder&)> onUpdate;

 private:
  std::string _name;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The list is shared by all tests in the process, so lines left by an earlier one are dropped
  // here.
  void SetUp() override { g_calls.clear(); }
  testing_support::TestEngine _t;
};

// The first frame carries out the load and wakes both nodes but starts neither. The next one
// starts both before it updates either.
TEST_F(LifecycleTest, StartRunsOnceAfterEveryAwakeOfTheScene) {
  _t->scenes.Register("S", [](Engine& e) {
    e.world.CreateNode("a")->AddComponent<Recorder>("a");
    e.world.CreateNode("b")->AddComponent<Recorder>("b");
  });
  _t->scenes.LoadScene("S");
  EXPECT_TRUE(g_calls.empty());  // the request waits for the frame
  _t.Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "b.Awake"}));
  _t.Frames(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "b.Awake", "a.Start", "b.Start", "a.Update", "b.Update",
                                               "a.Update", "b.Update"}));
}

// A node made inside an update wakes at once, while its Start and first Update wait for the next
// frame. There late.Start comes before s.Update, because starts run ahead of the updates.
TEST_F(LifecycleTest, NodeCreatedDuringUpdateFirstUpdatesNextFrame) {
  auto* spawner = _t->world.CreateNode("spawner")->AddComponent<Recorder>("s");
  bool spawned = false;
  spawner->onUpdate = [&](Recorder& self) {
    // The hook runs every frame; without this flag the second frame would create another node.
    if (spawned) return;
    spawned = true;
    self.GetEngine().world.CreateNode("late")->AddComponent<Recorder>("late");
  };
  _t.Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Awake", "s.Start", "s.Update", "late.Awake"}));
  g_calls.clear();
  _t.Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Start", "s.Update", "late.Update"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredAndTakesTheChildren) {
  Node* parent = _t->world.CreateNode("parent");
  parent->AddComponent<Recorder>("p");
  Node* child = _t->world.CreateNode("child", parent);
  child->AddComponent<Recorder>("c");
  // The child's pointer is of no use once the node is dead, while a handle can still be asked
  // whether it lives.
  const NodeHandle childHandle = child->Handle();
  _t.Frames(1);
  g_calls.clear();

  // Created last, so it updates after the parent and the child.
  auto* killer = _t->world.CreateNode("killer")->AddComponent<Recorder>("k");
  killer->onUpdate = [&](Recorder& self) {
    self.GetEngine().world.Destroy(parent);
    // The parent is gone by the next frame, so the hook must not run again and destroy it twice.
    self.onUpdate = nullptr;
  };
  _t.Frames(1);
  // Both still updated in the frame of the request, then died at its end.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"k.Awake", "k.Start", "p.Update", "c.Update", "k.Update", "p.OnDestroy",
                                               "c.OnDestroy"}));
  EXPECT_FALSE(_t->world.IsAlive(childHandle));
  g_calls.clear();
  _t.Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"k.Update"}));
}

TEST_F(LifecycleTest, InactiveNodesDoNotUpdateAndStartWaitsForActivation) {
  Node* n = _t->world.CreateNode("n");
  n->AddComponent<Recorder>("n");
  // Awake has already run when the component was added; hiding the node holds back only Start and
  // Update.
  n->SetActive(false);
  _t.Frames(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"n.Awake"}));
  n->SetActive(true);
  _t.Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"n.Awake", "n.Start", "n.Update"}));
}

// A behaviour with nothing to do each frame: it still starts, whenever its node becomes active.
class Starter : public Behaviour {
 public:
  explicit Starter(std::string name) : _name(std::move(name)) {}
  void Start() override { g_calls.push_back(_name + ".Start"); }

 private:
  std::string _name;
};

// Whether a behaviour starts and updates follows the active tree as showing, hiding and moving
// nodes change it between frames; one that starts late keeps its place in the creation order.
TEST_F(LifecycleTest, UpdatesFollowTheActiveTreeAndKeepCreationOrder) {
  // Lets b start during the first two frames while a and quiet wait under the hidden parent. Once
  // shown they start in creation order, and a updates ahead of b although it started later.
  Node* parent = _t->world.CreateNode("parent");
  parent->SetActive(false);
  Node* a = _t->world.CreateNode("a", parent);
  a->AddComponent<Recorder>("a");
  _t->world.CreateNode("quiet", parent)->AddComponent<Starter>("quiet");
  _t->world.CreateNode("b")->AddComponent<Recorder>("b");
  Node* hidden = _t->world.CreateNode("hidden");
  hidden->SetActive(false);
  _t.Frames(2);
  g_calls.clear();

  struct Step {
    std::function<void()> change;
    std::vector<std::string> calls;
  };
  // The steps build on each other: a stays under `hidden` from the third step until the sixth
  // takes it out. When it becomes active again it only updates, since Start runs once.
  const Step steps[] = {
      {[] {}, {"b.Update"}},
      {[&] { parent->SetActive(true); }, {"a.Start", "quiet.Start", "a.Update", "b.Update"}},
      {[&] { a->SetParent(hidden); }, {"b.Update"}},
      {[&] { hidden->SetActive(true); }, {"a.Update", "b.Update"}},
      {[&] { hidden->SetActive(false); }, {"b.Update"}},
      {[&] { a->SetParent(nullptr); }, {"a.Update", "b.Update"}},
      {[&] { a->GetComponent<Recorder>()->SetEnabled(false); }, {"b.Update"}},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    steps[i].change();
    _t.Frames(1);
    EXPECT_EQ(g_calls, steps[i].calls) << "step " << i;
    g_calls.clear();
  }
}

class Counter : public SceneSingleton<Counter> {
 public:
  int value = 0;
};

// With false the singleton belongs to its scene and goes when another scene loads; Counter, with
// the default, stays.
class SceneCounter : public SceneSingleton<SceneCounter, false> {};

TEST_F(LifecycleTest, SingletonCreatedOnFirstUseSurvivesSceneLoadsAndSecondInstanceRemovesItself) {
  _t->scenes.Register("A", [](Engine& e) { e.world.CreateNode("thing"); });
  _t->scenes.Register("B", [](Engine& e) { e.world.CreateNode("other"); });
  _t->scenes.LoadScene("A");
  _t.Frames(1);
  Counter::Instance()->value = 42;
  EXPECT_EQ(Counter::Instance(), Counter::Instance());

  // The surplus Counter takes its whole node with it, and the value 42 shows that the first one
  // was kept.
  Node* extra = _t->world.CreateNode("extra");
  extra->AddComponent<Counter>();
  _t.Frames(1);
  EXPECT_EQ(_t->world.FindRoot("extra"), nullptr);
  EXPECT_EQ(Counter::Instance()->value, 42);

  SceneCounter* scoped = SceneCounter::Instance();
  ASSERT_NE(scoped, nullptr);
  _t->scenes.LoadScene("B");
  _t.Frames(1);
  EXPECT_EQ(_t->scenes.ActiveScene(), "B");
  EXPECT_EQ(_t->world.FindRoot("thing"), nullptr);
  EXPECT_NE(_t->world.FindRoot("other"), nullptr);
  EXPECT_EQ(Counter::Instance()->value, 42);
  // TryInstance does not create one, unlike Instance, which would hide that the old one is gone.
  EXPECT_EQ(SceneCounter::TryInstance(), nullptr);
}

// A call queued from inside a queued call waits one more frame instead of running in the same one,
// hence 2 and then 3.
TEST_F(LifecycleTest, NextFrameCallsRunInTheFollowingFrame) {
  std::vector<uint64_t> frames;
  _t->CallNextFrame([&] { frames.push_back(_t->time.frameCount); });
  _t.Frames(1);
  _t->CallNextFrame([&] {
    frames.push_back(_t->time.frameCount);
    _t->CallNextFrame([&] { frames.push_back(_t->time.frameCount); });
  });
  _t.Frames(3);
  EXPECT_EQ(frames, (std::vector<uint64_t>{1, 2, 3}));
}

// The request is accepted at first; the frame that handles it logs the name and leaves nothing
// pending.
TEST_F(LifecycleTest, UnknownSceneIsLoggedAndIgnored) {
  _t->scenes.LoadScene("Nowhere");
  _t.Frames(1);
  EXPECT_FALSE(_t->scenes.HasPendingLoad());
  EXPECT_TRUE(_t->log.Contains("no scene 'Nowhere'"));
}

}  // namespace
