/*
 * Awake builds a hidden glow under this node, and ShowIE switches it on for the turn only; the
 * event fires between the turn and the growing fade, the finish after hiding.
 */
#include "board/RefreshFunctionShower.h"

#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"

namespace game {

void RefreshFunctionShower::Awake() {
  BaseFunctionShower::Awake();
  effect_ = GetEngine().world.CreateNode("Effect", &GetNode());
  auto* glow = effect_->AddComponent<engine::SpriteRenderer>("Textures/Board/Sparkle", engine::Vec2{4, 4});
  glow->sortingOrder = kSortingOrder - 1;
  effect_->SetActive(false);
}

engine::Routine RefreshFunctionShower::ShowIE() {
  auto& tweens = GetEngine().tweens;
  ShowPicture({0, 0, 0});
  effect_->SetActive(true);
  tweens.Rotate(picture_, -360, kTurnDuration);
  // The tween runs beside the routine, so this equal wait holds the event back until the turn
  // ends.
  co_await engine::Wait(kTurnDuration);
  FireEvent();
  effect_->SetActive(false);
  tweens.Scale(picture_, kGrowScale, kGrowDuration)->SetEase(engine::Ease::InSine);
  tweens.Fade(picture_, 0, kGrowDuration);
  co_await engine::Wait(kGrowDuration);
  HideShower();
  FireFinish();
}

}  // namespace game
