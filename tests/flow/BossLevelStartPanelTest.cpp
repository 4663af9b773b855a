// The boss banner plays, holds, fades and hides by itself; hiding early stops it.
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "flow/BossLevelStartPanel.h"

using namespace game;

namespace {

class BossLevelStartPanelTest : public PanelFixture {
 protected:
  // Initialised after the PanelFixture base, whose Make it calls, so each test starts with its own
  // new panel.
  BossLevelStartPanel* panel = Make<BossLevelStartPanel>(BossLevelStartPanel::PREFAB);
  float Alpha() { return panel->GetNode().GetComponent<engine::CanvasGroup>()->alpha; }
};

TEST_F(BossLevelStartPanelTest, ItPlaysHoldsFadesAndHides) {
  panel->Show();
  engine::Animator* animator = panel->GetNode().Find("Content")->GetComponent<engine::Animator>();
  EXPECT_TRUE(animator->IsPlaying(BossLevelStartPanel::ANIMATION));
  EXPECT_EQ(OpenPanels::Names(*t), std::vector<std::string>{"BossLevelStartPanel"});
  // Stops 0.05 s before the fade begins, when the banner must still be fully opaque.
  t.Seconds(BossLevelStartPanel::ANIMATION_SECONDS + BossLevelStartPanel::HOLD_SECONDS - 0.05);
  EXPECT_EQ(Alpha(), 1.f);
  // Makes up the 0.05 s, plays the whole fade and adds 0.02 s, so alpha has reached exactly 0.
  t.Seconds(0.05 + BossLevelStartPanel::FADE_SECONDS + 0.02);
  EXPECT_EQ(Alpha(), 0.f);
  EXPECT_TRUE(panel->IsOpen()) << "it waits a moment after the fade";
  // The 0.02 s from the step before carries this wait just past the moment of hiding.
  t.Seconds(BossLevelStartPanel::AFTER_FADE_SECONDS);
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_FALSE(panel->GetNode().ActiveSelf());
}

TEST_F(BossLevelStartPanelTest, HidingEarlyStopsTheAnimation) {
  panel->Show();
  t.Seconds(0.2);
  panel->Hide();
  EXPECT_FALSE(panel->GetNode().Find("Content")->GetComponent<engine::Animator>()->IsPlaying());
  panel->Show();
  // Checks that nothing left from the first, interrupted run hides or fades the banner shown
  // again.
  t.Seconds(0.3);
  EXPECT_TRUE(panel->IsOpen());
  EXPECT_EQ(Alpha(), 1.f);
}

}  // namespace
