/*
 * Plays a picture sequence over the board and reports back through two stored actions. Show arms
 * the actions, resets the picture and starts the derived class's ShowIE, which can use the helpers
 * here to place, pulse and fly the picture. Whether the shower is showing is simply whether its
 * node is active, so a sequence has to end with HideShower.
 */
#include "board/BaseFunctionShower.h"

#include "board/BoardGoods.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"

namespace game {

void BaseFunctionShower::Awake() {
  engine::Node& node = GetNode();
  _picture = GetEngine().world.CreateNode("Picture", &node);
  _pictureRenderer =
      _picture->AddComponent<engine::SpriteRenderer>(PicturePath(), engine::Vec2{kPictureSize, kPictureSize});
  _pictureRenderer->sortingOrder = kSortingOrder;
  _picture->SetActive(false);
  node.SetActive(false);
}

// Needs Awake to have created the picture. Actions still pending from an earlier Show are replaced
// without being called.
void BaseFunctionShower::Show(Action eventCallback, Action finishCallback) {
  _eventCallback = std::move(eventCallback);
  _finishCallback = std::move(finishCallback);
  engine::Node& node = GetNode();
  node.SetPosition(BoardGoods::ScreenCenter());
  node.SetActive(true);
  // Tweens left from the last run would otherwise keep changing the position and scale reset
  // below.
  GetEngine().tweens.KillTweensOf(_picture);
  _picture->SetActive(false);
  _picture->SetLocalPosition({0, 0, 0});
  _picture->SetLocalScale(1);
  _picture->SetLocalRotation(0);
  _pictureRenderer->tint = engine::Color::White();
  _showRoutine = StartOwnedRoutine(ShowIE());  // a sequence still running stops here
}

bool BaseFunctionShower::IsShowing() const { return GetNode().ActiveSelf(); }

void BaseFunctionShower::FireEvent() {
  // The stored action is emptied before it runs, so a repeated call does nothing and an action
  // that calls Show does not lose the newly stored one.
  if (Action action = std::exchange(_eventCallback, {})) action();
}

void BaseFunctionShower::FireFinish() {
  if (Action action = std::exchange(_finishCallback, {})) action();
}

void BaseFunctionShower::ShowPicture(engine::Vec3 localPosition) {
  _picture->SetLocalPosition(localPosition);
  _picture->SetActive(true);
}

void BaseFunctionShower::HideShower() {
  _picture->SetActive(false);
  GetNode().SetActive(false);
}

engine::Vec3 BaseFunctionShower::LocalViewportPoint(float vx, float vy) const {
  const engine::Camera* camera = engine::Camera::Main(GetEngine());
  if (camera == nullptr) return {};
  const engine::Vec3 world = camera->ViewportToWorldPoint({vx, vy, 0});
  const engine::Vec3 origin = GetNode().Position();
  // Only the position is subtracted, which holds while the shower is neither scaled nor rotated.
  return {world.x - origin.x, world.y - origin.y, 0};
}

engine::Vec3 BaseFunctionShower::PictureWorldAt(engine::Vec2 screen) const {
  const engine::Camera* camera = engine::Camera::Main(GetEngine());
  const float z = _picture->Position().z;
  if (camera == nullptr) return {0, 0, z};
  const engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {world.x, world.y, z};
}

engine::Routine BaseFunctionShower::Pulse() {
  auto& tweens = GetEngine().tweens;
  auto pulse = tweens.MakeSequence();
  pulse->Append(tweens.Scale(_picture, 1.25f, kPulseDuration / 2));
  pulse->Append(tweens.Scale(_picture, 1.0f, kPulseDuration / 2));
  // The tweens run on their own; this wait spans both halves, 0.25 s up and 0.25 s down.
  co_await engine::Wait(kPulseDuration);
}

engine::Routine BaseFunctionShower::PulseAndFlyTo(std::optional<engine::Vec2> screenTarget) {
  auto& tweens = GetEngine().tweens;
  co_await Pulse();
  co_await engine::Wait(kAfterPulseWait);
  // Without a target the picture shrinks in place, and the whole run still takes 0.5 + 0.2 + 0.5 =
  // 1.2 s.
  if (screenTarget) tweens.Move(_picture, PictureWorldAt(*screenTarget), kFlyDuration);
  tweens.Scale(_picture, kFlyEndScale, kFlyDuration);
  co_await engine::Wait(kFlyDuration);
  // Hidden first, so IsShowing is already false when the actions run.
  HideShower();
  FireEvent();
  FireFinish();
}

}  // namespace game
