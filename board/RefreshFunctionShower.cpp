/*
 * Runs the refresh show on two nodes: the picture and a ring that Awake creates once and each run
 * reuses. ShowIE turns both for 0.8 seconds, fires the event, then lets the picture shrink and the
 * ring fade for 0.5 seconds before the finish fires.
 */
#include "board/RefreshFunctionShower.h"

#include "board/GameTextures.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"

namespace game {

void RefreshFunctionShower::Awake() {
  BaseFunctionShower::Awake();
  _ring = GetEngine().world.CreateNode("Ring", &GetNode());
  _ringRenderer = _ring->AddComponent<engine::SpriteRenderer>(GameTextures::Swirl, engine::Vec2{kRingSize, kRingSize});
  _ringRenderer->sortingOrder = kSortingOrder - 1;
  _ring->SetActive(false);
}

engine::Routine RefreshFunctionShower::ShowIE() {
  auto& tweens = GetEngine().tweens;
  // The previous run leaves the ring enlarged and faded out, so scale, angle and tint are reset,
  // after stopping tweens that could still change them.
  tweens.KillTweensOf(_ring);
  _ring->SetLocalScale(0.6f);
  _ring->SetLocalRotation(0);
  _ringRenderer->tint = engine::Color::White();
  _ring->SetActive(true);
  ShowPicture({0, 0, 0});
  // The ring opens round the sign and chases its arrows the other way while the sign turns.
  tweens.Scale(_ring, 1.0f, kTurnDuration / 4)->SetEase(engine::Ease::OutBack);
  tweens.Rotate(_ring, 360, kTurnDuration);
  tweens.Rotate(_picture, -360, kTurnDuration);
  co_await engine::Wait(kTurnDuration);
  FireEvent();
  auto pop = tweens.MakeSequence();
  // The two parts take 0.15 and 0.35 seconds, together the kGrowDuration waited for below.
  pop->Append(tweens.Scale(_picture, 1.25f, kGrowDuration * 0.3));
  pop->Append(tweens.Scale(_picture, 0.0f, kGrowDuration * 0.7)->SetEase(engine::Ease::InBack));
  pop->SetLink(_picture);
  tweens.Scale(_ring, kRingSpreadScale, kGrowDuration)->SetEase(engine::Ease::OutCubic);
  tweens.Fade(_ring, 0, kGrowDuration);
  co_await engine::Wait(kGrowDuration);
  _ring->SetActive(false);
  HideShower();
  FireFinish();
}

}  // namespace game
