/*
 * Shows the picture at the origin and leaves the pulse, the flight and their timing to
 * PulseAndFlyTo.
 */
#include "board/TimeFreezeFunctionShower.h"

#include "board/BoardScreen.h"
#include "board/GameLevelManager.h"
#include "engine/Engine.h"

namespace game {

engine::Routine TimeFreezeFunctionShower::ShowIE() {
  ShowPicture({0, 0, 0});
  const BoardScreen* screen = GameLevelManager::Instance()->GetBoardScreen();
  // Without a board screen the flight gets no target.
  co_await PulseAndFlyTo(screen != nullptr ? std::optional(screen->GetTimeDisplayScreenPosition()) : std::nullopt);
}

}  // namespace game
