/*
 * Drives values by position in time: Goto splits a position into delay, cycle and local time, and
 * Apply writes the eased value to the target. Start values are read in Begin, on the first step
 * past the delay, not at creation. A Sequence is itself a tween whose cycle positions its parts,
 * so the manager leaves nested tweens to it. New tweens wait in a pending list until the next
 * Update, which lets callbacks add more while the active list is being walked.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Fadeable.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace engine {

// ---- Tween ----

TweenPtr Tween::SetEase(Ease ease) {
  _ease = ease;
  return shared_from_this();
}
TweenPtr Tween::SetDelay(double seconds) {
  _delay = std::max(0.0, seconds);
  return shared_from_this();
}
TweenPtr Tween::SetLoops(int count, LoopType type) {
  // Zero counts as one; a negative count repeats without end.
  _loops = count == 0 ? 1 : count;
  _loopType = type;
  return shared_from_this();
}
TweenPtr Tween::OnComplete(std::function<void()> callback) {
  _onComplete = std::move(callback);
  return shared_from_this();
}
TweenPtr Tween::OnUpdate(std::function<void()> callback) {
  _onUpdate = std::move(callback);
  return shared_from_this();
}
TweenPtr Tween::SetLink(Node* node) {
  if (node != nullptr) {
    // Replaces the link a node tween has to its own target: KillTweensOf then matches this node
    // instead, while NodeTween::TargetAlive still checks the target too.
    _link = node->Handle();
    _linked = true;
    _world = &node->GetWorld();
  }
  return shared_from_this();
}
TweenPtr Tween::SetUnscaled(bool unscaled) {
  _unscaled = unscaled;
  return shared_from_this();
}

double Tween::FullDuration() const {
  // An endless tween counts as one cycle, so a sequence can still place what follows it. Delay
  // 0.5, duration 2 and 3 loops give 6.5.
  const int loops = (_loops < 0 || _duration <= 0) ? 1 : _loops;
  return _delay + _duration * loops;
}

bool Tween::TargetAlive() const { return !_linked || (_world != nullptr && _world->IsAlive(_link)); }

void Tween::Advance(double dt) { Goto(_position + dt); }

// Only the end of the cycle is the end: an overshooting curve may pass 1 on its way there.
void Tween::GotoCycle(double localTime) {
  Apply(_duration <= 0 || localTime >= _duration ? 1.0 : Evaluate(_ease, localTime / _duration));
}

// The position is absolute and includes the delay.
void Tween::Goto(double position) {
  if (_killed || _completed) return;
  _position = position;
  // Must come before Begin and Apply, since the node tweens use their target without a null check.
  if (!TargetAlive()) {
    _killed = true;
    return;
  }
  const double t = position - _delay;
  if (t < 0) return;
  if (!_begun) {
    _begun = true;
    Begin();
  }
  bool done = false;
  int cycle = 0;
  double local = _duration;
  if (_duration <= 0) {
    done = true;  // a zero-length tween ends at once, whatever its loops
  } else if (_loops > 0 && t >= _duration * _loops) {
    done = true;
    // Stays in the last cycle: with three loops of 1 s, t = 3 would otherwise fall into a cycle 3
    // that does not exist.
    cycle = _loops - 1;
  } else {
    cycle = static_cast<int>(std::floor(t / _duration));
    local = t - cycle * _duration;
  }
  const bool yoyo = _loopType == LoopType::Yoyo;
  if (cycle != _lastCycle) {
    // Close the cycle we left exactly at its end before starting the new one.
    GotoCycle(yoyo && (_lastCycle % 2 == 1) ? 0 : _duration);
    // Lets a sequence's parts play again. A step that spans several cycles closes only the one it
    // left and lands in the new one.
    Rewind();
    _lastCycle = cycle;
  }
  // Odd cycles run backwards: with duration 1, t = 1.25 is cycle 1 at 0.25, shown as 0.75.
  if (yoyo && cycle % 2 == 1) local = _duration - local;
  GotoCycle(local);
  if (_onUpdate) _onUpdate();
  // The setter or the update callback may have killed the tween, and then it does not complete.
  if (done && !_killed) {
    // Set before the callback, so a Goto made from inside it returns at once.
    _completed = true;
    if (_onComplete) _onComplete();
  }
}

void Tween::Finish(bool fireCallbacks) {
  if (!IsActive()) return;
  if (!TargetAlive()) {
    _killed = true;
    return;
  }
  // A tween finished before its first step still needs its start value.
  if (!_begun) {
    _begun = true;
    Begin();
  }
  // An even number of yoyo loops ends where it began, as Goto would leave it.
  const bool yoyoBack = _loopType == LoopType::Yoyo && _loops > 0 && _loops % 2 == 0;
  GotoCycle(yoyoBack ? 0 : _duration);
  _completed = true;
  if (fireCallbacks && _onComplete) _onComplete();
}

// With complete, the value jumps to its end and OnComplete fires; without it, the value stays
// where it is and no callback runs.
void Tween::Kill(bool complete) {
  if (complete) Finish(true);
  _killed = true;
}

// ---- node tweens ----

NodeTween::NodeTween(Node& node, double duration) : Tween(duration), _target(node.Handle()) {
  _world = &node.GetWorld();
  // The link is what KillTweensOf compares, so a node tween is found by its target.
  _link = _target;
  _linked = true;
}

bool NodeTween::TargetAlive() const { return Tween::TargetAlive() && _world->IsAlive(_target); }
Node* NodeTween::Target() const { return _world->Get(_target); }

MoveTween::MoveTween(Node& node, Vec3 to, double duration, bool local)
    : NodeTween(node, duration), _to(to), _local(local) {}

std::shared_ptr<MoveTween> MoveTween::From(Vec3 from) {
  _from = from;
  _fromSet = true;
  return std::static_pointer_cast<MoveTween>(shared_from_this());
}

void MoveTween::Begin() {
  if (_fromSet) return;
  Node* n = Target();
  _from = _local ? n->LocalPosition() : n->Position();
}

void MoveTween::Apply(double eased) {
  Node* n = Target();
  // The end of a cycle passes exactly 1, and taking _to itself avoids rounding in Lerp.
  const Vec3 p = eased == 1 ? _to : Lerp(_from, _to, static_cast<float>(eased));
  _local ? n->SetLocalPosition(p) : n->SetPosition(p);
}

void ScaleTween::Begin() { _from = Target()->LocalScale(); }
void ScaleTween::Apply(double eased) {
  Target()->SetLocalScale(eased == 1 ? _to : Lerp(_from, _to, static_cast<float>(eased)));
}

void RotateTween::Begin() { _from = Target()->LocalRotation(); }
void RotateTween::Apply(double eased) {
  Target()->SetLocalRotation(eased == 1 ? _to : Lerp(_from, _to, static_cast<float>(eased)));
}

void FadeTween::Begin() {
  // A node without a Fadeable is accepted; Apply then changes nothing.
  if (auto* f = Target()->GetComponent<Fadeable>()) _from = f->GetAlpha();
}
void FadeTween::Apply(double eased) {
  if (auto* f = Target()->GetComponent<Fadeable>())
    f->SetAlpha(eased == 1 ? _to : Lerp(_from, _to, static_cast<float>(eased)));
}

// Runs a smooth curve through the points, with equal time for each segment. Three points at t =
// 0.75 give scaled 1.5, so segment 1 at u = 0.5. A t outside 0 to 1 stays on the end points, so an
// overshooting ease does not leave the path.
Vec3 PathTween::CatmullRom(const std::vector<Vec3>& p, double t) {
  if (p.empty()) return {};
  if (p.size() == 1 || t <= 0) return p.front();
  if (t >= 1) return p.back();
  const size_t segments = p.size() - 1;
  const double scaled = t * static_cast<double>(segments);
  const size_t seg = std::min(static_cast<size_t>(scaled), segments - 1);
  const float u = static_cast<float>(scaled - static_cast<double>(seg));
  // At either end of the path the missing neighbour is replaced by the end point.
  const Vec3 p0 = p[seg == 0 ? 0 : seg - 1], p1 = p[seg], p2 = p[seg + 1];
  const Vec3 p3 = p[std::min(seg + 2, p.size() - 1)];
  const float u2 = u * u, u3 = u2 * u;
  return (p1 * 2.f + (p2 - p0) * u + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * u2 +
          (p1 * 3.f - p0 - p2 * 3.f + p3) * u3) *
         0.5f;
}

void PathTween::Begin() {
  _curve.clear();
  // The curve starts where the node stands when the tween begins, so the given points need not
  // include that place.
  _curve.push_back(Target()->Position());
  _curve.insert(_curve.end(), _points.begin(), _points.end());
}
void PathTween::Apply(double eased) { Target()->SetPosition(CatmullRom(_curve, eased)); }

void ValueTween::Apply(double eased) {
  if (_setter) _setter(eased == 1 ? _to : Lerp(_from, _to, static_cast<float>(eased)));
}

// ---- Sequence ----

void Sequence::Grow(double end) {
  _end = std::max(_end, end);
  _duration = _end;
}

void Sequence::Place(double at, const TweenPtr& tween) {
  if (!tween) return;
  tween->_nested = true;
  Part part{at, tween, nullptr};
  // Parts with equal starts keep the order in which they were added.
  auto pos = std::upper_bound(_parts.begin(), _parts.end(), at, [](double a, const Part& p) { return a < p.start; });
  _parts.insert(pos, std::move(part));
  Grow(at + tween->FullDuration());
}

std::shared_ptr<Sequence> Sequence::Append(const TweenPtr& tween) {
  // Taken before Place moves the end, so that Join can start alongside. Append 2 s, Append 1 s,
  // then Join 3 s: the joined tween starts at 2 and the sequence ends at 5.
  _lastStart = _end;
  Place(_end, tween);
  return std::static_pointer_cast<Sequence>(shared_from_this());
}
std::shared_ptr<Sequence> Sequence::Join(const TweenPtr& tween) {
  Place(_lastStart, tween);
  return std::static_pointer_cast<Sequence>(shared_from_this());
}
std::shared_ptr<Sequence> Sequence::Insert(double at, const TweenPtr& tween) {
  Place(std::max(0.0, at), tween);
  return std::static_pointer_cast<Sequence>(shared_from_this());
}
std::shared_ptr<Sequence> Sequence::AppendInterval(double seconds) {
  _lastStart = _end;
  Grow(_end + std::max(0.0, seconds));
  return std::static_pointer_cast<Sequence>(shared_from_this());
}
std::shared_ptr<Sequence> Sequence::AppendCallback(std::function<void()> callback) {
  // Leaves _lastStart alone, so a Join after a callback still starts with the last appended tween
  // or interval.
  return InsertCallback(_end, std::move(callback));
}
std::shared_ptr<Sequence> Sequence::InsertCallback(double at, std::function<void()> callback) {
  auto pos = std::upper_bound(_parts.begin(), _parts.end(), at, [](double a, const Part& p) { return a < p.start; });
  _parts.insert(pos, Part{at, nullptr, std::move(callback)});
  Grow(at);
  return std::static_pointer_cast<Sequence>(shared_from_this());
}

void Sequence::GotoCycle(double localTime) {
  // Parts are in start order, so a long step finishes earlier parts before later ones begin.
  for (size_t i = 0; i < _parts.size() && !IsKilled(); ++i) {
    Part& part = _parts[i];
    if (localTime < part.start) break;
    if (part.tween) {
      // A part that has already completed ignores this call.
      part.tween->Goto(localTime - part.start);
    } else if (!part.fired) {
      part.fired = true;
      if (part.callback) part.callback();
    }
  }
}

void Sequence::Rewind() {
  for (Part& part : _parts) {
    part.fired = false;
    if (!part.tween) continue;
    // Reopens finished parts but keeps their _begun and _killed flags: later cycles reuse the
    // start values read in the first, and killed parts stay dead.
    part.tween->_completed = false;
    part.tween->_position = 0;
    part.tween->_lastCycle = 0;
    part.tween->Rewind();
  }
}

// ---- TweenManager ----

template <class T>
std::shared_ptr<T> TweenManager::Add(std::shared_ptr<T> tween) {
  tween->_world = &_world;
  _pending.push_back(tween);
  return tween;
}

std::shared_ptr<MoveTween> TweenManager::Move(Node* node, Vec3 to, double duration) {
  return Add(std::make_shared<MoveTween>(*node, to, duration, false));
}
std::shared_ptr<MoveTween> TweenManager::MoveLocal(Node* node, Vec3 to, double duration) {
  return Add(std::make_shared<MoveTween>(*node, to, duration, true));
}
std::shared_ptr<ScaleTween> TweenManager::Scale(Node* node, Vec3 to, double duration) {
  return Add(std::make_shared<ScaleTween>(*node, to, duration));
}
std::shared_ptr<RotateTween> TweenManager::Rotate(Node* node, float toDegrees, double duration) {
  return Add(std::make_shared<RotateTween>(*node, toDegrees, duration));
}
std::shared_ptr<FadeTween> TweenManager::Fade(Node* node, float to, double duration) {
  return Add(std::make_shared<FadeTween>(*node, to, duration));
}
std::shared_ptr<PathTween> TweenManager::Path(Node* node, std::vector<Vec3> points, double duration) {
  return Add(std::make_shared<PathTween>(*node, std::move(points), duration));
}
std::shared_ptr<ValueTween> TweenManager::Value(float from, float to, double duration,
                                                std::function<void(float)> setter) {
  return Add(std::make_shared<ValueTween>(from, to, duration, std::move(setter)));
}
std::shared_ptr<Sequence> TweenManager::MakeSequence() { return Add(std::make_shared<Sequence>()); }

void TweenManager::KillTweensOf(Node* node, bool complete) {
  if (node == nullptr) return;
  const NodeHandle h = node->Handle();
  // Copy: a completion callback may start new tweens.
  std::vector<TweenPtr> all = _active;
  // Tweens made since the last Update are included. Nested ones are passed over below.
  all.insert(all.end(), _pending.begin(), _pending.end());
  for (auto& t : all)
    if (t->_linked && t->_link == h && !t->_nested) t->Kill(complete);
}

void TweenManager::KillAll() {
  // Marked as well as dropped, because callers may still hold these pointers. No completion
  // callbacks fire.
  for (auto& t : _active) t->_killed = true;
  for (auto& t : _pending) t->_killed = true;
  _active.clear();
  _pending.clear();
}

size_t TweenManager::ActiveCount() const {
  auto live = [](const TweenPtr& t) { return t->IsActive() && !t->_nested; };
  return static_cast<size_t>(std::count_if(_active.begin(), _active.end(), live) +
                             std::count_if(_pending.begin(), _pending.end(), live));
}

void TweenManager::Update(double dt, double unscaledDt) {
  // A tween is added before it is placed in a sequence, so nesting is known only now; the sequence
  // keeps its own pointer to it.
  for (auto& t : _pending)
    if (!t->_nested) _active.push_back(std::move(t));
  _pending.clear();
  // Tweens appended during the walk wait for the next Update, and the second test in the loop
  // covers a KillAll that empties the list.
  const size_t count = _active.size();
  for (size_t i = 0; i < count && i < _active.size(); ++i) {
    const TweenPtr t = _active[i];  // a callback may kill everything
    if (t->_nested || !t->IsActive() || t->_paused) continue;
    t->Advance(t->_unscaled ? unscaledDt : dt);
  }
  _active.erase(
      std::remove_if(_active.begin(), _active.end(), [](const TweenPtr& t) { return t->_nested || !t->IsActive(); }),
      _active.end());
}

}  // namespace engine
