#pragma once
// The concrete board: the guide and low-time alert hooks of a level.
#include "board/GoodsSortLevel.h"

namespace game {

class Level : public GoodsSortLevel {
 public:
  void CheckAlertReminderStatus() override;

 protected:
  void StartInitLevel() override;
  void FinishInitLevel() override;
};

}  // namespace game
