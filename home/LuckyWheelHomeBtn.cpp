/*
 * Shows the button's "Mark" child while IsExistFreeCount is true; without that child, nothing
 * changes.
 */
#include "home/LuckyWheelHomeBtn.h"

#include "engine/Node.h"
#include "features/LuckyWheelHelper.h"

namespace game {

void LuckyWheelHomeBtn::Awake() { _mark = GetNode().Find("Mark"); }

void LuckyWheelHomeBtn::UpdateStatusUI() {
  if (_mark != nullptr) _mark->SetActive(LuckyWheelHelper::IsExistFreeCount());
}

}  // namespace game
