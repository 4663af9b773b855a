#include "board/RefreshFunctionShower.h"

#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"

namespace game {

void RefreshFunctionShower::Awake() {
  BaseFunctionShower::Awake();
  _effect = GetEngine().world.CreateNode("Effect", &GetNode());
  auto* glow = _effect->AddComponent<engine::SpriteRenderer>("Textures/Board/Sparkle", engine::Vec2{4, 4});
  glow->sortingOrder = kSortingOrder - 1;
  _effect->SetActive(false);
}

engine::Routine RefreshFunctionShower::ShowIE() {
  auto& tweens = GetEngine().tweens;
  ShowPicture({0, 0, 0});
  _effect->SetActive(true);
  tweens.Rotate(_picture, -360, kTurnDuration);
  co_await engine::Wait(kTurnDuration);
  FireEvent();
  _effect->SetActive(false);
  tweens.Scale(_picture, kGrowScale, kGrowDuration)->SetEase(engine::Ease::InSine);
  tweens.Fade(_picture, 0, kGrowDuration);
  co_await engine::Wait(kGrowDuration);
  HideShower();
  FireFinish();
}

}  // namespace game
