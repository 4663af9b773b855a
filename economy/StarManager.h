#pragma once
// The star balance: earned by passing levels, it fills the star chest. A negative saved value is
// repaired to 0 whenever it is read here.
#include "engine/Singleton.h"

namespace game {

class StarManager : public engine::SceneSingleton<StarManager, false> {
 public:
  void Awake() override { GetStar(); }
  // Shows the balance on the bars once the scene exists.
  void Start() override { NotifyUpdate(); }

  void AddStar(int amount, bool isNoticeChange = true) const;
  bool CanAfford(int cost) const;
  int GetStar() const;
  void SpendStar(int cost) const;
  void NotifyUpdate() const;
};

}  // namespace game
