#pragma once
// What the platform says about the app as a whole: whether it has the focus (a window in front,
// an app on screen) and whether it is paused (minimised, sent to the background). Changes are
// queued as they arrive and reach every active behaviour (OnApplicationFocus, OnApplicationPause)
// at the start of the next frame's updates, in the order they came; a report of the state the
// app is already in changes nothing. The app also holds the frame-rate target the window loop
// paces busy frames to.
#include <vector>

namespace engine {

class Application {
 public:
  struct Change {
    enum class Kind { Focus, Pause };
    Kind kind;
    bool value;  // focused, or paused
  };

  void SetFocused(bool focused);
  void SetPaused(bool paused);
  bool IsFocused() const { return _focused; }
  bool IsPaused() const { return _paused; }
  // The changes queued since the last call, oldest first.
  std::vector<Change> TakeChanges();

  // Frames per second the window loop aims at while the picture changes; values outside
  // [kMinFrameRate, kMaxFrameRate] are brought inside. Headless runs step when asked.
  static constexpr int kDefaultFrameRate = 60;
  static constexpr int kMinFrameRate = 1;
  static constexpr int kMaxFrameRate = 240;
  void SetTargetFrameRate(int framesPerSecond);
  int TargetFrameRate() const { return _targetFrameRate; }
  // The seconds one frame may take at the target.
  double FrameBudget() const { return 1.0 / _targetFrameRate; }

 private:
  bool _focused = true;
  bool _paused = false;
  int _targetFrameRate = kDefaultFrameRate;
  std::vector<Change> _changes;
};

}  // namespace engine
