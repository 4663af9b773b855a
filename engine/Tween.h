#pragma once
// Tweens and sequences. Time is in seconds (double): a step that overshoots the end of one part
// of a sequence carries the rest into the next part, end values are exact, and a tween whose
// bound node is gone ends quietly without callbacks.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Easing.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class World;
class Node;
class Tween;
using TweenPtr = std::shared_ptr<Tween>;

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  explicit Tween(double duration) : _duration(duration < 0 ? 0 : duration) {}
  virtual ~Tween() = default;

  TweenPtr SetEase(Ease ease);
  TweenPtr SetDelay(double seconds);
  // count -1 loops forever; a zero-length tween never loops.
  TweenPtr SetLoops(int count, LoopType type = LoopType::Restart);
  TweenPtr OnComplete(std::function<void()> callback);
  TweenPtr OnUpdate(std::function<void()> callback);
  // Binds the tween's life to a node: it ends, silently, with the node.
  TweenPtr SetLink(Node* node);
  // Runs on unscaled time (keeps going while the time scale is 0).
  TweenPtr SetUnscaled(bool unscaled = true);

  // Kill ends the tween; with complete it first jumps to the end and fires the completion.
  void Kill(bool complete = false);
  void Pause() { _paused = true; }
  void Play() { _paused = false; }

  bool IsActive() const { return !_killed && !_completed; }
  bool IsComplete() const { return _completed; }
  bool IsKilled() const { return _killed; }
  bool IsUnscaled() const { return _unscaled; }
  bool IsPaused() const { return _paused; }
  Ease GetEase() const { return _ease; }
  double Delay() const { return _delay; }
  double Duration() const { return _duration; }
  // Delay plus every loop; infinite loops count as one.
  double FullDuration() const;
  double Elapsed() const { return _position; }

  // Advances by dt seconds (the manager calls this once per frame).
  void Advance(double dt);

 protected:
  friend class Sequence;
  friend class TweenManager;
  virtual bool TargetAlive() const;
  virtual void Begin() {}  // capture start values, once
  // Eased progress of the current loop: exactly 1 at its end, and may leave [0, 1] before it
  // (overshooting curves); Apply lands exactly on the end value at 1.
  virtual void Apply(double eased) = 0;
  virtual void GotoCycle(double localTime);  // a sequence overrides this
  virtual void Rewind() {}
  void Goto(double position);
  void Finish(bool fireCallbacks);

  World* _world = nullptr;
  NodeHandle _link{};
  bool _linked = false;
  bool _nested = false;  // owned by a sequence, not stepped by the manager

  double _duration;

 private:
  double _delay = 0;
  double _position = 0;
  int _loops = 1;
  int _lastCycle = 0;
  LoopType _loopType = LoopType::Restart;
  Ease _ease = Ease::OutQuad;
  bool _begun = false;
  bool _completed = false;
  bool _killed = false;
  bool _paused = false;
  bool _unscaled = false;
  std::function<void()> _onComplete;
  std::function<void()> _onUpdate;
};

// Tweens that drive a node.
class NodeTween : public Tween {
 public:
  NodeTween(Node& node, double duration);

 protected:
  bool TargetAlive() const override;
  Node* Target() const;
  NodeHandle _target;
};

class MoveTween : public NodeTween {
 public:
  MoveTween(Node& node, Vec3 to, double duration, bool local);
  std::shared_ptr<MoveTween> From(Vec3 from);

 protected:
  void Begin() override;
  void Apply(double eased) override;

 private:
  Vec3 _from{}, _to;
  bool _local, _fromSet = false;
};

class ScaleTween : public NodeTween {
 public:
  ScaleTween(Node& node, Vec3 to, double duration) : NodeTween(node, duration), _to(to) {}

 protected:
  void Begin() override;
  void Apply(double eased) override;

 private:
  Vec3 _from{}, _to;
};

class RotateTween : public NodeTween {
 public:
  RotateTween(Node& node, float toDegrees, double duration) : NodeTween(node, duration), _to(toDegrees) {}

 protected:
  void Begin() override;
  void Apply(double eased) override;

 private:
  float _from = 0, _to;
};

// Fades the first Fadeable component of the node.
class FadeTween : public NodeTween {
 public:
  FadeTween(Node& node, float to, double duration) : NodeTween(node, duration), _to(to) {}

 protected:
  void Begin() override;
  void Apply(double eased) override;

 private:
  float _from = 1, _to;
};

// Moves a node along a Catmull-Rom curve from where it stands through the given world points.
class PathTween : public NodeTween {
 public:
  PathTween(Node& node, std::vector<Vec3> points, double duration)
      : NodeTween(node, duration), _points(std::move(points)) {}
  static Vec3 CatmullRom(const std::vector<Vec3>& controlPoints, double t);

 protected:
  void Begin() override;
  void Apply(double eased) override;

 private:
  std::vector<Vec3> _points;
  std::vector<Vec3> _curve;
};

// Drives any float through a setter.
class ValueTween : public Tween {
 public:
  ValueTween(float from, float to, double duration, std::function<void(float)> setter)
      : Tween(duration), _from(from), _to(to), _setter(std::move(setter)) {}

 protected:
  void Apply(double eased) override;

 private:
  float _from, _to;
  std::function<void(float)> _setter;
};

// A timeline of tweens and callbacks. Append places after the current end, Join alongside the
// last appended part, Insert at a time. Loops of a sequence restart it.
class Sequence : public Tween {
 public:
  Sequence() : Tween(0) { _ease = Ease::Linear; }
  std::shared_ptr<Sequence> Append(const TweenPtr& tween);
  std::shared_ptr<Sequence> Join(const TweenPtr& tween);
  std::shared_ptr<Sequence> Insert(double at, const TweenPtr& tween);
  std::shared_ptr<Sequence> AppendInterval(double seconds);
  std::shared_ptr<Sequence> AppendCallback(std::function<void()> callback);
  std::shared_ptr<Sequence> InsertCallback(double at, std::function<void()> callback);

 protected:
  void Apply(double) override {}
  void GotoCycle(double localTime) override;
  void Rewind() override;

 private:
  struct Part {
    double start;
    TweenPtr tween;                  // or
    std::function<void()> callback;  // fired once when the playhead reaches start
    bool fired = false;
  };
  void Place(double at, const TweenPtr& tween);
  void Grow(double end);

  std::vector<Part> _parts;
  double _end = 0;
  double _lastStart = 0;
};

// Owns every running top-level tween. Tweens made during the tween pass start in the next one.
class TweenManager {
 public:
  explicit TweenManager(World& world) : _world(world) {}

  std::shared_ptr<MoveTween> Move(Node* node, Vec3 to, double duration);
  std::shared_ptr<MoveTween> MoveLocal(Node* node, Vec3 to, double duration);
  std::shared_ptr<ScaleTween> Scale(Node* node, Vec3 to, double duration);
  std::shared_ptr<ScaleTween> Scale(Node* node, float to, double duration) {
    return Scale(node, {to, to, to}, duration);
  }
  std::shared_ptr<RotateTween> Rotate(Node* node, float toDegrees, double duration);
  std::shared_ptr<FadeTween> Fade(Node* node, float to, double duration);
  std::shared_ptr<PathTween> Path(Node* node, std::vector<Vec3> points, double duration);
  std::shared_ptr<ValueTween> Value(float from, float to, double duration, std::function<void(float)> setter);
  std::shared_ptr<Sequence> MakeSequence();

  // Ends every tween linked to the node.
  void KillTweensOf(Node* node, bool complete = false);
  void KillAll();
  size_t ActiveCount() const;

  void Update(double dt, double unscaledDt);

 private:
  template <class T>
  std::shared_ptr<T> Add(std::shared_ptr<T> tween);

  World& _world;
  std::vector<TweenPtr> _active;
  std::vector<TweenPtr> _pending;
};

}  // namespace engine
