// Every text a player reads comes from a term: the home screen, the in-game screen and every
// dialog reached from them, walked as a player would, in English and in German.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/HomeScene.h"
#include "board/GameLevelManager.h"
#include "content/ChallengeLevelManager.h"
#include "economy/HealthConstants.h"
#include "engine/Clock.h"
#include "engine/Text.h"
#include "guides/GameElementGuideManager.h"
#include "play/GameManager.h"
#include "play/GlobalData.h"
#include "play/UIManager.h"
#include "support/TestEngine.h"
#include "ui/OpenPanels.h"

namespace {

class TextTermsTest : public ::testing::TestWithParam<const char*> {
 protected:
  static constexpr int64_t kNow = 1'750'000'000;

  struct Start {
    int level = 9;
    int lives = game::HealthConstants::MAX_HEALTH_COUNT;
  };
  void Boot(Start start) {
    _test = std::make_unique<testing_support::TestEngine>();
    ASSERT_TRUE(E().ChooseLanguage(GetParam()));
    E().SetWallClock(std::make_unique<engine::ManualWallClock>(kNow * 1000));
    E().prefs.SetInt("Level", start.level);
    E().prefs.SetInt("Coin", 5000);
    E().prefs.SetInt("assist_functions", 1);
    E().prefs.SetInt("SmashAmount", 0);
    E().prefs.SetInt(game::HealthConstants::HEALTH_COUNT_KEY, start.lives);
    E().prefs.SetString(game::HealthConstants::HEALTH_USE_TIME_KEY, std::to_string(kNow));
    E().scenes.LoadScene(app::RegisterGameScenes(E(), {}));
    Steps(3);
    // A returning player is greeted by the daily reward; taking it clears the way.
    Steps(30);
    Look("the start");
    if (game::OpenPanels::Press(E(), "DailySignInPanel/GetBtn")) Steps(60 * 3);
  }
  void TearDown() override { game::GlobalData::Reset(); }

  engine::Engine& E() { return _test->engine; }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) E().Step(1.0 / 60);
  }
  // The words on screen now that no term gave, each remembered with where it was seen.
  void Look(const std::string& where) {
    for (const std::string& text : engine::TextsWithoutTerm(E().world)) _untermed.emplace(text, where);
  }
  // A dialog pops in; the tap comes once it stands still.
  void Press(const std::string& path, int settle = 40) {
    Steps(30);
    ASSERT_TRUE(game::OpenPanels::Press(E(), path)) << path;
    Steps(settle);
    Look(path);
  }
  // The introductions a saved level without their records still owes the player, read and closed.
  void CloseDueIntroductions() {
    for (bool closed = true; closed;) {
      closed = false;
      Steps(30);
      for (const char* path : {"UnlockFunctionPanel/GetBtn", "UnlockGameElementPanel/CloseBtn"}) {
        const engine::Button* button = game::OpenPanels::FindButton(E(), path);
        if (closed || button == nullptr || !game::OpenPanels::CanPress(E(), *button)) continue;
        Press(path, 60);
        closed = true;
      }
    }
  }
  std::string Report() const {
    std::string all;
    for (const auto& [text, where] : _untermed) all += "\n  " + text + "  (after " + where + ")";
    return all;
  }

  std::unique_ptr<testing_support::TestEngine> _test;
  std::map<std::string, std::string> _untermed;  // text -> where it was first seen
};

TEST_P(TextTermsTest, HomeAndItsDialogsSpeakByTerm) {
  Boot({});
  Look("Home");
  Press("Home/SettingsBtn");
  Press("SettingsPanel/PrivacyBtn");
  Press("ConsentPanel/OptionsBtn");
  Press("ConsentPanel/BackBtn");
  Press("ConsentPanel/CloseBtn");
  Press("SettingsPanel/CloseBtn");
  Press("Home/CoinShopBtn");
  Press("IAPShopPanel/CloseBtn");
  Press("Home/StyleShopBtn");
  Press("AdvancedShopPanel/ContainerTabBtn");
  Press("AdvancedShopPanel/FreeCoinBtn", 60 * 11);
  Press("AdOverlayPanel/CloseBtn");
  Press("AdvancedShopPanel/CloseBtn");
  Press("Home/SignInBtn");
  Press("DailySignInPanel/CloseBtn");
  Press("Home/LuckyWheelBtn");
  Press("LuckyWheelPanel/FreeSpinBtn", 60 * 10);
  Press("LuckyWheelPanel/CloseBtn");
  Press("Home/PiggyBankBtn");
  Press("PiggyBankPanel/CloseBtn");
  if (game::OpenPanels::Press(E(), "Home/LevelChestBtn")) {
    Steps(60 * 3);
    Look("Home/LevelChestBtn");
    Press("UnlockChestRewardPanel/CloseBtn");
  }
  Press("Home/PlayBtn");
  EXPECT_TRUE(_untermed.empty()) << Report();
}

TEST_P(TextTermsTest, TheLevelAndItsDialogsSpeakByTerm) {
  Boot({});
  Press("Home/PlayBtn");
  Press("LevelStartBoosterSelectorPanel/PlayBtn", 90);
  CloseDueIntroductions();
  Press("GamePlay/SmashBtn");
  Press("ExtraFunctionPanel/CloseBtn");
  Press("GamePlay/SettingsBtn");
  Press("SettingsPanel/CloseBtn");
  Press("GamePlay/PauseBtn");
  Press("PausePanel/ContinueBtn");
  Press("GamePlay/BackBtn");
  Press("GiveUpConfirmPanel/CloseBtn");
  game::GameManager::TryInstance()->LevelFailed(game::LevelFailReason::TimeUp);
  Steps(150);
  Look("time up");
  Press("KeepPlayingPanel/ReviveByVideoBtn", 60 * 4);
  Press("AdOverlayPanel/SkipBtn");
  Press("KeepPlayingPanel/CloseBtn", 90);
  Press("LevelFailedPanel/RestartBtn");
  EXPECT_TRUE(_untermed.empty()) << Report();
}

TEST_P(TextTermsTest, LockedFunctionsAndBoostersAndNoLivesSpeakByTerm) {
  Boot({.level = 2, .lives = 0});
  Press("Home/PlayBtn");
  Press("OutOfLivesPanel/BuyHealthBtn", 90);  // and on to the level-start selector
  Press("LevelStartBoosterSelectorPanel/PlayBtn", 90);
  EXPECT_TRUE(_untermed.empty()) << Report();
}

TEST_P(TextTermsTest, APassedLevelSpeaksByTerm) {
  Boot({});
  Press("Home/PlayBtn");
  Press("LevelStartBoosterSelectorPanel/PlayBtn", 90);
  game::GameManager::TryInstance()->LevelPassed(false);
  Steps(200);
  Look("passed");
  EXPECT_TRUE(_untermed.empty()) << Report();
}

// The challenge screen in each state a level cell can be in (not opened, priced by coins or
// videos, unlocked with its prizes, completed with its best score), a track that is not
// available yet, and the level-start selector of a challenge level with the level's own title.
TEST_P(TextTermsTest, TheChallengeScreenSpeaksByTerm) {
  Boot({.level = 9});
  Press("Home/ChallengeBtn");  // before the feature opens: what opens it
  Press("ChallengeLevelPanel/CloseBtn");
  E().prefs.SetInt("Level", 30);
  game::ChallengeLevelManager::Instance()->CompleteLevel(game::ChallengeLevelType::Hard, 1, 1234);
  Press("Home/ChallengeBtn");
  Press("ChallengeLevelPanel/SuperHardTabBtn");  // opens after five hard levels
  Press("ChallengeLevelPanel/HardTabBtn");
  Press("ChallengeLevelPanel/Hard2BuyBtn");
  Press("ChallengeLevelPanel/Hard2PlayBtn");
  const auto* title =
      E().world.FindByName("LevelStartBoosterSelectorPanel")->Find("Window/Title")->GetComponent<engine::Text>();
  EXPECT_EQ(title->text, E().localization("Game/Level/HardTitle", 2));
  Press("LevelStartBoosterSelectorPanel/PlayBtn", 90);
  EXPECT_TRUE(_untermed.empty()) << Report();
}

// The first-launch tutorial through its four steps and its last words, then the introduction
// of the first power (level 2) and of the first board element, each with its level's guide.
TEST_P(TextTermsTest, TheTutorialAndTheIntroductionsSpeakByTerm) {
  Boot({.level = 1});
  Look("level 1");
  for (int step = 0; step < 4; ++step) Press("TutorialPanel/ContinueBtn", 160);
  game::GlobalData::Instance().SetLevelOverride(2);
  game::GameManager::TryInstance()->Restart();
  Steps(120);
  Look("level 2");
  Press("UnlockFunctionPanel/GetBtn", 120);
  const auto& elements = game::GameElementGuideManager::Instance()->GuideConfigSettingList();
  ASSERT_FALSE(elements.empty());
  game::GlobalData::Instance().SetLevelOverride(elements.front().level);
  game::GameManager::TryInstance()->Restart();
  Steps(120);
  Look("the first element's level");
  if (game::OpenPanels::Press(E(), "UnlockFunctionPanel/GetBtn")) Steps(120);  // a power of that level first
  Press("UnlockGameElementPanel/CloseBtn", 120);
  EXPECT_TRUE(_untermed.empty()) << Report();
}

// A boss level's start, its fail with too few coins to keep playing, and the lives counter
// while it counts down.
TEST_P(TextTermsTest, ABossLevelAndCountingLivesSpeakByTerm) {
  Boot({.level = 9});
  int boss = 2;
  while (boss < 200 && !game::GameLevelManager::Instance()->IsBossLevel(game::LevelType::Normal, boss)) ++boss;
  ASSERT_LT(boss, 200) << "no boss level in the catalogue";
  E().prefs.SetInt("Level", boss);
  E().prefs.SetInt(game::HealthConstants::HEALTH_COUNT_KEY, 1);
  Press("Home/PlayBtn");
  Press("LevelStartBoosterSelectorPanel/PlayBtn", 30);
  Look("the boss level's start");
  Steps(60 * 3);
  CloseDueIntroductions();
  Steps(60 * 3);
  E().prefs.SetInt("Coin", 0);
  game::GameManager::TryInstance()->LevelFailed(game::LevelFailReason::TimeUp);
  Steps(150);
  Press("KeepPlayingPanel/ReviveByCoinBtn");  // short of coins: the coin shop
  Press("IAPShopPanel/CloseBtn");
  Press("KeepPlayingPanel/CloseBtn", 90);
  Press("LevelFailedPanel/CloseBtn", 120);
  Look("home without a full set of lives");
  EXPECT_TRUE(_untermed.empty()) << Report();
}

// The settings dialog's language button takes the next language, saves it, and the open dialog
// and the screen behind it redraw in it at once.
TEST_P(TextTermsTest, TheLanguageButtonSwitchesSavesAndRedrawsAtOnce) {
  Boot({});
  Press("Home/SettingsBtn");
  const std::string other = std::string(GetParam()) == "en" ? "de" : "en";
  const auto text = [&](const char* path) {
    return E().world.FindRoot("Home")->Find(path)->GetComponent<engine::Text>()->text;
  };
  EXPECT_EQ(text("DialogCanvas/SettingsPanel/Window/Title"),
            std::string(GetParam()) == "en" ? "Settings" : "Einstellungen");
  Press("SettingsPanel/LanguageBtn");
  EXPECT_EQ(E().localization.Language(), other);
  EXPECT_EQ(E().prefs.GetString(engine::Engine::kLanguageKey), other);
  EXPECT_EQ(text("DialogCanvas/SettingsPanel/Window/Title"), other == "en" ? "Settings" : "Einstellungen");
  EXPECT_EQ(text("DialogCanvas/SettingsPanel/Window/LanguageRow/LanguageBtn/Label"),
            other == "en" ? "English" : "Deutsch");
  EXPECT_EQ(text("Canvas/PlayBtn/Label"), other == "en" ? "Play" : "Spielen");
  EXPECT_EQ(text("Canvas/LevelLabel/LevelText"), "Level 9");
  EXPECT_TRUE(_untermed.empty()) << Report();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextTermsTest, ::testing::Values("en", "de"));

}  // namespace
