#include "dialogs/PiggyBankPanel.h"

#include <algorithm>

#include "common/AudioManager.h"
#include "common/Date.h"
#include "common/GameAudioClips.h"
#include "economy/CoinManager.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "features/PiggyBankDataManager.h"
#include "features/PiggyBankEvents.h"
#include "features/PiggyBankHelper.h"
#include "features/PiggyBankLocalization.h"
#include "features/PiggyBankManager.h"
#include "ui/ClickSound.h"
#include "ui/PanelManager.h"
#include "ui/RevealAnimations.h"
#include "ui/ThemeWidgets.h"

namespace game {
namespace {

constexpr float kBarWidth = 460;

}  // namespace

void PiggyBankPanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("PiggyBankPanel", parent);
    ThemeWidgets::Backdrop(panel);
    engine::Node* window = ThemeWidgets::Window(panel, {0, 0}, {620, 780}, "Function/PiggyBank/Title");
    ThemeWidgets::MakeCloseButton(window, {282, 360});
    ThemeWidgets::MakeIcon(window, "Piggy", "Textures/UI/Piggy", {0, 170}, {220, 220});
    engine::Node* amount = ThemeWidgets::MakeNode(window, "Amount", {0, 20});
    ThemeWidgets::MakeIcon(amount, "Coin", "Textures/UI/Coin", {-90, 0}, {64, 64});
    ThemeWidgets::MakeText(amount, "AmountText", "0", {30, 0}, {200, 60}, Theme::TITLE_SIZE, Theme::TEXT_DARK, true);
    engine::Node* bar = ThemeWidgets::MakeNode(window, "Progress", {0, -70});
    ThemeWidgets::MakeBox(bar, "Track", {}, {kBarWidth + 12, 40}, Theme::BAR_FILL, 20);
    auto* fill = ThemeWidgets::MakeNode(bar, "Fill")->AddComponent<engine::Image>();
    fill->size = {kBarWidth, 26};
    fill->color = Theme::Colors(ButtonStyle::Gold).face;
    ThemeWidgets::MakeBox(bar, "HalfTick", {0, 0}, {4, 40}, Theme::TEXT_LIGHT, 2);
    ThemeWidgets::MakeText(bar, "HalfText", "", {0, -44}, {120, 36}, Theme::SMALL_SIZE);
    ThemeWidgets::MakeText(bar, "FullText", "", {kBarWidth / 2 - 20, -44}, {120, 36}, Theme::SMALL_SIZE);
    ThemeWidgets::MakeText(window, "DescText", "", {0, -170}, {560, 80}, Theme::SMALL_SIZE);
    ThemeWidgets::MakeButton(window, "BreakBtn", ButtonStyle::Green, {0, -285}, {360, 110}, "Function/PiggyBank/Break");
    panel->AddComponent<PiggyBankPanel>();
    panel->SetActive(false);
    return panel;
  });
}

PiggyBankPanel* PiggyBankPanel::ShowByPanel(PanelOpenWay openWay) {
  auto* panel = PanelManager::Instance()->CreatePanel<PiggyBankPanel>(PANEL_NAME, 1);
  if (panel == nullptr) return nullptr;
  panel->SetPanel(true, false);
  panel->SetPanelOpenWay(openWay);
  panel->Show();
  return panel;
}

void PiggyBankPanel::Awake() {
  _breakButton = ThemeWidgets::FindButton(GetNode(), "Window/BreakBtn");
  engine::Button* close = ThemeWidgets::FindButton(GetNode(), "Window/CloseBtn");
  if (_breakButton == nullptr || close == nullptr) {
    engine::LogError("PiggyBankPanel: the layout lacks its buttons");
    return;
  }
  ClickSound::Bind(_breakButton, [this] { ClickBreak(); });
  ClickSound::Bind(close, [this] { ClickClose(); });
  _coinChanged = PiggyBankEvents::Instance().PiggyBankCoinChanged.Subscribe([this](int) { Refresh(); });
}

void PiggyBankPanel::Show() {
  if (_breakButton == nullptr) return;
  Open();
  PiggyBankDataManager::SetLastPiggyBankShowTime(Date::GetEpochTimeSeconds());
  AudioManager::Instance()->PlayOneShot(GameAudioClips::COLLECT_ITEM());
  if (!_isInited) {
    _isInited = true;
    const int capacity = PiggyBankManager::Instance()->GetMaxCoin();
    engine::Node& window = *GetNode().Find("Window");
    ThemeWidgets::FindText(window, "Progress/FullText")->text = std::to_string(capacity);
    ThemeWidgets::FindText(window, "Progress/HalfText")->text = std::to_string(capacity / 2);
  }
  Refresh();
  engine::Node* window = GetNode().Find("Window");
  RevealAnimations::Prepare(window);
  RevealAnimations::Pop(window, 1.05f, 0.2, 0.1);
}

void PiggyBankPanel::Refresh() {
  if (_breakButton == nullptr) return;
  engine::Node& window = *GetNode().Find("Window");
  const int coins = PiggyBankHelper::GetPiggyBankCoin();
  const int capacity = PiggyBankManager::Instance()->GetMaxCoin();
  const float fill = capacity > 0 ? std::min(static_cast<float>(coins) / static_cast<float>(capacity), 1.0f) : 1.0f;
  ThemeWidgets::FindText(window, "Amount/AmountText")->text = std::to_string(coins);
  window.Find("Progress/Fill")->GetComponent<engine::Image>()->fillAmount = fill;
  const char* term = fill >= 1.0f   ? PiggyBankLocalization::TERM_DESC_FULL
                     : fill >= 0.5f ? PiggyBankLocalization::TERM_DESC_HALF
                                    : PiggyBankLocalization::TERM_DESC_NORMAL;
  ThemeWidgets::FindText(window, "DescText")->SetTerm(term);
  _breakButton->interactable = PiggyBankHelper::IsPiggyBankCanOpen();
  ThemeWidgets::Label(_breakButton)->SetTerm("Function/PiggyBank/BreakFor", {coins});
}

// The coins and the emptied bank are written in one transaction: a kill keeps both or neither.
// The payout counts as bought coins and shows on the counters at once.
void PiggyBankPanel::ClickBreak() {
  if (!IsOpen() || !PiggyBankHelper::IsPiggyBankCanOpen()) return;
  const int coins = PiggyBankHelper::GetPiggyBankCoin();
  {
    engine::PreferenceStore::Transaction take(GetEngine().prefs);
    CoinManager::Instance()->AddCoin(coins, true);
    PiggyBankHelper::ResetPiggyBank();
  }
  engine::LogInfo("PiggyBankPanel: broke the bank for {} coins", coins);
  if (_breakCallback) _breakCallback(coins);
}

void PiggyBankPanel::ClickClose() {
  if (IsPanel()) {
    Close();
  } else {
    Hide();
  }
}

}  // namespace game
