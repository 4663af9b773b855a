/*
 * Plays the pictures of the level-start boosters as coroutines that await their steps in turn. The
 * smash shower lays a dark cover over the view and then runs its base's steps, while the other two
 * show a picture and send it to a counter. The counter's place comes from the board screen, which
 * may be absent, so both handle a null screen.
 */
#include "board/BoosterShowers.h"

#include "board/BoardScreen.h"
#include "board/GameConfigs.h"
#include "board/GameLevelManager.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"

namespace game {

namespace {
const BoardScreen* Screen() { return GameLevelManager::Instance()->GetBoardScreen(); }
}  // namespace

void SmashBoosterShower::Awake() {
  SmashFunctionShower::Awake();
  _mask = GetEngine().world.CreateNode("EffectMask", &GetNode());
  auto* cover = _mask->AddComponent<engine::SpriteRenderer>("");
  cover->tint = {0, 0, 0, kMaskAlpha};
  cover->sortingOrder = GameConfigs::ITEM_ORDER_MOVING - 10;  // over the shelves, under the goods in flight
}

engine::Routine SmashBoosterShower::ShowIE() {
  // The view of this board's camera (the shower stands at its centre).
  if (const engine::Camera* camera = engine::Camera::Main(GetEngine())) {
    // Measured on every show rather than once in Awake, because fitting a board changes how much
    // world the camera sees.
    const engine::Rect view = camera->WorldView();
    _mask->GetComponent<engine::SpriteRenderer>()->size = {view.w, view.h};
  }
  _mask->SetActive(true);  // it hides with the shower, before the end fires
  co_await SmashFunctionShower::ShowIE();
}

engine::Routine AddTimeBoosterShower::ShowIE() {
  auto& tweens = GetEngine().tweens;
  ShowPicture(LocalViewportPoint(0.5f, 1) + engine::Vec3{0, -kStartBelowTop, 0});
  tweens.MoveLocal(_picture, {0, 0, 0}, kEnterDuration);
  co_await engine::Wait(kEnterDuration + kEnterWait);
  co_await Pulse();
  const engine::Camera* camera = engine::Camera::Main(GetEngine());
  // World units per canvas unit: with a half-height of 10 and a canvas 2000 units tall, 20 / 2000
  // = 0.01, so the drop of 50 canvas units is 0.5 world units. Without a camera the picture only
  // shrinks in place.
  const float unit = camera != nullptr ? 2 * camera->orthographicSize / engine::Canvas::kHeight : 0;
  tweens.MoveLocal(_picture, _picture->LocalPosition() + engine::Vec3{0, -kDropCanvasUnits * unit, 0}, kDropDuration);
  tweens.Scale(_picture, kDropEndScale, kDropDuration);
  co_await engine::Wait(kDropDuration);
  if (const BoardScreen* screen = Screen()) {
    tweens.Move(_picture, PictureWorldAt(screen->GetTimeDisplayScreenPosition()), kFlyDuration);
    co_await engine::Wait(kFlyDuration);
  }
  // Reached with or without the flight, so the event and the finish fire even when there is no
  // screen to fly to.
  HideShower();
  FireEvent();
  FireFinish();
}

engine::Routine DoubleStarBoosterShower::ShowIE() {
  ShowPicture({0, 0, 0});
  const BoardScreen* screen = Screen();
  co_await PulseAndFlyTo(screen != nullptr ? std::optional(screen->GetStarCounterScreenPosition()) : std::nullopt);
}

}  // namespace game
