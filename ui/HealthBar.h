#pragma once
// The lives counter: the count in a heart (or the unlimited-lives heart), and beside it the
// countdown: the unlimited time left, "FULL", or the time until the next life, redrawn in the
// frame its second changes while a timer runs (also while game time stands still), so it never
// lags a dialog that shows the same countdown.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/EventHub.h"
#include "engine/Math.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class HealthBar : public engine::Behaviour {
 public:
  static constexpr const char* FULL_TEXT = "Common/Lives/Full";
  static HealthBar* Create(engine::Node* parent, engine::Vec2 at, bool withAddButton = true);

  void Awake() override;
  void Update(float dt) override;
  void ShowAddBtn(bool isShow);
  void SetAddCallback(std::function<void()> callback) { _addCallback = std::move(callback); }
  void UpdateHealthUI();
  void UpdateHealthCountdownUI();
  const engine::Text* CountText() const { return _count; }
  const engine::Text* CountdownText() const { return _countdown; }
  bool ShowsUnlimited() const;

 private:
  engine::Text* _count = nullptr;
  engine::Text* _countdown = nullptr;
  std::string _shownCountdown;  // what the countdown shows, to redraw only on a change
  engine::Node* _unlimited = nullptr;
  engine::Button* _addButton = nullptr;
  std::function<void()> _addCallback;
  engine::Subscription _countListener;
  engine::Subscription _unlimitedListener;
};

}  // namespace game
