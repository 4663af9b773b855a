/*
 * Checks how nodes place themselves under their parents, keep their order among siblings, and stop
 * being reachable once destroyed. Each test builds its own engine and tree, so no state passes
 * between them. Transform tests change a parent and then read a child's world position, which must
 * combine every level above it. Lifetime tests destroy nodes and run a frame, because the node is
 * removed only at the end of that frame; after that, handles and references must resolve to
 * nothing.
 */
#include <gtest/gtest.h>

#include "engine/Ref.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// The tolerance absorbs the float rounding of rotations and inverted parent transforms.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

struct ParentCase {
  const char* name;
  Vec3 position;
  Vec3 scale;
  float rotation;
};

class ReparentTest : public ::testing::TestWithParam<ParentCase> {};

// Passing true keeps the node where it stands in the world by recomputing its local values, both
// when it is attached and when it is detached.
TEST_P(ReparentTest, KeepsWorldPositionBothWays) {
  testing_support::TestEngine t;
  const ParentCase& c = GetParam();
  Node* parent = t->world.CreateNode("parent");
  parent->SetLocalPosition(c.position);
  parent->SetLocalScale(c.scale);
  parent->SetLocalRotation(c.rotation);
  Node* child = t->world.CreateNode("child");
  child->SetLocalPosition({3, -2, 0.5f});

  child->SetParent(parent, true);
  ExpectNear(child->Position(), {3, -2, 0.5f});
  EXPECT_EQ(child->Parent(), parent);

  // Moving the parent carries the child along.
  parent->SetLocalPosition(c.position + Vec3{1, 1, 0});
  // The parent's own position is applied after its scale and rotation, so moving it by (1, 1)
  // moves the child by exactly that in every case.
  ExpectNear(child->Position(), {4, -1, 0.5f});

  child->SetParent(nullptr, true);
  ExpectNear(child->Position(), {4, -1, 0.5f});
  // Detaching must undo the scale that attaching put into the local values, so it is back at 1.
  ExpectNear(child->LocalScale(), {1, 1, 1});
}

// No case joins an uneven scale with a rotation: undoing such a parent needs a shear, which a
// position, a scale and one angle cannot express.
INSTANTIATE_TEST_SUITE_P(Parents, ReparentTest,
                         ::testing::Values(ParentCase{"plain", {0, 0, 0}, {1, 1, 1}, 0},
                                           ParentCase{"moved", {5, 7, 1}, {1, 1, 1}, 0},
                                           ParentCase{"scaled", {2, -3, 0}, {2, 0.5f, 1}, 0},
                                           ParentCase{"rotated", {1, 1, 0}, {1, 1, 1}, 90},
                                           ParentCase{"everything", {-4, 2, 2}, {3, 3, 1}, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// Passing false leaves the local values alone, so the child jumps: 10 + 2 * 1 = 12 in x and 2 * 1
// = 2 in y.
TEST(NodeTest, ReparentWithoutKeepingUsesLocalValues) {
  testing_support::TestEngine t;
  Node* parent = t->world.CreateNode("parent");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalScale(2);
  Node* child = t->world.CreateNode("child");
  child->SetLocalPosition({1, 1, 0});
  child->SetParent(parent, false);
  ExpectNear(child->Position(), {12, 2, 0});
  ExpectNear(child->LossyScale(), {2, 2, 2});
}

TEST(NodeTest, SetPositionUnderScaledParentAndFindByPath) {
  testing_support::TestEngine t;
  Node* root = t->world.CreateNode("Root");
  root->SetLocalScale({2, 4, 1});
  Node* a = t->world.CreateNode("A", root);
  Node* b = t->world.CreateNode("B", a);
  // A world position is divided by the parent's scale to become local: 6 / 2 = 3 and 8 / 4 = 2.
  b->SetPosition({6, 8, 0});
  ExpectNear(b->LocalPosition(), {3, 2, 0});
  // Paths start below the node that is asked, and a missing step gives null. The world's search by
  // name finds B at any depth.
  EXPECT_EQ(root->Find("A/B"), b);
  EXPECT_EQ(root->Find("A/C"), nullptr);
  EXPECT_EQ(t->world.FindByName("B"), b);
}

// World matrices are kept between questions: every move of the node or of any parent, and every
// change of parent, must show in the next answer.
TEST(NodeTest, WorldTransformFollowsEveryMoveAboveIt) {
  testing_support::TestEngine t;
  Node* root = t->world.CreateNode("Root");
  Node* mid = t->world.CreateNode("Mid", root);
  Node* leaf = t->world.CreateNode("Leaf", mid);
  leaf->SetLocalPosition({1, 0, 0});
  // Reading the position after each change matters: it fills the kept matrix, so a change that
  // failed to mark it outdated would show up in the next line.
  ExpectNear(leaf->Position(), {1, 0, 0});
  root->SetLocalPosition({10, 0, 0});
  ExpectNear(leaf->Position(), {11, 0, 0});
  // A quarter turn takes the leaf's (1, 0) to (0, 1), and the root adds 10 in x.
  mid->SetLocalRotation(90);
  ExpectNear(leaf->Position(), {10, 1, 0});
  root->SetLocalScale(2);
  ExpectNear(leaf->Position(), {10, 2, 0});
  // The local position becomes (0 - 10) / 2 = -5 in x. The leaf is then at (0, 2): one unit up
  // after the turn, doubled by the root's scale.
  mid->SetPosition({0, 0, 0});  // through the parent's inverse
  ExpectNear(leaf->Position(), {0, 2, 0});
  Node* other = t->world.CreateNode("Other");
  other->SetLocalPosition({-5, 0, 0});
  // The leaf keeps its local (1, 0, 0), so it lands at -5 + 1 = -4.
  leaf->SetParent(other, false);
  ExpectNear(leaf->Position(), {-4, 0, 0});
  other->SetLocalPosition({-6, 0, 0});
  ExpectNear(leaf->Position(), {-5, 0, 0});
  mid->SetLocalRotation(0);  // no longer above the leaf
  ExpectNear(leaf->Position(), {-5, 0, 0});
}

TEST(NodeTest, SiblingOrder) {
  testing_support::TestEngine t;
  Node* p = t->world.CreateNode("p");
  Node* a = t->world.CreateNode("a", p);
  Node* b = t->world.CreateNode("b", p);
  Node* c = t->world.CreateNode("c", p);
  // Moving a child closes the gap it leaves: a, b, c becomes b, c, a, and then c, b, a.
  a->SetAsLastSibling();
  EXPECT_EQ(p->Children(), (std::vector<Node*>{b, c, a}));
  c->SetSiblingIndex(0);
  EXPECT_EQ(p->Children(), (std::vector<Node*>{c, b, a}));
  EXPECT_EQ(b->SiblingIndex(), 1);
}

TEST(NodeTest, StaleHandleResolvesToNothingEvenWhenTheSlotIsReused) {
  testing_support::TestEngine t;
  Node* a = t->world.CreateNode("a");
  const NodeHandle old = a->Handle();
  t->world.Destroy(a);
  EXPECT_NE(t->world.Get(old), nullptr);  // alive until the end of the frame
  t.Frames(1);
  EXPECT_EQ(t->world.Get(old), nullptr);
  Node* b = t->world.CreateNode("b");
  // The new node has the same index, yet the old handle still finds nothing, so the index alone
  // does not identify a node.
  EXPECT_EQ(b->Handle().index, old.index);
  EXPECT_EQ(t->world.Get(old), nullptr);
  EXPECT_EQ(t->world.Get(b->Handle()), b);
}

// Destroying some children of a wide parent, a whole subtree and a root at once leaves the
// survivors in their order, under their parents, with working handles.
TEST(NodeTest, DestroyingManyAtOnceKeepsTheSurvivorsInOrder) {
  testing_support::TestEngine t;
  Node* keep = t->world.CreateNode("keep");
  Node* gone = t->world.CreateNode("gone");
  std::vector<Node*> children;
  // Odd numbers go under `keep` and even ones under `gone`, 500 each.
  for (int i = 0; i < 1000; ++i) children.push_back(t->world.CreateNode(std::to_string(i), i % 2 ? keep : gone));
  Node* grandchild = t->world.CreateNode("grandchild", children[1]);
  for (size_t i = 1; i < children.size(); i += 4) t->world.Destroy(children[i]);  // every other child of keep
  t->world.Destroy(gone);
  // Taken after the destroy calls but before the frame: nodes that are only marked still count.
  const size_t before = t->world.NodeCount();
  const NodeHandle grandHandle = grandchild->Handle();
  t.Frames(1);
  // 250 children of `keep`, the one grandchild, the 500 children of `gone` and `gone` itself.
  EXPECT_EQ(t->world.NodeCount(), before - 250 - 1 - 500 - 1);
  EXPECT_EQ(t->world.Get(grandHandle), nullptr) << "the subtree went with its parent";
  std::vector<Node*> expected;
  // The survivors are 3, 7, 11 and so on, in their order of creation.
  for (size_t i = 3; i < children.size(); i += 4) expected.push_back(children[i]);
  EXPECT_EQ(keep->Children(), expected);
  EXPECT_EQ(t->world.FindRoot("gone"), nullptr);
  EXPECT_EQ(t->world.FindRoot("keep"), keep);
  // The parent's child list must still accept a new node at its end after the mass removal.
  Node* late = t->world.CreateNode("late", keep);
  EXPECT_EQ(late->Parent(), keep);
  EXPECT_EQ(keep->Children().back(), late);
}

class Marker : public engine::Behaviour {};

// A typed reference resolves to its component while the node lives, to nothing after, and never
// to the component of a node that took the dead node's slot.
TEST(RefTest, ResolvesWhileTheNodeLivesAndNeverToASuccessor) {
  testing_support::TestEngine t;
  engine::Node* node = t->world.CreateNode("a");
  auto* marker = node->AddComponent<Marker>();
  const engine::Ref<Marker> ref = marker;
  const engine::Ref<engine::Node> nodeRef = node;
  // A reference to a derived type converts to one of its base and still equals the same component.
  const engine::Ref<engine::Behaviour> base = ref;
  EXPECT_EQ(ref.Get(), marker);
  EXPECT_EQ(nodeRef.Get(), node);
  EXPECT_TRUE(base == marker);
  EXPECT_TRUE(ref == engine::RefOn<Marker>(t->world, node->Handle()));
  // Node b has no Marker, so the lookup gives an empty reference.
  EXPECT_FALSE(engine::RefOn<Marker>(t->world, t->world.CreateNode("b")->Handle()));
  t->world.Destroy(node);
  EXPECT_EQ(ref.Get(), marker);  // alive until the end of the frame
  t.Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(nodeRef);
  EXPECT_TRUE(ref == nullptr);
  engine::Node* successor = t->world.CreateNode("c");
  // The successor carries a Marker too, so a reference that went by the slot alone would find a
  // live component of the right type.
  const engine::Ref<Marker> fresh = successor->AddComponent<Marker>();
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_FALSE(ref == fresh);
  EXPECT_FALSE(engine::Ref<Marker>());
}

#ifndef NDEBUG
// Get answers null for a dead node, while the arrow aborts with a message. Like the check it
// relies on, this test exists only in debug builds.
TEST(RefDeathTest, UsingAStaleReferenceAsLiveIsCaught) {
  testing_support::TestEngine t;
  engine::Node* node = t->world.CreateNode("a");
  const engine::Ref<engine::Node> ref = node;
  t->world.Destroy(node);
  t.Frames(1);
  EXPECT_DEATH(ref->SetActive(false), "stale or empty reference used as live");
}
#endif

}  // namespace
