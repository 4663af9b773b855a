#pragma once
// The base of every dialog. A dialog's node is named after its class; its buttons are named
// after what they do, so replays and tests reach them as "PanelName/ButtonName". Show sets the
// open flag and makes the node visible, Hide clears both. Dialogs made by a panel manager
// (IsPanel) close through it, which ends the input gate they hold.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "ui/PanelOpenWay.h"

namespace engine {
class Button;
}

namespace game {

class BasePanel : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  bool IsPanel() const { return _isPanel; }
  bool IsGlobal() const { return _isGlobal; }
  bool IsOpen() const { return _isOpen; }
  PanelOpenWay OpenWay() const { return _openWay; }
  void SetPanel(bool isPanel, bool isGlobal = false);
  void SetPanelOpenWay(PanelOpenWay openWay) { _openWay = openWay; }
  void SetOpen(bool isOpen);
  virtual void Hide();
  // Hides, stops the dialog's routines and, for a managed dialog, destroys it through its manager.
  void Close();
  void SetCurrencyNotEnoughCallback(Callback callback) { _currencyNotEnoughCallback = std::move(callback); }
  // Runs the currency-not-enough callback when set; otherwise the rising text "Not Enough Coin"
  // over the price button.
  void CurrencyNotEnough(engine::Button* priceButton = nullptr);

  // The dialog's name in button paths: its node name after the last '/'.
  std::string PanelName() const;
  // Grows with every opening, so open dialogs can be listed in opening order.
  uint64_t OpenOrder() const { return _openOrder; }

  static constexpr const char* NOT_ENOUGH_COIN = "Common/Toast/NotEnoughCoin";

 protected:
  // Visible and open; every dialog's Show starts with it.
  void Open();
  // Pays `price` coins and runs `grant` (what the coins buy) in one store transaction, so a kill
  // keeps both or neither; answers true. Without enough coins, CurrencyNotEnough and false.
  bool PayCoins(int price, engine::Button* priceButton, const Callback& grant);
  // Pays `price` coins, hides and runs `then` (inside the payment's transaction); without enough
  // coins, CurrencyNotEnough.
  void PayCoinsThenHide(int price, engine::Button* priceButton, const Callback& then);
  // Shows a rewarded video for the placement; when it was watched and the dialog is still open,
  // runs `then`. Without a video the "No Ads available." toast shows.
  void WatchVideo(const char* placement, Callback then);
  // Shows a rewarded video for the placement; when it was watched and the dialog is still open,
  // hides and runs `then`. Without a video the "No Ads available." toast shows.
  void WatchVideoThenHide(const char* placement, Callback then);

 private:
  bool _isPanel = false;
  bool _isGlobal = false;
  bool _isOpen = false;
  PanelOpenWay _openWay = PanelOpenWay::Manual;
  Callback _currencyNotEnoughCallback;
  uint64_t _openOrder = 0;
};

}  // namespace game
