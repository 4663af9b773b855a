/*
 * Shows the piggy bank with its progress and lets the player break it for the coins inside.
 * ShowByPanel creates and opens the panel, Awake binds the buttons and subscribes to coin changes,
 * and Refresh redraws everything that depends on the balance. ClickBreak pays out first and only
 * then starts PlayBreak, so stopping the animation cannot cost the player coins. EndBreak restores
 * the resting picture and is used before, after and outside a break.
 */
#include "dialogs/PiggyBankPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/AudioManager.h"
#include "common/Date.h"
#include "common/GameAudioClips.h"
#include "economy/CoinManager.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Tween.h"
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
constexpr engine::Vec2 kPiggyAt{0, 170};
constexpr float kPiggySize = 220;
constexpr int kBurstCoins = 10;
constexpr float kBurstReach = 230;
constexpr double kShakeStep = 0.06;
constexpr double kBurstSeconds = 0.6;
// Pause after the pieces have faded, before the whole bank returns.
constexpr double kRefillAfter = 0.3;

}  // namespace

void PiggyBankPanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("PiggyBankPanel", parent);
    ThemeWidgets::Backdrop(panel);
    engine::Node* window = ThemeWidgets::Window(panel, {0, 0}, {620, 780}, "Function/PiggyBank/Title");
    ThemeWidgets::MakeCloseButton(window, {282, 360});
    ThemeWidgets::MakeIcon(window, "Piggy", "Textures/UI/Piggy", kPiggyAt, {kPiggySize, kPiggySize});
    // An empty holder for what PlayBreak creates, so EndBreak can clear all of it by destroying
    // the children.
    ThemeWidgets::MakeNode(window, "BreakPieces");
    engine::Node* amount = ThemeWidgets::MakeNode(window, "Amount", {0, 20});
    ThemeWidgets::MakeIcon(amount, "Coin", "Textures/UI/Coin", {-90, 0}, {64, 64});
    ThemeWidgets::MakeText(amount, "AmountText", "0", {30, 0}, {200, 60}, Theme::TITLE_SIZE, Theme::TEXT_DARK, true);
    engine::Node* bar = ThemeWidgets::MakeNode(window, "Progress", {0, -70});
    // Refresh looks up "Progress/Fill", which must come from MakeBar, as no other call here makes
    // it.
    ThemeWidgets::MakeBar(bar, {}, {kBarWidth + 12, 40}, {kBarWidth, 26}, Theme::BAR_FILL,
                          Theme::Colors(ButtonStyle::Gold).face);
    // The bar is centred on its node, so x 0 marks half of the capacity.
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
  // Creation can fail, so callers must be ready for a null result.
  if (panel == nullptr) return nullptr;
  // Set before Show, so the panel already knows how it was opened. ClickClose later asks IsPanel
  // to choose between closing and hiding.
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
  // The payload is ignored: Refresh reads the balance itself, so the display follows the stored
  // value and not the event's number.
  _coinChanged = PiggyBankEvents::Instance().PiggyBankCoinChanged.Subscribe([this](int) { Refresh(); });
}

void PiggyBankPanel::Show() {
  // Without a break button, neither Show nor Refresh touches the layout.
  if (_breakButton == nullptr) return;
  Open();
  PiggyBankDataManager::SetLastPiggyBankShowTime(Date::GetEpochTimeSeconds());
  AudioManager::Instance()->PlayOneShot(GameAudioClips::COLLECT_ITEM());
  // The two capacity labels are written on the first Show only and keep that capacity. The half
  // label rounds down, so 25 gives 12.
  if (!_isInited) {
    _isInited = true;
    const int capacity = PiggyBankManager::Instance()->GetMaxCoin();
    engine::Node& window = *GetNode().Find("Window");
    ThemeWidgets::FindText(window, "Progress/FullText")->text = std::to_string(capacity);
    ThemeWidgets::FindText(window, "Progress/HalfText")->text = std::to_string(capacity / 2);
  }
  Refresh();
  // A panel hidden in the middle of a break may still have pieces lying about and the piggy
  // switched off.
  EndBreak();
  engine::Node* window = GetNode().Find("Window");
  RevealAnimations::Prepare(window);
  RevealAnimations::Pop(window, 1.05f, 0.2, 0.1);
}

void PiggyBankPanel::Refresh() {
  if (_breakButton == nullptr) return;
  engine::Node& window = *GetNode().Find("Window");
  const int coins = PiggyBankHelper::GetPiggyBankCoin();
  const int capacity = PiggyBankManager::Instance()->GetMaxCoin();
  // Held at 1 for an overfull bank; a capacity of 0 or less counts as full instead of dividing by
  // zero.
  const float fill = capacity > 0 ? std::min(static_cast<float>(coins) / static_cast<float>(capacity), 1.0f) : 1.0f;
  ThemeWidgets::FindText(window, "Amount/AmountText")->text = std::to_string(coins);
  window.Find("Progress/Fill")->GetComponent<engine::Image>()->fillAmount = fill;
  // Tested from the top down, so the order matters: with a capacity of 200, 99 coins give the
  // normal text, 100 the half text and 200 the full one.
  const char* term = fill >= 1.0f   ? PiggyBankLocalization::TERM_DESC_FULL
                     : fill >= 0.5f ? PiggyBankLocalization::TERM_DESC_HALF
                                    : PiggyBankLocalization::TERM_DESC_NORMAL;
  ThemeWidgets::FindText(window, "DescText")->SetTerm(term);
  // Follows the helper's rule and not the fill, so whether the bank can be opened is decided in
  // one place.
  _breakButton->interactable = PiggyBankHelper::IsPiggyBankCanOpen();
  ThemeWidgets::Label(_breakButton)->SetTerm("Function/PiggyBank/BreakFor", {coins});
}

// The coins and the emptied bank are written in one transaction: a kill keeps both or neither.
// The payout counts as bought coins and shows on the counters at once.
void PiggyBankPanel::ClickBreak() {
  // Checked again at the press, because the button's state is only as fresh as the last Refresh.
  if (!IsOpen() || !PiggyBankHelper::IsPiggyBankCanOpen()) return;
  // Read before the reset, since the payout, the log and the callback all need the amount from
  // before the break.
  const int coins = PiggyBankHelper::GetPiggyBankCoin();
  {
    // The braces end the transaction right after the two writes, so the log, the animation and the
    // callback stay outside it.
    engine::PreferenceStore::Transaction take(GetEngine().prefs);
    CoinManager::Instance()->AddCoin(coins, true);
    PiggyBankHelper::ResetPiggyBank();
  }
  engine::LogInfo("PiggyBankPanel: broke the bank for {} coins", coins);
  // An earlier break must not go on beside the new one, as both would use the same piggy and the
  // same holder.
  StopAllRoutines();
  StartRoutine(PlayBreak());
  // Called as the animation starts, without waiting for its end.
  if (_breakCallback) _breakCallback(coins);
}

// The bank shakes, splits into two halves that fall apart while its coins burst out, then an
// empty bank pops back in. Only a picture: the coins were paid at the press.
engine::Routine PiggyBankPanel::PlayBreak() {
  engine::Engine& e = GetEngine();
  engine::Node* window = GetNode().Find("Window");
  engine::Node* piggy = window->Find("Piggy");
  engine::Node* pieces = window->Find("BreakPieces");
  // Clears what a stopped earlier run left behind, so the shake starts from an upright, visible
  // piggy.
  EndBreak();
  AudioManager::Instance()->PlayOneShot(GameAudioClips::COLLECT_ITEM());
  auto shake = e.tweens.MakeSequence();
  // Swings get smaller and end at 0, which leaves the piggy straight where the halves take over.
  for (float degrees : {-14.f, 14.f, -10.f, 10.f, 0.f}) shake->Append(e.tweens.Rotate(piggy, degrees, kShakeStep));
  shake->SetLink(piggy);
  // Five steps of 0.06 s make 0.3 s. The 5 must match the number of angles above, or the split
  // comes too early or too late.
  co_await engine::Wait(5 * kShakeStep);
  // Hidden rather than destroyed, since the same node pops back in at the end.
  piggy->SetActive(false);
  for (int side : {-1, 1}) {
    engine::Image* half = ThemeWidgets::MakeIcon(pieces, side < 0 ? "LeftHalf" : "RightHalf", "Textures/UI/Piggy",
                                                 kPiggyAt, {kPiggySize, kPiggySize});
    // Each image is the whole picture filled halfway, from opposite ends, so the two together look
    // like the unbroken piggy.
    half->fillAmount = 0.5f;
    half->fillFromEnd = side > 0;
    engine::Node* node = &half->GetNode();
    const float s = static_cast<float>(side);
    // From (0, 170) the left half falls to (-70, 110) and the right one to (70, 110), turning in
    // opposite directions as they fade.
    e.tweens.MoveLocal(node, {kPiggyAt.x + 70 * s, kPiggyAt.y - 60, 0}, kBurstSeconds)
        ->SetEase(engine::Ease::OutQuad)
        ->SetLink(node);
    e.tweens.Rotate(node, 28 * s, kBurstSeconds)->SetLink(node);
    e.tweens.Fade(node, 0, kBurstSeconds)->SetEase(engine::Ease::InQuad)->SetLink(node);
  }
  for (int k = 0; k < kBurstCoins; ++k) {
    // Spreads the coins evenly over a full circle, 36 degrees apart. The added 0.5 starts at 18
    // degrees, so none flies exactly sideways; coin 0 ends near (219, 241).
    const float angle = 6.2831853f * (static_cast<float>(k) + 0.5f) / kBurstCoins;
    engine::Node* coin =
        &ThemeWidgets::MakeIcon(pieces, "Coin" + std::to_string(k), "Textures/UI/Coin", kPiggyAt, {56, 56})->GetNode();
    const engine::Vec3 to{kPiggyAt.x + kBurstReach * std::cos(angle), kPiggyAt.y + kBurstReach * std::sin(angle), 0};
    e.tweens.MoveLocal(coin, to, kBurstSeconds)->SetEase(engine::Ease::OutQuad)->SetLink(coin);
    e.tweens.Fade(coin, 0, kBurstSeconds)->SetEase(engine::Ease::InQuad)->SetLink(coin);
  }
  // The pieces need 0.6 s to move and fade; 0.3 s more leaves the place empty for a moment.
  co_await engine::Wait(kBurstSeconds + kRefillAfter);
  // Removes the faded pieces and switches the piggy back on before it pops in.
  EndBreak();
  RevealAnimations::Prepare(piggy);
  RevealAnimations::Pop(piggy, 1.15f, 0.25, 0.1);
}

// The bank whole and still, and no pieces left of a break.
void PiggyBankPanel::EndBreak() {
  engine::Node* window = GetNode().Find("Window");
  engine::Node* piggy = window->Find("Piggy");
  RevealAnimations::Stop(piggy);  // the shake or the pop back in
  piggy->SetActive(true);
  piggy->SetLocalRotation(0);
  piggy->SetLocalScale(1);
  // A copy of the list, because destroying a piece may change the holder's children while the loop
  // runs.
  const std::vector<engine::Node*> pieces = window->Find("BreakPieces")->Children();
  for (engine::Node* piece : pieces) GetEngine().world.Destroy(piece);
}

void PiggyBankPanel::ClickClose() {
  // A panel opened through ShowByPanel was marked with SetPanel and takes Close; one placed in
  // another way is merely hidden.
  if (IsPanel()) {
    Close();
  } else {
    Hide();
  }
}

}  // namespace game
