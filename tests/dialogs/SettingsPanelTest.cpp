// The pause and settings switches: each press flips its flag, saves it at once and redraws the
// picture; the values are there again after a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/AudioManager.h"
#include "dialogs/PausePanel.h"
#include "dialogs/SettingsPanel.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "play/FlowPrefabs.h"
#include "powerups/FunctionDataManager.h"
#include "support/TestEngine.h"
#include "ui/OpenPanels.h"

using namespace game;

namespace {

// A game that can be closed and started again on the same data folder.
struct Session {
  // Starts a whole game on the given folder. Templates are registered before either dialog is
  // instantiated, and both dialogs are made up front, because the tests use the pointers without a
  // null check. The folder belongs to the caller, so it can outlast the session and be handed to
  // the next one.
  explicit Session(const std::filesystem::path& data) {
    engine::EngineOptions options;
    options.assetsDir = testing_support::ShippedAssets();
    options.dataDir = data;
    options.echoLog = false;
    engine = std::make_unique<engine::Engine>(options);
    FlowPrefabs::Register(*engine);
    engine::Node* canvas = engine->world.CreateNode("Canvas");
    canvas->AddComponent<engine::Canvas>(10);
    settings = engine->resources.Instantiate(*engine, SettingsPanel::PREFAB, canvas)->GetComponent<SettingsPanel>();
    pause = engine->resources.Instantiate(*engine, PausePanel::PREFAB, canvas)->GetComponent<PausePanel>();
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Step(1.0 / 60);
  }
  // A failed ASSERT_TRUE leaves this helper but not the test that called it, so later checks in
  // that test still run.
  void Press(const std::string& path) {
    ASSERT_TRUE(OpenPanels::Press(*engine, path)) << path;
    Frames(2);
  }
  // The row argument holds both the row and its button: "SoundRow/SoundBtn" becomes
  // Window/SoundRow/SoundBtn/Switch. The texture path is what tells on from off.
  std::string Picture(BasePanel* panel, const char* row) {
    return panel->GetNode().Find(std::string("Window/") + row + "/Switch")->GetComponent<engine::Image>()->texture;
  }

  // The engine owns the nodes behind the two raw pointers below, so they are valid just as long as
  // it lives.
  std::unique_ptr<engine::Engine> engine;
  SettingsPanel* settings = nullptr;
  PausePanel* pause = nullptr;
};

TEST(SettingsPanelTest, SwitchesAreSavedAtOnceAndKeptAcrossARestart) {
  // Declared outside the inner block so that the first session is destroyed while its saved data
  // stays on disk for the second.
  testing_support::TempDir data;
  {
    Session game(data.Path());
    game.settings->Show();
    EXPECT_EQ(game.Picture(game.settings, "SoundRow/SoundBtn"), "SettingsPanel/Textures/UI/SwitchOn");
    EXPECT_EQ(game.Picture(game.settings, "AssistRow/AssistBtn"), "SettingsPanel/Textures/UI/SwitchOff");
    EXPECT_FALSE(game.engine->world.FindByName("MusicRow")->ActiveSelf());  // hidden unless asked
    game.Press("SettingsPanel/SoundBtn");
    game.Press("SettingsPanel/VibrationBtn");
    game.Press("SettingsPanel/AssistBtn");
    // The fallback is 1 and the expected value 0, so a switch that was not saved fails here
    // instead of passing by default.
    EXPECT_EQ(game.engine->prefs.GetInt("Sound", 1), 0);
    EXPECT_EQ(game.engine->prefs.GetInt("Vibration", 1), 0);
    EXPECT_TRUE(FunctionDataManager::GetAssistFunctions());
    EXPECT_EQ(game.Picture(game.settings, "SoundRow/SoundBtn"), "SettingsPanel/Textures/UI/SwitchOff");
    EXPECT_EQ(game.Picture(game.settings, "AssistRow/AssistBtn"), "SettingsPanel/Textures/UI/SwitchOn");
    EXPECT_EQ(game.engine->world.FindByName("VersionText")->GetComponent<engine::Text>()->text,
              std::string("v ") + SettingsPanel::AppVersion());
  }
  Session again(data.Path());
  EXPECT_FALSE(AudioManager::Instance()->IsSound());
  EXPECT_FALSE(AudioManager::Instance()->IsVibration());
  // Music was not pressed in the first session, so it still reads as on; saving the other flags
  // must not disturb it.
  EXPECT_TRUE(AudioManager::Instance()->IsMusic());
  EXPECT_TRUE(FunctionDataManager::GetAssistFunctions());
  // The pause dialog shows the same flags with its own pictures.
  again.pause->Show();
  EXPECT_EQ(again.Picture(again.pause, "SoundRow/SoundBtn"), "PausePanel/Textures/UI/SwitchOff");
  again.Press("PausePanel/SoundBtn");
  EXPECT_TRUE(AudioManager::Instance()->IsSound());
  EXPECT_EQ(again.Picture(again.pause, "SoundRow/SoundBtn"), "PausePanel/Textures/UI/SwitchOn");
}

TEST(SettingsPanelTest, ThePauseCallbackPausesOnShowAndResumesOnlyOnClose) {
  testing_support::TempDir data;
  Session game(data.Path());
  std::string calls;
  // Each call appends a word, so the string checks the order and the number of calls together.
  game.pause->SetPauseCallback([&](bool isPause) { calls += isPause ? "pause " : "resume "; });
  int homes = 0;
  game.pause->SetClickHomeCallback([&] { ++homes; });
  game.pause->Show(false, false, false);
  game.Press("PausePanel/HomeBtn");  // the screen asks first: the dialog stays
  EXPECT_EQ(homes, 1);
  EXPECT_TRUE(game.pause->IsOpen());
  game.pause->Hide();  // a screen hiding every dialog does not resume
  EXPECT_EQ(calls, "pause ");
  game.pause->Show();
  game.Press("PausePanel/CloseBtn");
  // The second Show adds another pause although no resume came between, so a listener must accept
  // two pauses in a row. Closing adds the single resume.
  EXPECT_EQ(calls, "pause pause resume ");
  EXPECT_FALSE(game.pause->IsOpen());
}

}  // namespace
