/*
 * Builds small node trees, runs frames and compares the resulting draw list with the expected
 * order, colours, corners and texture areas. Sprites are named by their texture, so Order can run
 * one frame and return the list as names. The first tests cover ordering by sorting order, tree
 * position, sorting group and canvas; the later ones cover hidden nodes, tints, partial fills, the
 * unchanged flag and particle bursts. The list is filled by running a frame, so changes to the
 * tree are followed by one before they are checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/ParticleBurst.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

class DrawListTest : public ::testing::Test {
 protected:
  DrawListTest() {
    Node* cam = _t->world.CreateNode("Main Camera");
    cam->SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>();
  }
  // The sprite's texture names it, so the order of the list reads as names.
  Node* Sprite(const char* name, int order, Node* parent = nullptr) {
    Node* n = _t->world.CreateNode(name, parent);
    n->AddComponent<SpriteRenderer>(name)->sortingOrder = order;
    return n;
  }
  // Runs a frame first, so the list reflects changes made since the last call; calling it
  // therefore also moves engine time forward.
  std::vector<std::string> Order() {
    _t.Frames(1);
    std::vector<std::string> names;
    for (const DrawCommand& c : _t->drawList.Commands())
      names.push_back(c.kind == DrawCommand::Kind::Text ? c.text : c.texture);
    return names;
  }
  testing_support::TestEngine _t;
};

TEST_F(DrawListTest, SortingOrderFirstThenTreeOrder) {
  Sprite("a", 1);
  Node* b = Sprite("b", 0);
  Sprite("b.child", 1, b);
  Sprite("c", 0);
  Sprite("d", -2);
  // The -2 of d comes first, then b and c tie at 0, and a and b.child tie at 1. Ties go to the
  // node earlier in the tree, and b.child is sorted by its own order, not drawn along with its
  // parent.
  EXPECT_EQ(Order(), (std::vector<std::string>{"d", "b", "c", "a", "b.child"}));
}

TEST_F(DrawListTest, SortingGroupDrawsItsSubtreeAsOneUnit) {
  Sprite("front", 5);
  Node* group = _t->world.CreateNode("Group");
  group->AddComponent<SortingGroup>(3);
  Sprite("g.high", 100, group);
  Sprite("g.low", -100, group);
  Sprite("back", 0);
  // Outside the group only its 3 counts, between 0 and 5. The 100 and -100 order the two sprites
  // within the group alone.
  EXPECT_EQ(Order(), (std::vector<std::string>{"back", "g.low", "g.high", "front"}));
}

// The board's order is kept up to date between frames: orders changed, sprites hidden, shown,
// added, moved in and out of a sorting group, nested groups.
TEST_F(DrawListTest, TheOrderFollowsChangesBetweenFrames) {
  Node* a = Sprite("a", 0);
  Node* group = _t->world.CreateNode("Group");
  auto* sorting = group->AddComponent<SortingGroup>(1);
  Node* g1 = Sprite("g1", 0, group);
  Sprite("g2", 1, group);
  Node* inner = _t->world.CreateNode("Inner", group);
  inner->AddComponent<SortingGroup>(-1);
  Sprite("i1", 9, inner);
  // Inner competes inside Group with its -1, ahead of g1's 0 and g2's 1, and i1's 9 has no effect
  // outside Inner.
  ASSERT_EQ(Order(), (std::vector<std::string>{"a", "i1", "g1", "g2"}));

  struct Step {
    std::function<void()> change;
    std::vector<std::string> order;
  };
  // The steps build on one another, so inserting or moving one changes what the later rows must
  // expect.
  const Step steps[] = {
      {[&] { a->GetComponent<SpriteRenderer>()->sortingOrder = 2; }, {"i1", "g1", "g2", "a"}},
      {[&] { sorting->sortingOrder = 3; }, {"a", "i1", "g1", "g2"}},
      {[&] { g1->GetComponent<SpriteRenderer>()->sortingOrder = 5; }, {"a", "i1", "g2", "g1"}},
      {[&] { g1->SetActive(false); }, {"a", "i1", "g2"}},
      {[&] { Sprite("g3", -5, group); }, {"a", "g3", "i1", "g2"}},
      {[&] { g1->SetActive(true); }, {"a", "g3", "i1", "g2", "g1"}},
      {[&] { g1->SetParent(nullptr); }, {"a", "g3", "i1", "g2", "g1"}},  // 5 beats the group's 3
      {[&] { g1->SetParent(inner); }, {"a", "g3", "g1", "i1", "g2"}},    // inside, 5 before i1's 9
      {[&] { inner->SetActive(false); }, {"a", "g3", "g2"}},
      {[&] { sorting->SetEnabled(false); }, {"g3", "g2", "a"}},  // no group: every sprite by itself
      {[&] { _t->world.Destroy(a); }, {"g3", "g2"}},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    steps[i].change();
    EXPECT_EQ(Order(), steps[i].order) << "step " << i;
  }
}

TEST_F(DrawListTest, CanvasesDrawAfterTheBoardByTheirOwnOrder) {
  Node* top = _t->world.CreateNode("Top");
  top->AddComponent<Canvas>(10);
  _t->world.CreateNode("t1", top)->AddComponent<Image>("top.1");
  Node* under = _t->world.CreateNode("Under");
  under->AddComponent<Canvas>(0);
  Node* u1 = _t->world.CreateNode("u1", under);
  u1->AddComponent<Image>("under.1");
  _t->world.CreateNode("u2", u1)->AddComponent<Text>("under.2");
  _t->world.CreateNode("u3", under)->AddComponent<Image>("under.3");
  Sprite("board", 1000);
  // The board's 1000 does not lift it over a canvas of order 0. Within a canvas a node is followed
  // by its children and then by its next sibling, so the text under u1 comes before u3.
  EXPECT_EQ(Order(), (std::vector<std::string>{"board", "under.1", "under.2", "under.3", "top.1"}));
}

TEST_F(DrawListTest, HiddenThingsDrawNothing) {
  Sprite("shown", 0);
  Sprite("inactive", 0)->SetActive(false);
  Sprite("disabled", 0)->GetComponent<SpriteRenderer>()->SetEnabled(false);
  Sprite("faded", 0)->GetComponent<SpriteRenderer>()->SetAlpha(0);
  Node* parent = Sprite("parent", 0);
  Sprite("under.inactive", 0, parent);
  parent->SetActive(false);
  EXPECT_EQ(Order(), (std::vector<std::string>{"shown"}));
}

TEST_F(DrawListTest, CanvasGroupAlphaAndButtonStateReachTheColours) {
  Node* canvas = _t->world.CreateNode("Canvas");
  canvas->AddComponent<Canvas>();
  Node* panel = _t->world.CreateNode("Panel", canvas);
  panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Node* inner = _t->world.CreateNode("Inner", panel);
  inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Node* buttonNode = _t->world.CreateNode("Button", inner);
  auto* image = buttonNode->AddComponent<Image>();
  image->color = {1, 1, 1, 0.8f};
  auto* button = buttonNode->AddComponent<Button>();
  _t.Frames(1);
  ASSERT_EQ(_t->drawList.Commands().size(), 1u);
  // Alphas multiply down the tree: 0.5 * 0.5 from the two groups times the image's 0.8 gives 0.2.
  EXPECT_FLOAT_EQ(_t->drawList.Commands()[0].color.a, 0.2f);
  EXPECT_FLOAT_EQ(_t->drawList.Commands()[0].color.r, 1);
  button->interactable = false;
  _t.Frames(1);
  // A button that is not interactable tints the image by 0.6 and multiplies its alpha by a further
  // 0.8: 0.8 * 0.8 * 0.25 = 0.16.
  EXPECT_EQ(_t->drawList.Commands()[0].color, (Color{0.6f, 0.6f, 0.6f, 0.8f * 0.8f * 0.25f}));
}

TEST_F(DrawListTest, ImageFillCutsTheRectangleAndTheTexture) {
  Node* canvas = _t->world.CreateNode("Canvas");
  canvas->AddComponent<Canvas>();
  auto* bar = _t->world.CreateNode("Bar", canvas)->AddComponent<Image>("bar");
  bar->size = {200, 40};
  struct Case {
    FillMethod method;
    bool fromEnd;
    Rect corners;  // screen rectangle expected, the headless canvas is 1:1 and centred at 360, 640
    Rect uv;
  };
  // The 200 x 40 bar spans x 260 to 460 and y 620 to 660. A quarter is 50 wide or 10 high; from
  // the far end it starts at 260 + 150 = 410 or 620 + 30 = 650. Screen y grows upward while the
  // texture's v counts from the top, so the lower slice at y 620 takes v from 0.75 to 1.
  const Case cases[] = {
      {FillMethod::Horizontal, false, {260, 620, 50, 40}, {0, 0, 0.25f, 1}},
      {FillMethod::Horizontal, true, {410, 620, 50, 40}, {0.75f, 0, 0.25f, 1}},
      {FillMethod::Vertical, false, {260, 620, 200, 10}, {0, 0.75f, 1, 0.25f}},
      {FillMethod::Vertical, true, {260, 650, 200, 10}, {0, 0, 1, 0.25f}},
  };
  bar->fillAmount = 0.25f;
  for (const Case& c : cases) {
    bar->fillMethod = c.method;
    bar->fillFromEnd = c.fromEnd;
    _t.Frames(1);
    ASSERT_EQ(_t->drawList.Commands().size(), 1u);
    const DrawCommand& cmd = _t->drawList.Commands()[0];
    EXPECT_EQ(cmd.corners[0], (Vec2{c.corners.x, c.corners.y}));
    EXPECT_EQ(cmd.corners[2], (Vec2{c.corners.x + c.corners.w, c.corners.y + c.corners.h}));
    EXPECT_EQ(cmd.uv, c.uv);
  }
  bar->fillAmount = 0;
  _t.Frames(1);
  EXPECT_TRUE(_t->drawList.Commands().empty());
}

TEST_F(DrawListTest, AStillSceneIsReportedUnchanged) {
  Node* moving = Sprite("moving", 0);
  // Two frames are needed: the second has an equal list before it to be compared with.
  _t.Frames(2);
  EXPECT_TRUE(_t->drawList.Unchanged());
  _t->tweens.Move(moving, {1, 0, 0}, 0.5);
  _t.Frames(1);
  EXPECT_FALSE(_t->drawList.Unchanged());
  // The move lasts 0.5 s, so after a full second it has ended and the frames repeat again.
  _t.Seconds(1);
  EXPECT_TRUE(_t->drawList.Unchanged());
}

TEST_F(DrawListTest, AParticleBurstFliesFadesAndCleansUp) {
  Node* node = _t->world.CreateNode("Burst");
  auto* burst = node->AddComponent<ParticleBurst>();
  burst->texture = "spark";
  burst->count = 5;
  burst->lifetime = 0.5f;
  burst->destroyWhenDone = true;
  _t.Frames(3);
  EXPECT_TRUE(_t->world.IsAlive(node->Handle()));  // waits for its first Play
  burst->Play();
  _t.Frames(1);
  ASSERT_EQ(_t->drawList.Commands().size(), 5u);
  const float firstAlpha = _t->drawList.Commands()[0].color.a;
  _t.Seconds(0.25);
  ASSERT_EQ(_t->drawList.Commands().size(), 5u);
  EXPECT_LT(_t->drawList.Commands()[0].color.a, firstAlpha);
  // Taken while the node is alive, because the coming frames destroy it and its pointer must not
  // be used afterwards.
  const NodeHandle handle = node->Handle();
  // One frame, 0.25 s and 0.3 s since Play add up to more than the 0.5 s lifetime.
  _t.Seconds(0.3);
  EXPECT_TRUE(_t->drawList.Commands().empty());
  EXPECT_FALSE(_t->world.IsAlive(handle));
}

}  // namespace
