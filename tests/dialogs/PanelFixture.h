#pragma once
// A headless game screen for dialog tests: the shipped assets, the dialog templates, a canvas to
// place dialogs on, a wall clock that only moves when told, and taps through the input path.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/CoinManager.h"
#include "engine/Canvas.h"
#include "engine/Clock.h"
#include "play/FlowPrefabs.h"
#include "support/TestEngine.h"
#include "ui/OpenPanels.h"

class PanelFixture : public ::testing::Test {
 protected:
  static constexpr int64_t kNow = 1'750'000'000;

  PanelFixture() {
    auto clock = std::make_unique<engine::ManualWallClock>(kNow * 1000);
    _clock = clock.get();
    _t->SetWallClock(std::move(clock));
    game::FlowPrefabs::Register(*_t);
    _canvas = _t->world.CreateNode("Canvas");
    _canvas->AddComponent<engine::Canvas>(10);
  }

  template <class T>
  T* Make(const char* prefab) {
    engine::Node* node = _t->resources.Instantiate(*_t, prefab, _canvas);
    return node != nullptr ? node->GetComponent<T>() : nullptr;
  }
  // A tap on the button at that path, and the two frames in which it lands.
  void Press(const std::string& path) {
    ASSERT_TRUE(game::OpenPanels::Press(*_t, path)) << path;
    _t.Frames(2);
  }
  bool CanPress(const std::string& path) {
    const engine::Button* button = game::OpenPanels::FindButton(*_t, path);
    return button != nullptr && game::OpenPanels::CanPress(*_t, *button);
  }
  void SetCoins(int coins) {
    game::CoinManager* manager = game::CoinManager::Instance();
    manager->SpendCoin(manager->GetCoin());
    manager->AddCoin(coins, false);
  }
  int Coins() { return game::CoinManager::Instance()->GetCoin(); }
  void AdvanceClock(int64_t seconds) { _clock->Advance(seconds * 1000); }

  testing_support::TestEngine _t;
  engine::Node* _canvas = nullptr;

 private:
  engine::ManualWallClock* _clock = nullptr;
};
