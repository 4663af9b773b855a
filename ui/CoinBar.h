#pragma once
// The coin counter: follows the coin notification; its coin picture is where flying coins land.
#include <functional>

#include "engine/Component.h"
#include "engine/EventHub.h"
#include "engine/Math.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

class CoinBar : public engine::Behaviour {
 public:
  static CoinBar* Create(engine::Node* parent, engine::Vec2 at, bool withAddButton = true);

  void Awake() override;
  void ShowAddBtn(bool isShow);
  void SetAddCallback(std::function<void()> callback) { _addCallback = std::move(callback); }
  // With showAnimation the number gives a short bounce.
  void UpdateCoin(int coin, bool showAnimation);
  void UpdateUI();
  // World position of the coin picture: the target of coin bursts.
  engine::Vec3 CoinIconPosition() const;
  const engine::Text* ValueText() const { return _text; }

 private:
  engine::Text* _text = nullptr;
  engine::Node* _icon = nullptr;
  engine::Button* _addButton = nullptr;
  std::function<void()> _addCallback;
  engine::Subscription _listener;
};

}  // namespace game
