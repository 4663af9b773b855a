#pragma once
// The coin burst: coin pictures burst out around a point, pause, then fly to a target (the coin
// counter), and a callback fires when they have arrived. One burst at a time; pictures are pooled
// and never destroyed. Positions are world positions of interface nodes (canvas units when the
// canvas stands at the origin).
#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Singleton.h"

namespace game {

class CollectCurrencyShower : public engine::SceneSingleton<CollectCurrencyShower, false> {
 public:
  using AnimFinish = std::function<void()>;
  static constexpr const char* COIN_PREFAB = "Prefabs/UI/CollectCoin";
  static void RegisterPrefab(engine::Engine& engine);

  // Authored settings. Without a parent the pictures go under a canvas of the shower's own,
  // drawn above the dialogs.
  engine::NodeHandle currencyParent;
  std::string currencyPrefab = COIN_PREFAB;
  float range = 150;
  float boomDuration = 0.3f;
  float boomStopDuration = 0.25f;
  float collectDuration = 0.55f;
  static constexpr int OWN_CANVAS_ORDER = 40;

  // Dropped (its callback never runs) while a burst is running.
  void CollectCurrency(engine::Vec3 startPosition, engine::Vec3 endPosition, int count, AnimFinish animFinish);
  void StopAnimation();
  bool IsPlaying() const { return _running.IsRunning(); }
  size_t PooledCount() const { return _idle.size() + _inUse.size(); }

 private:
  engine::Node* Parent();
  engine::Node* TakePicture(engine::Node* parent);
  void ReturnPictures();
  engine::Routine Burst(int count, AnimFinish animFinish);

  engine::RoutineHandle _running;
  engine::Vec3 _startPosition, _endPosition;
  std::vector<engine::NodeHandle> _idle;
  std::vector<engine::NodeHandle> _inUse;
  engine::NodeHandle _ownCanvas;
};

}  // namespace game
