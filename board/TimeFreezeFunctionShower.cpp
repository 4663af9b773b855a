#include "board/TimeFreezeFunctionShower.h"

#include "board/BoardScreen.h"
#include "board/GameLevelManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"

namespace game {

engine::Routine TimeFreezeFunctionShower::ShowIE() {
  auto& tweens = GetEngine().tweens;
  ShowPicture({0, 0, 0});
  auto pulse = tweens.MakeSequence();
  pulse->Append(tweens.Scale(picture_, 1.25f, kPulseDuration / 2));
  pulse->Append(tweens.Scale(picture_, 1.0f, kPulseDuration / 2));
  co_await engine::Wait(kPulseDuration + kAfterPulseWait);
  engine::Vec3 target = picture_->Position();
  const BoardScreen* screen = GameLevelManager::Instance()->GetBoardScreen();
  if (const engine::Camera* camera = engine::Camera::Main(GetEngine()); camera != nullptr && screen != nullptr) {
    const engine::Vec2 at = screen->GetTimeDisplayScreenPosition();
    const engine::Vec3 world = camera->ScreenToWorldPoint({at.x, at.y, 0});
    target = {world.x, world.y, target.z};
  }
  tweens.Move(picture_, target, kFlyDuration);
  tweens.Scale(picture_, kFlyEndScale, kFlyDuration);
  co_await engine::Wait(kFlyDuration);
  HideShower();
  FireEvent();
  FireFinish();
}

}  // namespace game
