// The boss banner plays, holds, fades and hides by itself; hiding early stops it.
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "dialogs/BossLevelStartPanel.h"
#include "engine/Animator.h"
#include "engine/CanvasGroup.h"

using namespace game;

namespace {

// Steps game time through the self-closing banner and checks it just before and just after its
// phases change. The fixture base is built first, so the member initializer can already make the
// panel, and both tests then call Show on it.
class BossLevelStartPanelTest : public PanelFixture {
 protected:
  BossLevelStartPanel* _panel = Make<BossLevelStartPanel>(BossLevelStartPanel::PREFAB);
  float Alpha() { return _panel->GetNode().GetComponent<engine::CanvasGroup>()->alpha; }
};

TEST_F(BossLevelStartPanelTest, ItPlaysHoldsFadesAndHides) {
  _panel->Show();
  engine::Animator* animator = _panel->GetNode().Find("Content")->GetComponent<engine::Animator>();
  EXPECT_TRUE(animator->IsPlaying(BossLevelStartPanel::ANIMATION));
  EXPECT_EQ(OpenPanels::Names(*_t), std::vector<std::string>{"BossLevelStartPanel"});
  // Stops 0.05 s short of the fade. The next wait covers that rest, the fade and 0.02 s more, so
  // the last wait ends 0.02 s after the panel is due to hide.
  _t.Seconds(BossLevelStartPanel::ANIMATION_SECONDS + BossLevelStartPanel::HOLD_SECONDS - 0.05);
  EXPECT_EQ(Alpha(), 1.f);
  _t.Seconds(0.05 + BossLevelStartPanel::FADE_SECONDS + 0.02);
  EXPECT_EQ(Alpha(), 0.f);
  EXPECT_TRUE(_panel->IsOpen()) << "it waits a moment after the fade";
  _t.Seconds(BossLevelStartPanel::AFTER_FADE_SECONDS);
  EXPECT_FALSE(_panel->IsOpen());
  EXPECT_FALSE(_panel->GetNode().ActiveSelf());
}

TEST_F(BossLevelStartPanelTest, HidingEarlyStopsTheAnimation) {
  _panel->Show();
  _t.Seconds(0.2);
  _panel->Hide();
  EXPECT_FALSE(_panel->GetNode().Find("Content")->GetComponent<engine::Animator>()->IsPlaying());
  // The second showing must start over, open and fully opaque, though the first was cut short.
  _panel->Show();
  _t.Seconds(0.3);
  EXPECT_TRUE(_panel->IsOpen());
  EXPECT_EQ(Alpha(), 1.f);
}

}  // namespace
