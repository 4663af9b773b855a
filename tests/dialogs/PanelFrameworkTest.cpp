// The panel managers, the input gate they hold, the toast, the video icon and the replay helper.
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/Button.h"
#include "ui/BasePanel.h"
#include "ui/BaseToastView.h"
#include "ui/ClickSound.h"
#include "ui/GlobalPanelManager.h"
#include "ui/GlobalToastManager.h"
#include "ui/PanelManager.h"
#include "ui/ThemeWidgets.h"
#include "ui/VideoStatusIcon.h"

using namespace game;

namespace {

// A managed dialog as the introductions and the sign-in will be: made on demand, closed for good.
class IntroPanel : public BasePanel {
 public:
  // The same string names the panel to the managers and, through PanelRegistry::PrefabPath, finds
  // its template, so both uses have to go through NAME.
  static constexpr const char* NAME = "Panel/IntroPanel";
  void Awake() override {
    ClickSound::Bind(ThemeWidgets::FindButton(GetNode(), "Window/CloseBtn"), [this] { Close(); });
  }
  void ShowIntro() { Open(); }
};

class PanelFrameworkTest : public PanelFixture {
 protected:
  // The template is registered before a test body runs, so CreatePanel can find it by name. The
  // button has to end up at Window/CloseBtn under the panel, the path Awake looks up, and the
  // IntroPanel component is added last so that the button already exists whenever Awake runs.
  PanelFrameworkTest() {
    _t->resources.RegisterPrefab(PanelRegistry::PrefabPath(IntroPanel::NAME), [](engine::Engine& e, engine::Node* p) {
      engine::Node* panel = e.world.CreateNode("IntroPanel", p);
      ThemeWidgets::Backdrop(panel);
      engine::Node* window = ThemeWidgets::Window(panel, {0, 0}, {600, 600}, "New!");
      ThemeWidgets::MakeCloseButton(window, {260, 260});
      panel->AddComponent<IntroPanel>();
      return panel;
    });
  }
  // While the panel is still registered, CreatePanel hands back the existing object, so a second
  // call shows the same dialog again. The result is used unchecked, which relies on the template
  // registered in the constructor.
  IntroPanel* ShowIntro() {
    auto* panel = PanelManager::Instance()->CreatePanel<IntroPanel>(IntroPanel::NAME, 1);
    panel->SetPanel(true, false);
    panel->ShowIntro();
    _t.Frames(1);
    return panel;
  }
};

TEST_F(PanelFrameworkTest, AManagedPanelGatesInputUntilItIsDestroyed) {
  PanelManager* manager = PanelManager::Instance();
  EXPECT_FALSE(manager->IsOpenAnyPanel());
  IntroPanel* first = ShowIntro();
  EXPECT_TRUE(manager->IsOpenPanel(IntroPanel::NAME));
  // Opening it again reuses the same dialog object.
  EXPECT_EQ(ShowIntro(), first);
  // Hiding alone keeps the gate shut; only closing through the manager opens it.
  first->Hide();
  EXPECT_TRUE(manager->IsOpenAnyPanel());
  ShowIntro();
  // One name after three calls to ShowIntro shows that reuse left no second copy on the canvas.
  EXPECT_EQ(OpenPanels::Names(*_t), (std::vector<std::string>{"IntroPanel"}));
  // A press path is the dialog's name and the button's name; the Window node between them is left
  // out.
  Press("IntroPanel/CloseBtn");
  EXPECT_FALSE(manager->IsOpenAnyPanel());
  EXPECT_EQ(_t->world.FindByName(IntroPanel::NAME), nullptr);
  // Destroying a name that is not registered does nothing.
  manager->DestroyPanel(std::string(IntroPanel::NAME));
  EXPECT_FALSE(manager->IsOpenAnyPanel());
}

// A failed creation must return null without registering the name, otherwise the input gate would
// stay shut with no dialog to close.
TEST_F(PanelFrameworkTest, AMissingTemplateFailsTheCreationWithALogLine) {
  EXPECT_EQ(PanelManager::Instance()->CreatePanel<IntroPanel>("Panel/NoSuchPanel", 1), nullptr);
  EXPECT_TRUE(_t->log.Contains("no template for panel 'Panel/NoSuchPanel'"));
  EXPECT_FALSE(PanelManager::Instance()->IsOpenAnyPanel());
}

// The two managers keep separate registers, so the same panel name can be open in both. Loading a
// scene empties the scene manager's register and leaves the global one as it was.
TEST_F(PanelFrameworkTest, TheGlobalManagerKeepsItsPanelsAcrossSceneLoads) {
  _t->scenes.Register("Next", [](engine::Engine&) {});
  auto* global = GlobalPanelManager::Instance()->CreatePanel<IntroPanel>(IntroPanel::NAME, 1);
  global->SetPanel(true, true);
  ShowIntro();  // the scene's own copy
  _t->scenes.LoadScene("Next");
  _t.Frames(2);
  EXPECT_TRUE(GlobalPanelManager::Instance()->IsOpenPanel(IntroPanel::NAME));
  EXPECT_FALSE(PanelManager::Instance()->IsOpenAnyPanel());
  // Close has to reach the manager that created the panel; here that is the global one, whose gate
  // then opens.
  global->Close();
  EXPECT_FALSE(GlobalPanelManager::Instance()->IsOpenAnyPanel());
}

TEST_F(PanelFrameworkTest, ANewToastReplacesTheShowingOneAtOnce) {
  GlobalToastManager* toasts = GlobalToastManager::Instance();
  toasts->ShowToast("First");
  // Ten frames put the first toast part way through its stay, so a timer that was not restarted
  // would end too early below.
  _t.Frames(10);
  toasts->ShowNoAdsAvailableToast();
  ASSERT_NE(toasts->View(), nullptr);
  EXPECT_EQ(toasts->View()->Content(), "No Ads available.");
  EXPECT_TRUE(toasts->View()->IsShow());
  // The replacement restarted the stay: it is still up when the first would have gone.
  _t.Seconds(BaseToastView::SHOW_SECONDS - 0.1);
  EXPECT_TRUE(toasts->View()->IsShow());
  // This covers the last 0.1 s of the stay, then the fade, with 0.05 s to spare for frame
  // rounding.
  _t.Seconds(0.1 + BaseToastView::FADE_SECONDS + 0.05);
  EXPECT_FALSE(toasts->View()->IsShow());
}

TEST_F(PanelFrameworkTest, TheVideoIconShowsLoadingWhileNoVideoIsAvailable) {
  VideoStatusIcon* icon = VideoStatusIcon::Create(ThemeWidgets::MakeNode(_canvas, "Icon"), 60);
  _t.Seconds(1.2);
  EXPECT_FALSE(icon->ShowsVideoReady());
  // Both pictures exist as children and are switched by their active flag, so Find must also
  // return the inactive one.
  EXPECT_FALSE(icon->GetNode().Find("VideoReady")->ActiveSelf());
  EXPECT_TRUE(icon->GetNode().Find("VideoLoading")->ActiveSelf());
}

TEST_F(PanelFrameworkTest, PressingAnUnknownOrHiddenButtonIsRefused) {
  IntroPanel* panel = ShowIntro();
  EXPECT_FALSE(OpenPanels::Press(*_t, "IntroPanel/NoSuchBtn"));
  EXPECT_FALSE(OpenPanels::Press(*_t, "NoSlash"));
  // The dialog stays open and the button stays in place; clearing interactable is enough to drop
  // it from the list and to refuse the press.
  ThemeWidgets::FindButton(panel->GetNode(), "Window/CloseBtn")->interactable = false;
  EXPECT_TRUE(OpenPanels::PressableButtons(*_t).empty());
  EXPECT_FALSE(OpenPanels::Press(*_t, "IntroPanel/CloseBtn"));
  EXPECT_TRUE(_t->log.Contains("no pressable button 'IntroPanel/CloseBtn'"));
}

}  // namespace
