/*
 * Runs the coin shop: Show reads both amounts from IAPShopManager, fills the rows and opens the
 * dialog. The panel adds no coins itself; both offers hand their amount to the take callback and
 * then start FlyCoins, which is only a picture of the gain. The free offer depends on
 * IAPShopDataHelper, asked on opening, once a second and again on the click. The video offer pays
 * when the video ends, which can be after the dialog is gone. The callbacks and the fly target are
 * therefore to be set before the shop is used.
 */
#include "dialogs/IAPShopPanel.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "features/IAPShopConstants.h"
#include "features/IAPShopDataHelper.h"
#include "features/IAPShopManager.h"
#include "services/AdsManager.h"
#include "ui/ClickSound.h"
#include "ui/CoinBar.h"
#include "ui/GlobalToastManager.h"
#include "ui/RevealAnimations.h"
#include "ui/ThemeWidgets.h"
#include "ui/VideoStatusIcon.h"

namespace game {
namespace {

// An offer row: a coin picture, the amount and the take button. The amounts start at one edge,
// so the counts of both rows line up whatever their digits.
engine::Button* MakeOffer(engine::Node* window, const std::string& name, float y, ButtonStyle style,
                          const std::string& label) {
  engine::Node* row = ThemeWidgets::MakeNode(window, name, {0, y});
  ThemeWidgets::MakeBox(row, "Bg", {}, {520, 170}, Theme::WELL_FILL, 34);
  ThemeWidgets::MakeIcon(row, "Coin", "Textures/UI/Coin", {-190, 0}, {110, 110});
  ThemeWidgets::MakeText(row, "AmountText", "", {-40, 0}, {170, 60}, Theme::TITLE_SIZE, Theme::TEXT_DARK, true)->align =
      engine::TextAlign::Left;
  // The button is named after its row: "FreeCoin" gives "FreeCoinBtn", which Awake looks up as
  // "Window/FreeCoin/FreeCoinBtn".
  return ThemeWidgets::MakeButton(row, name + "Btn", style, {140, 0}, {220, 104}, label);
}

}  // namespace

void IAPShopPanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("IAPShopPanel", parent);
    ThemeWidgets::Backdrop(panel);
    engine::Node* window = ThemeWidgets::Window(panel, {0, 0}, {620, 700}, "Shop/Coins/Title");
    ThemeWidgets::MakeCloseButton(window, {282, 320});
    ThemeWidgets::MakeText(window, "Hint", "Shop/Coins/Hint", {0, 200}, {540, 44}, Theme::BODY_SIZE);
    MakeOffer(window, "FreeCoin", 50, ButtonStyle::Green, FREE_TERM);
    engine::Button* video = MakeOffer(window, "VideoCoin", -160, ButtonStyle::Blue, "Common/Button/Watch");
    VideoStatusIcon::AddToButton(video, 44);
    ThemeWidgets::Label(video)->fontSize = Theme::BODY_SIZE;
    panel->AddComponent<IAPShopPanel>();
    panel->SetActive(false);
    return panel;
  });
}

void IAPShopPanel::Awake() {
  _freeButton = ThemeWidgets::FindButton(GetNode(), "Window/FreeCoin/FreeCoinBtn");
  _videoButton = ThemeWidgets::FindButton(GetNode(), "Window/VideoCoin/VideoCoinBtn");
  engine::Button* close = ThemeWidgets::FindButton(GetNode(), "Window/CloseBtn");
  if (_freeButton == nullptr || _videoButton == nullptr || close == nullptr) {
    engine::LogError("IAPShopPanel: the layout lacks its buttons");
    return;
  }
  ClickSound::Bind(_freeButton, [this] { ClickFreeCoin(); });
  ClickSound::Bind(_videoButton, [this] { ClickVideoCoin(); });
  ClickSound::Bind(close, [this] { Hide(); });
}

// Held as a Ref, so that a counter destroyed while the shop lives on reads as null in FlyCoins,
// which then does nothing.
void IAPShopPanel::SetFlyTarget(CoinBar* coinBar) { _coinBar = coinBar; }

void IAPShopPanel::Show() {
  // Null when Awake has not run or did not find the button; the shop then stays closed.
  if (_freeButton == nullptr) return;
  const IAPShopManager* shop = IAPShopManager::Instance();
  const int freeCoin = shop->GetFreeCoin(), videoCoin = shop->GetRewardVideoCoin();
  engine::Node& window = *GetNode().Find("Window");
  window.Find("FreeCoin")->SetActive(freeCoin > 0);
  window.Find("VideoCoin")->SetActive(videoCoin > 0);
  ThemeWidgets::FindText(window, "FreeCoin/AmountText")->text = "x" + std::to_string(freeCoin);
  ThemeWidgets::FindText(window, "VideoCoin/AmountText")->text = "x" + std::to_string(videoCoin);
  Open();
  // Without this call the button would keep the state of the last show until Update's next
  // refresh, up to about a second later.
  RefreshFreeCoin();
  RevealAnimations::Prepare(&window);
  RevealAnimations::Pop(&window, 1.05f, 0.2, 0.1);
  if (_showCallback) _showCallback();
}

void IAPShopPanel::Hide() {
  // Has to be read before the base class closes the panel. The hide callback thus runs once per
  // opening, and hiding a closed shop stays silent.
  const bool wasOpen = IsOpen();
  RevealAnimations::Stop(GetNode().Find("Window"));
  BasePanel::Hide();
  if (wasOpen && _hideCallback) _hideCallback();
}

// Once a second the free offer's button follows the gift's availability.
void IAPShopPanel::Update(float dt) {
  _refreshTimer += dt;
  // The limit itself does not count: at a dt of 0.25 the fourth call reaches 1.0 and returns, the
  // fifth refreshes. The timer restarts from 0 and drops the excess, so refreshes lie a little
  // over a second apart.
  if (_refreshTimer <= 1.0f) return;
  _refreshTimer = 0;
  RefreshFreeCoin();
}

void IAPShopPanel::RefreshFreeCoin() {
  if (_freeButton == nullptr) return;
  const bool canGet = IAPShopDataHelper::IsCanGetFreeCoin();
  _freeButton->interactable = canGet;
  ThemeWidgets::Label(_freeButton)
      ->SetTermOrText(canGet ? FREE_TERM : IAPShopDataHelper::GetGetCoinRemainingTimeShow());
}

void IAPShopPanel::ClickFreeCoin() {
  // Asked again because the button's state may be about a second old.
  if (!IAPShopDataHelper::IsCanGetFreeCoin()) return;
  {
    // The gift's time and its coins land together or not at all.
    engine::PreferenceStore::Transaction gift(GetEngine().prefs);
    // Marks the gift as taken before the coins are handed out. The pairing holds only if the take
    // callback writes to this same preference store before it returns.
    IAPShopDataHelper::GetFreeCoin();
    if (_takeCoinCallback) _takeCoinCallback(IAPShopManager::Instance()->GetFreeCoin());
  }
  // Placed after the block, so the transaction has ended before the pictures start; the refresh
  // then swaps "FREE" for the time left.
  FlyCoins();
  RefreshFreeCoin();
}

void IAPShopPanel::ClickVideoCoin() {
  AdsManager* ads = AdsManager::Instance();
  // With no rewarded video ready, the click ends here.
  if (!GlobalToastManager::IsRewardedVideoReadyElseSaySo()) return;
  // The shop may be gone when the video ends: only the reference is asked then, never `this`.
  ads->ShowVideo(IAPShopConstants::REWARD_VIDEO_PLACEMENT, [self = engine::Ref<IAPShopPanel>(this)](bool watched) {
    // A video that was not watched pays nothing. The amount is read when the video ends, not when
    // the button was clicked.
    if (IAPShopPanel* shop = self.Get(); watched && shop != nullptr)
      shop->TakeCoins(IAPShopManager::Instance()->GetRewardVideoCoin());
  });
}

// Serves the video offer only; ClickFreeCoin calls the callback itself because that call belongs
// inside its transaction.
void IAPShopPanel::TakeCoins(int coins) {
  if (_takeCoinCallback) _takeCoinCallback(coins);
  FlyCoins();
}

void IAPShopPanel::FlyCoins() {
  engine::Engine& engine = GetEngine();
  const CoinBar* bar = _coinBar.Get();
  // The coins become children of the panel's parent, not of the panel, so hiding the shop does not
  // hide them in flight.
  engine::Node* parent = GetNode().Parent();
  if (bar == nullptr || parent == nullptr) return;
  // Read once, so all coins head for the place the icon had at the start. It goes to Move, whereas
  // the spread around the centre is in the parent's local coordinates and goes to MoveLocal.
  const engine::Vec3 target = bar->CoinIconPosition();
  const engine::Ref<CoinBar> coinBar = _coinBar;
  const engine::Vec2 centre = GetNode().LocalPosition().XY();
  for (int i = 0; i < FLY_COIN_COUNT; ++i) {
    engine::Node* coin = &ThemeWidgets::MakeIcon(parent, "FlyCoin", "Textures/UI/Coin", centre, {72, 72})->GetNode();
    coin->SetActive(false);
    const float dx = static_cast<float>(engine.random.Range(-FLY_SPREAD, FLY_SPREAD));
    const float dy = static_cast<float>(engine.random.Range(-FLY_SPREAD, FLY_SPREAD));
    // The callbacks run later and use the handle, the engine and a Ref to the counter instead of
    // `this` or the coin's pointer, since shop, coin and counter may each be gone by then.
    const engine::NodeHandle handle = coin->Handle();
    auto fly = engine.tweens.MakeSequence();
    // Coin i waits i * 0.02 s: the last one (i = 4) starts at 0.08 s, spreads for 0.3 s, flies for
    // 1 s and arrives after 1.38 s.
    fly->AppendInterval(FLY_COIN_INTERVAL * i);
    fly->AppendCallback([&engine, handle] {
      if (engine::Node* node = engine.world.Get(handle)) node->SetActive(true);
    });
    fly->Append(engine.tweens.MoveLocal(coin, {centre.x + dx, centre.y + dy, 0}, FLY_SPREAD_SECONDS));
    fly->Append(engine.tweens.Move(coin, target, FLY_TO_BAR_SECONDS)->SetEase(engine::Ease::InQuad));
    fly->AppendCallback([&engine, handle, coinBar] {
      if (CoinBar* counter = coinBar.Get()) counter->UpdateUI();
      if (engine::Node* node = engine.world.Get(handle)) engine.world.Destroy(node);
    });
    // Ties the sequence to the coin that its two moves act on.
    fly->SetLink(coin);
  }
}

}  // namespace game
