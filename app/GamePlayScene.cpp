#include "app/GamePlayScene.h"

#include "app/SceneBase.h"
#include "board/BoardPrefabs.h"
#include "board/InputManager.h"
#include "dialogs/AppRatePanel.h"
#include "dialogs/FeaturePrefabs.h"
#include "dialogs/IAPShopPanel.h"
#include "economy/CoinManager.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "features/PiggyBankManager.h"
#include "play/FlowPrefabs.h"
#include "play/GameManager.h"
#include "play/GlobalData.h"
#include "play/UIManager.h"
#include "services/QuorilAnalytics.h"
#include "ui/DialogQueue.h"

namespace app {

using namespace engine;

namespace {

// The rating prompt after a level: the stars and the feedback answer are recorded, and a
// feedback answer other than "Other" (which opens the mail) is thanked for.
void OpenRateUs(int level) {
  game::DialogQueue::Instance()->Request("AppRatePanel", [level] {
    game::AppRatePanel* panel = game::AppRatePanel::Show(game::AppRatePanelStyle::Style1);
    if (panel == nullptr) return;
    panel->SetRateCallback([level](int stars) {
      game::QuorilAnalytics::TrackFireEvent("rate_us", {{"stars", stars}, {"level", level}});
    });
    panel->SetFeedbackCallback([](game::FeedbackReason reason) {
      game::QuorilAnalytics::TrackFireEvent("rate_feedback", {{"reason", game::AppRateLocalizations::Name(reason)}});
    });
  });
}

// The coin shop of the in-game screen: the top bar shows nothing while it is open.
void AddCoinShop(game::UIManager& screen) {
  const game::InGameLayout& layout = screen.Layout();
  Node* node = screen.GetEngine().resources.Instantiate(screen.GetEngine(), game::IAPShopPanel::PREFAB,
                                                        &layout.dialogCanvas->GetNode());
  auto* shop = node != nullptr ? node->GetComponent<game::IAPShopPanel>() : nullptr;
  if (shop == nullptr) return;
  shop->SetFlyTarget(layout.coinBar);
  shop->SetTakeCoinCallback([](int coins) { game::CoinManager::Instance()->AddCoin(coins, false, false); });
  shop->SetShowCallback([&screen] { screen.PinnedTopBarUI(false, false); });
  shop->SetHideCallback([&screen] { screen.ResetTopBarUI(); });
  game::UIManager::Hooks hooks;
  hooks.openCoinShop = [shop] { shop->Show(); };
  hooks.openRateUs = OpenRateUs;
  screen.SetHooks(std::move(hooks));
}

}  // namespace

void RegisterGamePlayScene(Engine& engine, GamePlaySetup setup) {
  game::BoardPrefabs::Register(engine);
  game::FlowPrefabs::Register(engine);
  game::FeaturePrefabs::Register(engine);
  game::GlobalData::Reset();
  game::GlobalData& data = game::GlobalData::Instance();
  data.SetTestLevel(std::move(setup.layout), setup.layoutName);
  data.SetLevelOverride(setup.level);
  if (setup.track) {
    data.SetCurrentLevelType(setup.track->type);
    data.SetCurrentLevel(setup.track->level);
  }
  engine.scenes.Register(kGamePlayScene, [](Engine& e) {
    BuildSceneBase(e);
    Node* node = e.world.CreateNode(kGamePlayNode);
    AddCoinShop(*node->AddComponent<game::UIManager>());  // first: the screen is ready when the flow builds the level
    node->AddComponent<game::GameManager>()->SetPiggyBank(game::PiggyBankManager::Instance());
    game::InputManager::Instance();
  });
}

}  // namespace app
