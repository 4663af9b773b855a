#pragma once
// Closes the home screen's out-of-lives dialog as soon as a life is back (regained over time,
// bought elsewhere, or unlimited lives started), without opening anything else.
#include "engine/EventHub.h"
#include "engine/Singleton.h"

namespace game {

class HomeGameManager : public engine::SceneSingleton<HomeGameManager, false> {
 public:
  void Awake() override;

 private:
  void OnHealthChanged(int count);
  void OnInfinityHealthChanged(bool isInfinity);

  engine::Subscription _healthListener;
  engine::Subscription _infinityListener;
};

}  // namespace game
