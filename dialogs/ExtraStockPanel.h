#pragma once
// The top-up dialog of a power-up stock (functions and boosters share it): the picture, name and
// description, "x" and the units of one purchase, a coin button with the price (BuyByCoinBtn), a
// video button (BuyByVideoBtn) and CloseBtn. It stays open after a purchase, so the player may
// buy again; the kind-specific dialogs only name what is sold and pass the purchases on.
#include <functional>
#include <string>

#include "ui/BasePanel.h"

namespace engine {
class Button;
class Engine;
class Node;
}  // namespace engine

namespace game {

class ExtraStockPanel : public BasePanel {
 public:
  // What the dialog shows of the kind on sale; none keeps what it showed before.
  struct Description {
    std::string name;
    std::string desc;
    std::string picture;
  };

  static constexpr int DESC_LINES = 2;  // the description's lines ('\n' apart), a text each

  void Awake() override;
  void Hide() override;
  void SetShowCallback(std::function<void(bool)> callback) { _showCallback = std::move(callback); }

 protected:
  // The dialog's layout under a node named after the dialog; the caller adds the component.
  static engine::Node* BuildLayout(engine::Engine& engine, engine::Node* parent, const char* name, const char* title);
  void ShowStock(const Description* description, int getNeedCurrencyCount, int getCount);
  virtual const char* VideoPlacement() const = 0;
  virtual void OnGetByCurrency() = 0;
  virtual void OnGetByVideo() = 0;

 private:
  void ClickBuyByCoin();
  void ClickBuyByVideo();

  int _getNeedCurrencyCount = 100;
  int _getCount = 1;
  std::function<void(bool)> _showCallback;
  engine::Button* _coinButton = nullptr;
};

}  // namespace game
