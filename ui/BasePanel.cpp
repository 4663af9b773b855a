#include "ui/BasePanel.h"

#include "common/RiseText.h"
#include "economy/CoinManager.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/Service.h"
#include "services/AdsManager.h"
#include "ui/GlobalPanelManager.h"
#include "ui/GlobalToastManager.h"
#include "ui/PanelManager.h"

namespace game {
namespace {
// Opening order across every dialog of the engine; only ever compared, never reset.
struct OpenOrder : engine::Service<OpenOrder> {
  uint64_t last = 0;
};
}  // namespace

void BasePanel::SetPanel(bool isPanel, bool isGlobal) {
  _isPanel = isPanel;
  _isGlobal = isGlobal;
}

void BasePanel::SetOpen(bool isOpen) {
  if (isOpen && !_isOpen) _openOrder = ++OpenOrder::Instance().last;
  _isOpen = isOpen;
}

void BasePanel::Open() {
  GetNode().SetActive(true);
  SetOpen(true);
}

void BasePanel::Hide() {
  SetOpen(false);
  GetNode().SetActive(false);
}

void BasePanel::Close() {
  Hide();
  StopAllRoutines();
  if (!_isPanel) return;
  if (_isGlobal) {
    GlobalPanelManager::Instance()->DestroyPanel(this);
  } else {
    PanelManager::Instance()->DestroyPanel(this);
  }
}

void BasePanel::CurrencyNotEnough(engine::Button* priceButton) {
  if (_currencyNotEnoughCallback) {
    _currencyNotEnoughCallback();
    return;
  }
  RiseText::Create(GetEngine(), priceButton != nullptr ? &priceButton->GetNode() : &GetNode(), NOT_ENOUGH_COIN);
}

bool BasePanel::PayCoins(int price, engine::Button* priceButton, const Callback& grant) {
  CoinManager* coins = CoinManager::Instance();
  if (!coins->CanAfford(price)) {
    CurrencyNotEnough(priceButton);
    return false;
  }
  engine::PreferenceStore::Transaction pay(GetEngine().prefs);
  coins->SpendCoin(price);
  if (grant) grant();
  return true;
}

void BasePanel::PayCoinsThenHide(int price, engine::Button* priceButton, const Callback& then) {
  PayCoins(price, priceButton, [this, &then] {
    Hide();
    if (then) then();
  });
}

void BasePanel::WatchVideo(const char* placement, Callback then) {
  AdsManager* ads = AdsManager::Instance();
  if (!GlobalToastManager::IsRewardedVideoReadyElseSaySo()) return;
  // The dialog may be gone when the video ends: only the reference is asked then, never `this`.
  ads->ShowVideo(placement, [self = engine::Ref<BasePanel>(this), then = std::move(then)](bool success) {
    const BasePanel* panel = self.Get();
    if (!success || panel == nullptr || !panel->IsOpen()) return;
    if (then) then();
  });
}

void BasePanel::WatchVideoThenHide(const char* placement, Callback then) {
  WatchVideo(placement, [this, then = std::move(then)] {
    Hide();
    if (then) then();
  });
}

std::string BasePanel::PanelName() const {
  const std::string& name = GetNode().Name();
  const size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace game
