#pragma once
// The piggy-bank bar of the level-passed screen. The pass has already saved its coins in the bank;
// the bar shows them arriving: ten coins fly into the piggy, one every 0.2 s, and each landing
// moves the shown amount a tenth of the way (the last one onto the saved amount); 1.2 s after the
// last release the change is sent and the bar hides. A full bank instead bounces ten coins off
// the piggy.
#include <vector>

#include "dialogs/LevelPassedPiggyBankBar.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Engine;
class Node;
}  // namespace engine

namespace game {

class PiggyBankBar : public LevelPassedPiggyBankBar {
 public:
  static constexpr int COIN_COUNT = 10;
  static constexpr double RELEASE_INTERVAL = 0.2;
  static constexpr double ADD_FLIGHT = 0.5;
  static constexpr double FULL_FLIGHT = 0.4;  // each half of the bounce
  static constexpr double ADD_HIDE_AFTER = 1.0;
  static constexpr double FULL_HIDE_AFTER = 1.5;
  static constexpr float PUNCH = 0.05f;
  static constexpr double PUNCH_SECONDS = 0.05;
  static void RegisterPrefab(engine::Engine& engine);

  void Awake() override;
  void ShowFilling(int taken) override;
  void HideBar() override;
  bool IsShowing() const;
  // Coins flying now.
  size_t FlyingCoins() const;

 private:
  engine::Routine Fill(int from, int taken);
  engine::Routine FullShow();
  engine::Node* ReleaseCoin();
  void LandCoin(engine::NodeHandle coin);
  void PunchPiggy();
  void Refresh(int shown);
  std::vector<engine::Vec3> WorldPath(const engine::Vec2* points, size_t count) const;

  std::vector<engine::NodeHandle> _coins;
};

}  // namespace game
