/*
 * Moves the picture in, swings it and fires the event at the end of the swing, about 1.0 second
 * after the start; the finish follows 0.5 seconds later. The burst plays at the shower's own node,
 * not at the picture.
 */
#include "board/SmashFunctionShower.h"

#include "board/EffectManager.h"
#include "engine/Engine.h"

namespace game {

engine::Routine SmashFunctionShower::ShowIE() {
  auto& tweens = GetEngine().tweens;
  ShowPicture(LocalViewportPoint(1, 0) + engine::Vec3{5, -5, 0});
  tweens.MoveLocal(_picture, {1.8f, 1.8f, 0}, kEnterDuration);
  co_await engine::Wait(kEnterDuration + kEnterWait);
  auto swing = tweens.MakeSequence();
  // Draws back for 0.16 seconds, then strikes for 0.24, speeding up towards the hit.
  swing->Append(tweens.Rotate(_picture, 35, kSwingDuration * 0.4));
  swing->Append(tweens.Rotate(_picture, -60, kSwingDuration * 0.6)->SetEase(engine::Ease::InCubic));
  co_await engine::Wait(kSwingDuration);
  EffectManager::Instance()->PlayItemCollectPs(GetNode().Position());
  FireEvent();
  co_await engine::Wait(kEndWait);
  HideShower();
  FireFinish();
}

}  // namespace game
