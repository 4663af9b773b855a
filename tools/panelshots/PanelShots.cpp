// Renders every dialog of the game over a stand-in board, and the home and in-game screens of the
// game itself, to PNG files, so their look can be checked without playing to them:
//   panelshots --out DIR [--assets DIR] [--width W --height H] [--language L] [--check-fit]
// --check-fit also measures every text on each picture against its box and lists the ones that
// overflow or are clipped; it then exits 1 when any does.
// Each picture gets a fresh engine, runs the dialog's reveal headless for a fixed time, then
// draws one frame through the SDL backend (software renderer; SDL_VIDEODRIVER=dummy works).
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/HomeScene.h"
#include "board/BoardPrefabs.h"
#include "board/IntroductionPictures.h"
#include "common/DelayedCallManager.h"
#include "common/RiseText.h"
#include "content/ChallengeLevelManager.h"
#include "dialogs/AdOverlayPanel.h"
#include "dialogs/AdvancedShopPanel.h"
#include "dialogs/AppRateFeedbackPanel.h"
#include "dialogs/AppRatePanel.h"
#include "dialogs/AppRateThanksPanel.h"
#include "dialogs/BossLevelStartPanel.h"
#include "dialogs/ConsentPanel.h"
#include "dialogs/ExtraFunctionPanel.h"
#include "dialogs/FeaturePrefabs.h"
#include "dialogs/GiveUpConfirmPanel.h"
#include "dialogs/IAPShopPanel.h"
#include "dialogs/IntroductionPanels.h"
#include "dialogs/KeepPlayingPanel.h"
#include "dialogs/LevelFailedPanel.h"
#include "dialogs/LevelPassedMultiplePanel.h"
#include "dialogs/LevelStartBoosterSelectorPanel.h"
#include "dialogs/OutOfLivesPanel.h"
#include "dialogs/PausePanel.h"
#include "dialogs/SettingsPanel.h"
#include "economy/CoinManager.h"
#include "economy/HealthManager.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/TextFit.h"
#include "features/PiggyBankDataManager.h"
#include "guides/FunctionGuideManager.h"
#include "guides/GameElementGuideManager.h"
#include "guides/GameElementType.h"
#include "play/FlowPrefabs.h"
#include "services/AdOverlay.h"
#include "services/LocalAdNetwork.h"
#include "ui/AdBannerBar.h"
#include "ui/CoinBar.h"
#include "ui/GlobalToastManager.h"
#include "ui/HealthBar.h"
#include "ui/OpenPanels.h"
#include "ui/StarBar.h"

namespace {

using game::FailLoseItemInfo;
using game::FailLoseItemType;

const std::vector<FailLoseItemInfo> kLoss{{FailLoseItemType::Life, 1}, {FailLoseItemType::Star, 12}};

// One picture to take. The name is also the file name, so two shots with the same name would
// overwrite each other.
struct Shot {
  std::string name;
  double seconds;  // of reveal before the picture
  // Runs once, after the first frames have been stepped. The canvas is null for a shot with a
  // sceneLevel, so such a setup must reach its dialog through button presses.
  std::function<void(engine::Engine&, engine::Node* canvas)> setup;
  std::optional<int> sceneLevel =
      std::nullopt;  // the game's own scenes instead of the stand-in: home at this saved level
  // Faults the picture cannot show: a card text with more lines than the rows that show it.
  std::function<std::vector<std::string>(engine::Engine&)> check = nullptr;
};

// Creates the prefab under the canvas and returns its T component. The prefab must already be
// registered, which Render does before it calls setup, and must carry a T, since the result is
// used unchecked.
template <class T>
T* Make(engine::Engine& e, const char* prefab, engine::Node* canvas) {
  return e.resources.Instantiate(e, prefab, canvas)->GetComponent<T>();
}

// A stand-in board: rows of shelves with goods, so the dim backdrop has something to dim.
void BuildBoard(engine::Engine& e) {
  engine::Node* cam = e.world.CreateNode("Main Camera");
  cam->SetLocalPosition({0, 0, -10});
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->orthographicSize = 5;
  camera->backgroundColor = engine::Color::FromHex("6FB7D9");
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 3; ++col) {
      engine::Node* shelf = e.world.CreateNode("Shelf", nullptr);
      // Centres the grid on the origin: columns at -1.8, 0 and 1.8, rows at 2.4, 0.8, -0.8 and
      // -2.4. Tiles of 1.7 x 1.3 leave gaps of 0.1 across and 0.3 down.
      shelf->SetLocalPosition({-1.8f + 1.8f * col, 2.4f - 1.6f * row, 0});
      auto* s = shelf->AddComponent<engine::SpriteRenderer>("Textures/Demo/Tile", engine::Vec2{1.7f, 1.3f});
      s->tint = engine::Color::FromHex("C98A4B");
      for (int slot = 0; slot < 3; ++slot) {
        engine::Node* item = e.world.CreateNode("Item", shelf);
        // Relative to the shelf, its parent: slots at -0.5, 0 and 0.5.
        item->SetLocalPosition({-0.5f + 0.5f * slot, 0.05f, 0});
        // Numbers the 36 goods in reading order and wraps them onto pictures 1 to 12, so each
        // picture appears three times. The last one, row 3, col 2, slot 2, is 35 % 12 + 1 = 12.
        auto* g = item->AddComponent<engine::SpriteRenderer>(
            "Textures/NewItems/" + std::to_string(1 + (row * 9 + col * 3 + slot) % 12), engine::Vec2{0.5f, 0.5f});
        // Draws the goods over their shelf tile, which keeps the default order.
        g->sortingOrder = 1;
      }
    }
  }
}

// Returns the canvas the dialogs are put on. The coin and health bars sit on a second canvas with
// a higher order, so they stay in front of a dialog; shots that must not show them call
// HideTopBar.
engine::Node* BuildScreen(engine::Engine& e) {
  engine::Node* canvasNode = e.world.CreateNode("Canvas");
  canvasNode->AddComponent<engine::Canvas>(10);
  engine::Node* top = e.world.CreateNode("TopBar");
  top->AddComponent<engine::Canvas>(20);
  game::HealthBar::Create(top, {-200, 580});
  game::CoinBar::Create(top, {180, 580});
  return canvasNode;
}

// Takes the daily reward that greets a returning player, if it does.
void TakeDailyReward(engine::Engine& e) {
  // Capturing the engine by reference is sound because Render keeps it alive while these calls
  // come due.
  game::DelayedCallManager::SetTimeout(0.8, [&e] { game::OpenPanels::Press(e, "DailySignInPanel/GetBtn"); });
}

// A home button once the daily reward is taken.
void OpenFromHome(engine::Engine& e, const char* button) {
  TakeDailyReward(e);
  // Both calls are queued at once, so 3.0 s counts from setup, not from the reward press at 0.8 s.
  // The lambda keeps only the pointer, so the button path must outlive it; the callers pass string
  // literals.
  game::DelayedCallManager::SetTimeout(3.0, [&e, button] { game::OpenPanels::Press(e, button); });
}

// Home's play button once the daily reward is taken, then the level-start selector's once it
// stands still.
void PlayFromHome(engine::Engine& e, engine::Node*) {
  TakeDailyReward(e);
  game::DelayedCallManager::SetTimeout(3.0, [&e] { game::OpenPanels::Press(e, "Home/PlayBtn"); });
  // Comes 0.8 s after home's press. Shots inside the level time their own presses from here, the
  // first at 4.8 s.
  game::DelayedCallManager::SetTimeout(3.8,
                                       [&e] { game::OpenPanels::Press(e, "LevelStartBoosterSelectorPanel/PlayBtn"); });
}

void HideTopBar(engine::Engine& e) { e.world.FindRoot("TopBar")->SetActive(false); }

// The challenge screen in every state of a cell: level 1 completed (its best score), level 5
// unlocked (its two prizes), the rest priced or not opened yet.
void OpenChallenges(engine::Engine& e, const char* tab) {
  const game::ChallengeLevelManager* challenges = game::ChallengeLevelManager::Instance();
  // The records are written at setup, well before the challenge button is pressed at 3.0 s, so the
  // screen opens on them.
  challenges->CompleteLevel(game::ChallengeLevelType::Hard, 1, 12345);
  challenges->UnlockLevelItem(game::ChallengeLevelType::Hard, 5);
  OpenFromHome(e, "Home/ChallengeBtn");
  // A null tab leaves the screen on the tab it opens with. Otherwise the tab is pressed 0.8 s
  // after the screen's own button.
  if (tab != nullptr) game::DelayedCallManager::SetTimeout(3.8, [&e, tab] { game::OpenPanels::Press(e, tab); });
}

// The first-launch tutorial on level 1, moved on `taps` steps (four steps, then its last words);
// a step's texts have faded in 0.8 s after its tap.
void RunTutorial(engine::Engine& e, int taps) {
  // Taps fall at 1.5, 2.9, 4.3 and 5.7 s. The tutorial shots with taps are taken 2.6 s after their
  // last one: two taps end at 2.9 s and the picture is at 5.5 s. Zero taps queue nothing and show
  // the first step.
  for (int k = 0; k < taps; ++k)
    game::DelayedCallManager::SetTimeout(1.5 + 1.4 * k,
                                         [&e] { game::OpenPanels::Press(e, "TutorialPanel/ContinueBtn"); });
}

const std::vector<Shot>& Shots() {
  static const std::vector<Shot> shots{
      {"LevelPassedMultiplePanel", 2.2,
       [](engine::Engine& e, engine::Node* c) {
         HideTopBar(e);
         // The stored amount already includes the 20 passed to Show, so the bank held 250 before
         // this pass. It must be set before the dialog is made.
         game::PiggyBankDataManager::SetPiggyBankCoin(270);  // the pass has saved its share of 20
         Make<game::LevelPassedMultiplePanel>(e, game::LevelPassedMultiplePanel::PREFAB, c)
             ->Show(12, game::CurrencyType::Coin, 10, 0, 20, 7, true);
       }},
      {"LevelPassedMultiplePanel-Filling", 1.0,
       [](engine::Engine& e, engine::Node* c) {
         HideTopBar(e);
         game::PiggyBankDataManager::SetPiggyBankCoin(270);  // the pass has saved its share of 20
         // Same dialog and amounts as the shot before, caught at 1.0 s instead of 2.2 s, while the
         // reveal is still going on.
         Make<game::LevelPassedMultiplePanel>(e, game::LevelPassedMultiplePanel::PREFAB, c)
             ->Show(12, game::CurrencyType::Coin, 10, 0, 20, 7, true);
       }},
      {"LevelPassedMultiplePanel-Level3", 1.0,
       [](engine::Engine& e, engine::Node* c) {
         HideTopBar(e);
         // The empty optional takes the place of the piggy bank's share, so this pass has none to
         // show.
         Make<game::LevelPassedMultiplePanel>(e, game::LevelPassedMultiplePanel::PREFAB, c)
             ->Show(3, game::CurrencyType::Coin, 10, 0, std::nullopt, 0, false);
       }},
      {"LevelPassedMultiplePanel-CoinBurst", 2.4,
       [](engine::Engine& e, engine::Node* c) {
         HideTopBar(e);
         Make<game::LevelPassedMultiplePanel>(e, game::LevelPassedMultiplePanel::PREFAB, c)
             ->Show(12, game::CurrencyType::Coin, 10, 0, std::nullopt, 7, true);
         // Collected a moment before the picture: the coins are bursting out.
         game::DelayedCallManager::SetTimeout(
             2.0, [&e] { game::OpenPanels::Press(e, "LevelPassedMultiplePanel/SingleCollectBtn"); });
       }},
      {"KeepPlayingPanel", 1.5,
       [](engine::Engine& e, engine::Node* c) {
         game::LevelFailedKeepPlayingInfo info{"Game/KeepPlaying/TimeUpTitle", "Game/KeepPlaying/TimeUpMessage", true,
                                               ""};
         Make<game::KeepPlayingPanel>(e, game::KeepPlayingPanel::PREFAB, c)->Show(info, kLoss, 200);
       }},
      {"KeepPlayingPanel-NoAdsToast", 1.5,
       [](engine::Engine& e, engine::Node* c) {
         game::LevelFailedKeepPlayingInfo info{"Game/KeepPlaying/OutOfSpaceTitle", "Game/KeepPlaying/OutOfSpaceMessage",
                                               true, ""};
         Make<game::KeepPlayingPanel>(e, game::KeepPlayingPanel::PREFAB, c)->Show(info, kLoss, 200);
         // Starts together with the dialog, so the toast has to last beyond 1.5 s to be in the
         // picture.
         game::GlobalToastManager::Instance()->ShowNoAdsAvailableToast();
       }},
      {"LevelFailedPanel", 1.6,
       [](engine::Engine& e, engine::Node* c) {
         Make<game::LevelFailedPanel>(e, game::LevelFailedPanel::PREFAB, c)->Show(kLoss, game::LevelFailReason::OutOfSpace);
       }},
      {"LevelFailedPanel-TimeUp", 1.6,
       [](engine::Engine& e, engine::Node* c) {
         Make<game::LevelFailedPanel>(e, game::LevelFailedPanel::PREFAB, c)->Show(kLoss, game::LevelFailReason::TimeUp);
       }},
      {"GiveUpConfirmPanel", 0.6,
       [](engine::Engine& e, engine::Node* c) {
         Make<game::GiveUpConfirmPanel>(e, game::GiveUpConfirmPanel::PREFAB, c)->Show(kLoss, [] {});
       }},
      {"OutOfLivesPanel-NotEnoughCoin", 0.7,
       [](engine::Engine& e, engine::Node* c) {
         // The lives are spent before the dialog is created, so it opens on what is left of them.
         for (int i = 0; i < 5; ++i) game::HealthManager::Instance()->SpendHealth();
         auto* panel = Make<game::OutOfLivesPanel>(e, game::OutOfLivesPanel::PREFAB, c);
         panel->Show(250);
         // Rises from a button that belongs to the dialog, so it can only be created once the
         // dialog exists. The text moves, which ties the picture to a short time.
         game::RiseText::Create(e, e.world.FindByName("BuyHealthBtn"), game::BasePanel::NOT_ENOUGH_COIN);
       }},
      {"AdOverlayPanel-Rewarded", 4.0,
       [](engine::Engine&, engine::Node*) {
         // The ad network opens its overlay itself, so no canvas is needed. The next entry makes
         // the same call and waits until 10.5 s, when the reward has been earned.
         game::LocalAdNetwork::Instance()->OpenOverlay(game::AdType::RewardedVideo, {});
       }},
      {"AdOverlayPanel-RewardEarned", 10.5,
       [](engine::Engine&, engine::Node*) {
         game::LocalAdNetwork::Instance()->OpenOverlay(game::AdType::RewardedVideo, {});
       }},
      {"PausePanel", 0.6,
       [](engine::Engine& e, engine::Node* c) { Make<game::PausePanel>(e, game::PausePanel::PREFAB, c)->Show(); }},
      {"SettingsPanel", 0.6,
       [](engine::Engine& e, engine::Node* c) {
         Make<game::SettingsPanel>(e, game::SettingsPanel::PREFAB, c)->Show();
       }},
      {"ExtraFunctionPanel", 0.6,
       [](engine::Engine& e, engine::Node* c) {
         Make<game::ExtraFunctionPanel>(e, game::ExtraFunctionPanel::PREFAB, c)
             ->Show(game::FunctionType::MagicStick, 200, 3);
       }},
      {"LevelStartBoosterSelectorPanel", 0.6,
       [](engine::Engine& e, engine::Node* c) {
         Make<game::LevelStartBoosterSelectorPanel>(e, game::LevelStartBoosterSelectorPanel::PREFAB, c)
             ->Show(game::LevelType::Normal, 4, true,
                    {game::BoosterType::RemoveItems, game::BoosterType::AddTime, game::BoosterType::DoubleStar});
       }},
      {"LevelStartBoosterSelectorPanel-SuperHard", 0.6,
       [](engine::Engine& e, engine::Node* c) {
         Make<game::LevelStartBoosterSelectorPanel>(e, game::LevelStartBoosterSelectorPanel::PREFAB, c)
             ->Show(game::LevelType::SuperHard, 28, false,
                    {game::BoosterType::RemoveItems, game::BoosterType::AddTime, game::BoosterType::DoubleStar});
       }},
      {"ChallengeLevelPanel", 4.0, [](engine::Engine& e, engine::Node*) { OpenChallenges(e, nullptr); }, 30},
      {"ChallengeLevelPanel-SuperHard", 4.5,
       [](engine::Engine& e, engine::Node*) { OpenChallenges(e, "ChallengeLevelPanel/SuperHardTabBtn"); }, 30},
      {"ChallengeLevelPanel-NotOpenYet", 4.0, [](engine::Engine& e, engine::Node*) { OpenChallenges(e, nullptr); }, 9},
      {"Tutorial-Board", 1.5, [](engine::Engine& e, engine::Node*) { RunTutorial(e, 0); }, 1},
      {"Tutorial-TimeBar", 4.1, [](engine::Engine& e, engine::Node*) { RunTutorial(e, 1); }, 1},
      {"Tutorial-StarBar", 5.5, [](engine::Engine& e, engine::Node*) { RunTutorial(e, 2); }, 1},
      {"Tutorial-FunctionBar", 6.9, [](engine::Engine& e, engine::Node*) { RunTutorial(e, 3); }, 1},
      {"Tutorial-Finish", 8.3, [](engine::Engine& e, engine::Node*) { RunTutorial(e, 4); }, 1},
      {"IAPShopPanel", 0.6,
       [](engine::Engine& e, engine::Node* c) { Make<game::IAPShopPanel>(e, game::IAPShopPanel::PREFAB, c)->Show(); }},
      {"AdvancedShopPanel-Environments", 4.0,
       [](engine::Engine& e, engine::Node*) {
         TakeDailyReward(e);
         game::DelayedCallManager::SetTimeout(3.0, [&e] { game::OpenPanels::Press(e, "Home/StyleShopBtn"); });
       },
       9},
      {"AdvancedShopPanel-Shelves", 4.5,
       [](engine::Engine& e, engine::Node*) {
         TakeDailyReward(e);
         game::DelayedCallManager::SetTimeout(3.0, [&e] { game::OpenPanels::Press(e, "Home/StyleShopBtn"); });
         // The tab can only be pressed once the shop is open: 0.8 s after its button, with 0.7 s
         // left before the picture.
         game::DelayedCallManager::SetTimeout(
             3.8, [&e] { game::OpenPanels::Press(e, "AdvancedShopPanel/ContainerTabBtn"); });
       },
       9},
      {"LuckyWheelPanel", 4.0, [](engine::Engine& e, engine::Node*) { OpenFromHome(e, "Home/LuckyWheelBtn"); }, 9},
      {"LuckyWheelPanel-Won", 9.5,
       [](engine::Engine& e, engine::Node*) {
         OpenFromHome(e, "Home/LuckyWheelBtn");
         // Leaves 5.7 s between the spin and the picture for the wheel to stop and the prize to
         // come up.
         game::DelayedCallManager::SetTimeout(3.8, [&e] { game::OpenPanels::Press(e, "LuckyWheelPanel/FreeSpinBtn"); });
       },
       9},
      {"PiggyBankPanel", 4.0, [](engine::Engine& e, engine::Node*) { OpenFromHome(e, "Home/PiggyBankBtn"); }, 9},
      {"PiggyBankPanel-Breaking", 4.3,
       [](engine::Engine& e, engine::Node*) {
         // A bank can be broken from half full, and 400 is past half of the 600 that fill it. With
         // less, the press at 3.8 s would not break it. The picture follows that press by 0.5 s,
         // in the middle of the breaking.
         game::PiggyBankDataManager::SetPiggyBankCoin(400);
         OpenFromHome(e, "Home/PiggyBankBtn");
         game::DelayedCallManager::SetTimeout(3.8, [&e] { game::OpenPanels::Press(e, "PiggyBankPanel/BreakBtn"); });
       },
       9},
      {"UnlockChestRewardPanel", 6.0, [](engine::Engine& e, engine::Node*) { OpenFromHome(e, "Home/LevelChestBtn"); },
       10},
      {"Home", 3.5, [](engine::Engine& e, engine::Node*) { TakeDailyReward(e); }, 9},
      {"DailySignInPanel", 1.0, [](engine::Engine&, engine::Node*) {}, 9},
      {"GamePlay", 6.6,
       [](engine::Engine& e, engine::Node* c) {
         PlayFromHome(e, c);
         // A save without introduction records still owes level 9's elements: back layers, locks.
         for (double at : {4.8, 5.8})
           game::DelayedCallManager::SetTimeout(
               at, [&e] { game::OpenPanels::Press(e, "UnlockGameElementPanel/CloseBtn"); });
       },
       9},
      {"GamePlay-Level2", 5.0, PlayFromHome, 2},
      {"GamePlay-Boss", 9.0,
       [](engine::Engine& e, engine::Node* c) {
         PlayFromHome(e, c);
         // The same two introductions are closed here; the 3.2 s that remain let the boss level's
         // own opening play out.
         for (double at : {4.8, 5.8})
           game::DelayedCallManager::SetTimeout(
               at, [&e] { game::OpenPanels::Press(e, "UnlockGameElementPanel/CloseBtn"); });
       },
       10},
      {"BossLevelStartPanel", 0.9,
       [](engine::Engine& e, engine::Node* c) {
         Make<game::BossLevelStartPanel>(e, game::BossLevelStartPanel::PREFAB, c)->Show();
       }},
      {"AppRatePanel", 0.5, [](engine::Engine&, engine::Node*) { game::AppRatePanel::Show(); }},
      {"AppRatePanel-ThreeStars", 0.5,
       [](engine::Engine&, engine::Node*) { game::AppRatePanel::Show()->ChooseStar(2); }},
      {"AppRatePanel-Style2", 0.5,
       [](engine::Engine&, engine::Node*) { game::AppRatePanel::Show(game::AppRatePanelStyle::Style2); }},
      {"AppRateFeedbackPanel", 0.5,
       [](engine::Engine&, engine::Node*) {
         game::AppRateFeedbackPanel::Show()->Choose(game::FeedbackReason::ToManyAds);
       }},
      {"ConsentPanel", 0.5,
       [](engine::Engine& e, engine::Node* c) {
         Make<game::ConsentPanel>(e, game::ConsentForm::PREFAB, c)->ShowForm({}, {}, {});
       }},
      {"ConsentPanel-Options", 0.5,
       [](engine::Engine& e, engine::Node* c) {
         Make<game::ConsentPanel>(e, game::ConsentForm::PREFAB, c)
             ->ShowForm({.accepted = true, .canClose = true}, {}, {});
         // These 30 frames are stepped within setup, so they come on top of the shot's 0.5 s,
         // which starts only after the press below.
         for (int frame = 0; frame < 30; ++frame) e.Step(1.0 / 60);  // the window has popped up
         game::OpenPanels::Press(e, "ConsentPanel/OptionsBtn");
       }},
      {"AppRateThanksPanel", 0.5, [](engine::Engine&, engine::Node*) { game::AppRateThanksPanel::Show(); }},
  };
  return shots;
}

// One picture per introduction the guide settings author: each function's and each board
// element's dialog.
std::vector<Shot> IntroductionShots(const std::filesystem::path& assets) {
  std::vector<Shot> shots;
  // Reads the authored entries straight from the file, because the shots are listed before any
  // engine exists. A missing file or a root that is not an object gives an empty array, and so no
  // shots, instead of stopping the run.
  const auto entries = [&](const char* file) {
    std::ifstream in(assets / "GuideSettings" / file);
    // The last argument turns exceptions off: bad or empty input gives a discarded value, which
    // fails the is_object test below.
    const auto json = nlohmann::ordered_json::parse(in, nullptr, false);
    return json.is_object() ? json.value("guideConfigSettings", nlohmann::ordered_json::array())
                            : nlohmann::ordered_json::array();
  };
  for (const auto& entry : entries("FunctionGuideSettings.json")) {
    const std::string name = entry.value("functionName", "");
    shots.push_back(
        {"UnlockFunctionPanel-" + entry.value("functionType", ""), 1.0, [name](engine::Engine&, engine::Node*) {
           // Only the name was captured; the full setting is looked up in the manager when the
           // shot runs. A name the manager does not know opens nothing, and the picture shows the
           // bare board.
           for (const auto& setting : game::FunctionGuideManager::Instance()->GuideConfigSettings())
             if (setting.functionName == name) game::UnlockFunctionPanel::ShowByPanel(setting);
         }});
  }
  // An element's introduction is tied to its first level only once the level catalogue is read;
  // the dialog needs just the authored texts and the element.
  for (const auto& entry : entries("GameElementGuideSettings.json")) {
    const std::string name = entry.value("element", "");
    const std::optional<game::GameElementType> element = game::GameElementTypeFromName(name);
    // A name that matches no element gives no shot, which also makes the dereferences in the
    // lambdas below valid.
    if (!element) continue;
    shots.push_back({"UnlockGameElementPanel-" + name, 1.0,
                     [element](engine::Engine&, engine::Node*) {
                       for (const auto& setting : game::GameElementGuideManager::Instance()->GuideConfigSettings())
                         if (setting.element == *element) game::UnlockGameElementPanel::ShowByPanel(setting);
                     },
                     std::nullopt,
                     // The picture is a template of the board's; without it the dialog shows an empty box.
                     [element](engine::Engine& e) {
                       // Runs only with --check-fit, after the picture is saved, and turns a
                       // missing template into a fault that fails the shot.
                       const std::string picture = game::IntroductionPictures::PrefabPath(*element);
                       return e.resources.HasPrefab(picture) ? std::vector<std::string>{}
                                                             : std::vector<std::string>{"no picture " + picture};
                     }});
  }
  return shots;
}

// The card's text in the current language has no more lines than the rows that show it.
std::vector<std::string> CardLinesFit(engine::Engine& e, const game::AdCard& card, int rows) {
  // A temporary text component turns the card's term into the words of the running engine's
  // language, so the lines are counted in what the player would read.
  auto* probe = e.world.CreateNode("CardTextProbe")->AddComponent<engine::Text>();
  probe->SetTermOrText(card.text);
  // Counts line breaks in the text itself, not lines made by wrapping: "a\nb" has one break and
  // gives 2, an empty text gives 1.
  const int lines = 1 + static_cast<int>(std::count(probe->text.begin(), probe->text.end(), '\n'));
  e.world.Destroy(&probe->GetNode());
  if (lines <= rows) return {};
  return {"'" + probe->text + "' has " + std::to_string(lines) + " lines, " + std::to_string(rows) + " rows show it"};
}

// Each house card in the banner and in the full-screen ad.
std::vector<Shot> AdCardShots(const std::filesystem::path& assets) {
  std::vector<Shot> shots;
  // The k-th card; the network hands its cards out in turn.
  const auto card = [](size_t k) {
    // Wraps the index, so with 3 cards k = 4 gives the second. With no cards in the settings the
    // network's own NextCard is used, which avoids a division by zero.
    const auto& cards = game::LocalAdNetwork::Instance()->Settings().cards;
    return cards.empty() ? game::LocalAdNetwork::Instance()->NextCard() : cards[k % cards.size()];
  };
  std::ifstream in(assets / "LocalAdNetworkSettings.json");
  const auto json = nlohmann::ordered_json::parse(in, nullptr, false);
  // Counted from the file, as no network is running yet. At least 1, so a missing file or an empty
  // list still gives one banner and one full-screen shot.
  const size_t count =
      std::max<size_t>(1, json.is_object() ? json.value("cards", nlohmann::ordered_json::array()).size() : 0);
  for (size_t k = 0; k < count; ++k) {
    // File names count from 1: the card at index 0 is saved as AdBannerBar-1.
    const std::string n = std::to_string(k + 1);
    shots.push_back({"AdBannerBar-" + n, 0.2,
                     [card, k](engine::Engine&, engine::Node*) {
                       game::LocalAdNetwork::Instance()->BannerSurface()->ShowCard(card(k));
                     },
                     std::nullopt,
                     [card, k](engine::Engine& e) { return CardLinesFit(e, card(k), game::AdBannerBar::TEXT_LINES); }});
    shots.push_back({"AdOverlayPanel-Interstitial-" + n, 1.0,
                     [k](engine::Engine&, engine::Node*) {
                       game::LocalAdNetwork* network = game::LocalAdNetwork::Instance();
                       // The overlay is not told which card to show; it takes the network's next
                       // one. Drawing k cards first brings up the wanted one: for k = 2 the first
                       // two are used up and the third is shown. This relies on the turn starting
                       // at the first card.
                       for (size_t i = 0; i < k; ++i) network->NextCard();
                       network->OpenOverlay(game::AdType::Interstitial, {});
                     },
                     std::nullopt,
                     [card, k](engine::Engine& e) {
                       // Looks the card up again by index instead of asking the overlay, so it
                       // must be the one the loop above leads to.
                       return CardLinesFit(e, card(k), game::AdOverlayPanel::CARD_LINES);
                     }});
  }
  return shots;
}

// Settings shared by the whole run; main replaces the defaults with what the command line gives.
struct RenderOptions {
  std::filesystem::path assets, out;
  int width = 720, height = 1280;
  std::string language = engine::Localization::kSourceLanguage;
  bool checkFit = false;
};

// Takes one shot and returns false when the window or the picture fails or, with checkFit, when a
// text overflows or the shot's own check finds a fault. The order matters: state first, then
// setup, the reveal, the drawn frame, and last the measuring of that frame.
bool Render(const Shot& shot, const RenderOptions& o) {
  engine::EngineOptions options;
  options.assetsDir = o.assets;
  options.echoLog = false;
  options.systemLanguage = o.language;
  engine::Engine e(options);
  engine::Node* canvas = nullptr;
  if (shot.sceneLevel) {
    // The level is saved before the scenes load, so home opens with it.
    e.prefs.SetInt("Level", *shot.sceneLevel);
    e.scenes.LoadScene(app::RegisterGameScenes(e, {}));
    // Lets the loaded scene run a frame before coins are added and setup queues its presses.
    e.Step(1.0 / 60);
    game::CoinManager::Instance()->AddCoin(1280, false);
  } else {
    game::BoardPrefabs::Register(e);  // the introductions draw the board's own shelves and goods
    // Registration has to come before setup, whose Make calls instantiate these prefabs by path.
    game::FlowPrefabs::Register(e);
    game::FeaturePrefabs::Register(e);
    // Added before BuildScreen, so the coin bar is created with this amount already there.
    game::CoinManager::Instance()->AddCoin(1280, false);
    BuildBoard(e);
    canvas = BuildScreen(e);
  }
  // Gives the new nodes a frame before setup touches them. A scene shot has run one frame already,
  // so this is its second.
  e.Step(1.0 / 60);
  shot.setup(e, canvas);
  // Fixed steps of 1/60 s make the reveal independent of the machine's speed: 1.5 s is about 90
  // frames however long they take to compute.
  for (double t = 0; t < shot.seconds; t += 1.0 / 60) e.Step(1.0 / 60);

  engine::SdlBackend backend;
  engine::WindowOptions window;
  window.width = o.width;
  window.height = o.height;
  // A single frame ends Run by itself; without the limit the window would stay open and the next
  // shot would never start.
  window.frames = 1;
  window.softwareRenderer = true;
  window.screenshot = o.out / (shot.name + ".png");
  // Run is tried only when Open succeeded. Either failure gives up on this shot before its line is
  // printed or its texts are measured.
  if (!backend.Open(e, window) || backend.Run() != 0) return false;
  std::printf("%s  open: %zu, buttons:", window.screenshot.string().c_str(), game::OpenPanels::Names(e).size());
  // The open dialogs and pressable buttons show whether the queued presses led where the shot
  // meant to go, even without looking at the picture.
  for (const std::string& path : game::OpenPanels::PressableButtons(e)) std::printf(" %s", path.c_str());
  std::printf("\n");
  if (!o.checkFit) return true;
  // Measures the draw list of the frame just drawn, so it has to follow Run.
  const auto overflows = engine::FindOverflowingTexts(e.drawList, e.resources);
  for (const engine::TextOverflow& f : overflows)
    std::printf("  %s [%s %dx%d]: '%s' needs %dx%d px, its box %dx%d\n", shot.name.c_str(), o.language.c_str(), o.width,
                o.height, f.text.c_str(), f.neededWidth, f.neededHeight, f.boxWidth, f.boxHeight);
  // An empty std::function tests false; calling it would throw, so shots without a check get an
  // empty list.
  const std::vector<std::string> faults = shot.check ? shot.check(e) : std::vector<std::string>{};
  for (const std::string& fault : faults)
    std::printf("  %s [%s %dx%d]: %s\n", shot.name.c_str(), o.language.c_str(), o.width, o.height, fault.c_str());
  return overflows.empty() && faults.empty();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Renders every dialog to a PNG"};
  RenderOptions o;
  o.out = "panelshots";
  // The macro must expand to a string literal, which the compiler joins with "/assets". The
  // default thus points into the source tree fixed at build time, whatever the working directory,
  // while the output folder above is relative to it.
  o.assets = SHELFTRIO_SOURCE_DIR "/assets";
  app.add_option("--out", o.out, "folder for the pictures");
  app.add_option("--assets", o.assets, "assets folder");
  app.add_option("--width", o.width, "window width in pixels");
  app.add_option("--height", o.height, "window height in pixels");
  app.add_option("--language", o.language, "language of the texts (a catalogue under Localization/)");
  app.add_flag("--check-fit", o.checkFit, "report every text that does not fit its box; exit 1 if any");
  CLI11_PARSE(app, argc, argv);
  // Creates missing parent folders too and accepts an existing one; any other failure throws and
  // ends the run before a picture is taken.
  std::filesystem::create_directories(o.out);
  int failed = 0;
  for (const Shot& shot : Shots()) failed += Render(shot, o) ? 0 : 1;
  // Built only after parsing, since the list depends on the chosen assets folder.
  for (const Shot& shot : IntroductionShots(o.assets)) failed += Render(shot, o) ? 0 : 1;
  for (const Shot& shot : AdCardShots(o.assets)) failed += Render(shot, o) ? 0 : 1;
  // The count is reduced to 0 or 1, because many systems keep only the low 8 bits of an exit code
  // and 256 failures would read as success.
  return failed == 0 ? 0 : 1;
}
