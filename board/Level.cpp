/*
 * Passes the board's init start, init finish and low-time state to the play flow; without a flow
 * the hooks do nothing.
 */
#include "board/Level.h"

#include "board/GameConfigs.h"

namespace game {

void Level::CheckAlertReminderStatus() {
  PlayFlow* flow = Flow();
  if (flow == nullptr) return;
  // Called with false as well, which turns the alert off again.
  flow->ShowLowTimeAlert(flow->IsPlaying() && IsNormalStatus() && _totalTime != 0 &&
                         _countdown <= GameConfigs::ALERT_REMINDER_SECONDS && !_isTimeFreeze);
}

void Level::StartInitLevel() {
  if (PlayFlow* flow = Flow()) flow->OnBoardInitStarted();
}

void Level::FinishInitLevel() {
  if (PlayFlow* flow = Flow()) flow->OnBoardInitFinished(LevelTypeInPlay());
}

}  // namespace game
