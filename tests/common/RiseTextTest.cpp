// The rising text floats up over its button and removes itself.
#include <gtest/gtest.h>

#include "common/RiseText.h"
#include "engine/Canvas.h"
#include "engine/Text.h"
#include "support/TestEngine.h"

using namespace game;

namespace {

// Two texts start 0.3 seconds apart over one button, so each must end by its own clock.
TEST(RiseTextTest, ItRisesAndDestroysItselfWhenItsAnimationEnds) {
  testing_support::TestEngine t;
  RiseText::RegisterPrefab(*t);
  engine::Node* canvas = t->world.CreateNode("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::Node* button = t->world.CreateNode("BuyBtn", canvas);

  RiseText* first = RiseText::Create(*t, button, "Not Enough Coin");
  ASSERT_NE(first, nullptr);
  const float startY = first->GetNode().LocalPosition().y;
  EXPECT_EQ(first->GetNode().GetComponent<engine::Text>()->text, "Not Enough Coin");
  t.Seconds(0.3);
  RiseText::Create(*t, button, "Not Enough Coin");
  EXPECT_EQ(button->Children().size(), 2u) << "a second one over the same button shows both";
  EXPECT_GT(first->GetNode().LocalPosition().y, startY);
  // The first text is now 0.05 seconds past RISE_DURATION and gone, while the second is 0.25
  // seconds short of it. The next 0.3 seconds bring the second to the same point.
  t.Seconds(RiseText::RISE_DURATION - 0.3 + 0.05);
  ASSERT_EQ(button->Children().size(), 1u);
  t.Seconds(0.3);
  EXPECT_TRUE(button->Children().empty());
}

TEST(RiseTextTest, WithoutItsTemplateNothingIsMade) {
  testing_support::TestEngine t;
  // No prefab was registered here, so Create returns null, which callers have to expect.
  EXPECT_EQ(RiseText::Create(*t, nullptr, "Not Enough Coin"), nullptr);
}

}  // namespace
