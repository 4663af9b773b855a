#pragma once
// The short on-screen sequence of one function: a picture over the board that runs its steps with
// their waits and calls the impact action (the board changes) and then the end action (the board
// returns to normal play). Each action runs at most once per Show.
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BaseFunctionShower : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  static constexpr float kPictureSize = 2.4f;  // world units
  static constexpr int kSortingOrder = 3000;   // above lifted goods
  // The flight to a counter of the screen (time freeze, add time, double star).
  static constexpr double kPulseDuration = 0.5;
  static constexpr double kAfterPulseWait = 0.2;
  static constexpr double kFlyDuration = 0.5;
  static constexpr float kFlyEndScale = 0.4f;

  void Awake() override;
  // Stores the actions, shows the shower with its picture hidden and back at the centre at scale
  // 1, stops a sequence still running and starts this one.
  void Show(Action eventCallback, Action finishCallback);
  bool IsShowing() const;

 protected:
  virtual engine::Routine ShowIE() = 0;
  virtual std::string PicturePath() const = 0;
  void FireEvent();
  void FireFinish();
  // Shows the picture at a local position.
  void ShowPicture(engine::Vec3 localPosition);
  void HideShower();
  // World point of a viewport corner (0..1) at the shower's depth, in the shower's local frame.
  engine::Vec3 LocalViewportPoint(float vx, float vy) const;
  // World point under a screen pixel, at the picture's depth.
  engine::Vec3 PictureWorldAt(engine::Vec2 screen) const;
  // The picture's own animation: it swells and settles where it stands.
  engine::Routine Pulse();
  // The picture pulses; after a short wait it flies to the screen point (when
  // there is one) while shrinking, then the shower hides and the impact and the end fire together.
  engine::Routine PulseAndFlyTo(std::optional<engine::Vec2> screenTarget);

  engine::Node* _picture = nullptr;  // the mover of the picture
  engine::SpriteRenderer* _pictureRenderer = nullptr;

 private:
  Action _eventCallback;
  Action _finishCallback;
  engine::RoutineHandle _showRoutine;
};

}  // namespace game
