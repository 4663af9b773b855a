/*
 * Steps values over time. Once per update the manager advances its active tweens; each turns its
 * position into a loop number and a local time, eases that and writes the result to its target. A
 * sequence is itself a tween, and its playhead sets the positions of its parts. New tweens wait in
 * a pending list until the next update, which leaves time to configure them or place them in a
 * sequence. Start values are captured on the first step past the delay, and nodes are held by
 * handle, so TargetAlive is checked before Begin or Apply.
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
  ease_ = ease;
  return shared_from_this();
}
TweenPtr Tween::SetDelay(double seconds) {
  delay_ = std::max(0.0, seconds);
  return shared_from_this();
}
TweenPtr Tween::SetLoops(int count, LoopType type) {
  loops_ = count == 0 ? 1 : count;
  loopType_ = type;
  return shared_from_this();
}
TweenPtr Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return shared_from_this();
}
TweenPtr Tween::OnUpdate(std::function<void()> callback) {
  onUpdate_ = std::move(callback);
  return shared_from_this();
}
TweenPtr Tween::SetLink(Node* node) {
  if (node != nullptr) {
    link_ = node->Handle();
    linked_ = true;
    world_ = &node->GetWorld();
  }
  return shared_from_this();
}
TweenPtr Tween::SetUnscaled(bool unscaled) {
  unscaled_ = unscaled;
  return shared_from_this();
}

double Tween::FullDuration() const {
  // The delay counts once, not per loop: delay 0.5, duration 1 and 3 loops give 3.5.
  const int loops = (loops_ < 0 || duration_ <= 0) ? 1 : loops_;
  return delay_ + duration_ * loops;
}

bool Tween::TargetAlive() const { return !linked_ || (world_ != nullptr && world_->IsAlive(link_)); }

void Tween::Advance(double dt) { Goto(position_ + dt); }

// Only the end of the cycle is the end: an overshooting curve may pass 1 on its way there.
void Tween::GotoCycle(double localTime) {
  Apply(duration_ <= 0 || localTime >= duration_ ? 1.0 : Evaluate(ease_, localTime / duration_));
}

// Takes an absolute position, so a sequence can place a part directly, while Advance adds a step
// to the stored one.
void Tween::Goto(double position) {
  if (killed_ || completed_) return;
  position_ = position;
  if (!TargetAlive()) {
    killed_ = true;
    return;
  }
  const double t = position - delay_;
  if (t < 0) return;
  // Begin waits for the delay to pass, so it reads the value the target has by then. Rewind leaves
  // begun_ set, so later loops reuse the same start.
  if (!begun_) {
    begun_ = true;
    Begin();
  }
  bool done = false;
  int cycle = 0;
  double local = duration_;
  if (duration_ <= 0) {
    done = true;  // a zero-length tween ends at once, whatever its loops
  } else if (loops_ > 0 && t >= duration_ * loops_) {
    // Time past the last loop is dropped: local stays at duration_, which lands on the exact end.
    done = true;
    cycle = loops_ - 1;
  } else {
    // With duration 2 and t 5, cycle is 2 and local is 1.
    cycle = static_cast<int>(std::floor(t / duration_));
    local = t - cycle * duration_;
  }
  const bool yoyo = loopType_ == LoopType::Yoyo;
  if (cycle != lastCycle_) {
    // Close the cycle we left exactly at its end before starting the new one.
    GotoCycle(yoyo && (lastCycle_ % 2 == 1) ? 0 : duration_);
    Rewind();
    lastCycle_ = cycle;
  }
  // Mirrors the time on the way back: duration 2 and local 0.5 become 1.5.
  if (yoyo && cycle % 2 == 1) local = duration_ - local;
  GotoCycle(local);
  if (onUpdate_) onUpdate_();
  // onUpdate_ may have killed the tween, and then it must not complete. completed_ is set before
  // the callback, so a Kill(true) made inside it does not fire it twice.
  if (done && !killed_) {
    completed_ = true;
    if (onComplete_) onComplete_();
  }
}

void Tween::Finish(bool fireCallbacks) {
  if (!IsActive()) return;
  if (!TargetAlive()) {
    killed_ = true;
    return;
  }
  if (!begun_) {
    begun_ = true;
    Begin();
  }
  // An even number of yoyo loops ends where it started, so the jump goes to 0; an endless yoyo
  // jumps to the far end.
  const bool yoyoBack = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
  GotoCycle(yoyoBack ? 0 : duration_);
  completed_ = true;
  if (fireCallbacks && onComplete_) onComplete_();
}

void Tween::Kill(bool complete) {
  if (complete) Finish(true);
  // After a completing kill both IsComplete and IsKilled are true.
  killed_ = true;
}

// ---- node tweens ----

NodeTween::NodeTween(Node& node, double duration) : Tween(duration), target_(node.Handle()) {
  // Linked from birth, so the tween ends with its node and KillTweensOf finds it. target_ is
  // stored apart because SetLink may later tie the life to another node.
  world_ = &node.GetWorld();
  link_ = target_;
  linked_ = true;
}

bool NodeTween::TargetAlive() const { return Tween::TargetAlive() && world_->IsAlive(target_); }
Node* NodeTween::Target() const { return world_->Get(target_); }

MoveTween::MoveTween(Node& node, Vec3 to, double duration, bool local)
    : NodeTween(node, duration), to_(to), local_(local) {}

std::shared_ptr<MoveTween> MoveTween::From(Vec3 from) {
  from_ = from;
  fromSet_ = true;
  // Returns the derived type; call it before SetEase and the like, which return a plain TweenPtr.
  return std::static_pointer_cast<MoveTween>(shared_from_this());
}

void MoveTween::Begin() {
  if (fromSet_) return;
  Node* n = Target();
  from_ = local_ ? n->LocalPosition() : n->Position();
}

void MoveTween::Apply(double eased) {
  Node* n = Target();
  // GotoCycle passes a literal 1.0 at the end, so the exact comparison works and skips Lerp's
  // rounding.
  const Vec3 p = eased == 1 ? to_ : Lerp(from_, to_, static_cast<float>(eased));
  local_ ? n->SetLocalPosition(p) : n->SetPosition(p);
}

void ScaleTween::Begin() { from_ = Target()->LocalScale(); }
void ScaleTween::Apply(double eased) {
  Target()->SetLocalScale(eased == 1 ? to_ : Lerp(from_, to_, static_cast<float>(eased)));
}

void RotateTween::Begin() { from_ = Target()->LocalRotation(); }
void RotateTween::Apply(double eased) {
  Target()->SetLocalRotation(eased == 1 ? to_ : Lerp(from_, to_, static_cast<float>(eased)));
}

void FadeTween::Begin() {
  // Without a Fadeable from_ keeps its default, and Apply does nothing either.
  if (auto* f = Target()->GetComponent<Fadeable>()) from_ = f->GetAlpha();
}
void FadeTween::Apply(double eased) {
  if (auto* f = Target()->GetComponent<Fadeable>())
    f->SetAlpha(eased == 1 ? to_ : Lerp(from_, to_, static_cast<float>(eased)));
}

Vec3 PathTween::CatmullRom(const std::vector<Vec3>& p, double t) {
  if (p.empty()) return {};
  if (p.size() == 1 || t <= 0) return p.front();
  if (t >= 1) return p.back();
  // Each segment takes an equal share of time, whatever its length. Five points make 4 segments,
  // so t 0.6 scales to 2.4: segment 2 with u 0.4, between p[2] and p[3].
  const size_t segments = p.size() - 1;
  const double scaled = t * static_cast<double>(segments);
  const size_t seg = std::min(static_cast<size_t>(scaled), segments - 1);
  const float u = static_cast<float>(scaled - static_cast<double>(seg));
  // The first and last segments lack an outer neighbour, so the end point stands in for it.
  const Vec3 p0 = p[seg == 0 ? 0 : seg - 1], p1 = p[seg], p2 = p[seg + 1];
  const Vec3 p3 = p[std::min(seg + 2, p.size() - 1)];
  const float u2 = u * u, u3 = u2 * u;
  return (p1 * 2.f + (p2 - p0) * u + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * u2 +
          (p1 * 3.f - p0 - p2 * 3.f + p3) * u3) *
         0.5f;
}

void PathTween::Begin() {
  // The node's position at this moment becomes the first point; with no points given, the node
  // stays there.
  curve_.clear();
  curve_.push_back(Target()->Position());
  curve_.insert(curve_.end(), points_.begin(), points_.end());
}
void PathTween::Apply(double eased) { Target()->SetPosition(CatmullRom(curve_, eased)); }

void ValueTween::Apply(double eased) {
  if (setter_) setter_(eased == 1 ? to_ : Lerp(from_, to_, static_cast<float>(eased)));
}

// ---- Sequence ----

void Sequence::Grow(double end) {
  end_ = std::max(end_, end);
  duration_ = end_;
}

void Sequence::Place(double at, const TweenPtr& tween) {
  if (!tween) return;
  // Marks the tween so the manager drops it; otherwise both the manager and the sequence would
  // step it.
  tween->nested_ = true;
  Part part{at, tween, nullptr};
  // upper_bound puts a part after those with the same start, so ties run in the order they were
  // added.
  auto pos = std::upper_bound(parts_.begin(), parts_.end(), at, [](double a, const Part& p) { return a < p.start; });
  parts_.insert(pos, std::move(part));
  // The length is read now, so set a tween's delay and loops before placing it.
  Grow(at + tween->FullDuration());
}

std::shared_ptr<Sequence> Sequence::Append(const TweenPtr& tween) {
  // Remembers where this part starts for Join. After appending 1 second and joining 2 seconds,
  // both start at 0 and the next Append starts at 2.
  lastStart_ = end_;
  Place(end_, tween);
  return std::static_pointer_cast<Sequence>(shared_from_this());
}
std::shared_ptr<Sequence> Sequence::Join(const TweenPtr& tween) {
  Place(lastStart_, tween);
  return std::static_pointer_cast<Sequence>(shared_from_this());
}
std::shared_ptr<Sequence> Sequence::Insert(double at, const TweenPtr& tween) {
  Place(std::max(0.0, at), tween);
  return std::static_pointer_cast<Sequence>(shared_from_this());
}
std::shared_ptr<Sequence> Sequence::AppendInterval(double seconds) {
  // A Join after an interval runs alongside it, from the interval's start.
  lastStart_ = end_;
  Grow(end_ + std::max(0.0, seconds));
  return std::static_pointer_cast<Sequence>(shared_from_this());
}
std::shared_ptr<Sequence> Sequence::AppendCallback(std::function<void()> callback) {
  return InsertCallback(end_, std::move(callback));
}
std::shared_ptr<Sequence> Sequence::InsertCallback(double at, std::function<void()> callback) {
  auto pos = std::upper_bound(parts_.begin(), parts_.end(), at, [](double a, const Part& p) { return a < p.start; });
  parts_.insert(pos, Part{at, nullptr, std::move(callback)});
  Grow(at);
  return std::static_pointer_cast<Sequence>(shared_from_this());
}

void Sequence::GotoCycle(double localTime) {
  // Parts are in start order, so a long step finishes earlier parts before later ones begin.
  for (size_t i = 0; i < parts_.size() && !IsKilled(); ++i) {
    Part& part = parts_[i];
    if (localTime < part.start) break;
    if (part.tween) {
      // Parts already complete ignore this call. A part's own pause and unscaled flags are not
      // consulted; those of the top-level sequence apply.
      part.tween->Goto(localTime - part.start);
    } else if (!part.fired) {
      part.fired = true;
      if (part.callback) part.callback();
    }
  }
}

void Sequence::Rewind() {
  // Resets bookkeeping without moving any target. Killed parts stay killed, and nested sequences
  // rewind their own parts in turn.
  for (Part& part : parts_) {
    part.fired = false;
    if (!part.tween) continue;
    part.tween->completed_ = false;
    part.tween->position_ = 0;
    part.tween->lastCycle_ = 0;
    part.tween->Rewind();
  }
}

// ---- TweenManager ----

template <class T>
std::shared_ptr<T> TweenManager::Add(std::shared_ptr<T> tween) {
  tween->world_ = &world_;
  pending_.push_back(tween);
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
  std::vector<TweenPtr> all = active_;
  // Pending tweens are included, so one made this frame is ended before its first step.
  all.insert(all.end(), pending_.begin(), pending_.end());
  for (auto& t : all)
    if (t->linked_ && t->link_ == h && !t->nested_) t->Kill(complete);
}

void TweenManager::KillAll() {
  // Callers may still hold these tweens, so they are flagged as well as dropped; no completion
  // callback fires.
  for (auto& t : active_) t->killed_ = true;
  for (auto& t : pending_) t->killed_ = true;
  active_.clear();
  pending_.clear();
}

size_t TweenManager::ActiveCount() const {
  auto live = [](const TweenPtr& t) { return t->IsActive() && !t->nested_; };
  return static_cast<size_t>(std::count_if(active_.begin(), active_.end(), live) +
                             std::count_if(pending_.begin(), pending_.end(), live));
}

void TweenManager::Update(double dt, double unscaledDt) {
  for (auto& t : pending_)
    if (!t->nested_) active_.push_back(std::move(t));
  pending_.clear();
  // A callback may call KillAll and empty active_, hence the second bound; the local copy of the
  // pointer keeps the current tween alive meanwhile.
  const size_t count = active_.size();
  for (size_t i = 0; i < count && i < active_.size(); ++i) {
    const TweenPtr t = active_[i];  // a callback may kill everything
    if (t->nested_ || !t->IsActive() || t->paused_) continue;
    t->Advance(t->unscaled_ ? unscaledDt : dt);
  }
  // Removal waits until the loop is over so that the indices stay valid during it.
  active_.erase(
      std::remove_if(active_.begin(), active_.end(), [](const TweenPtr& t) { return t->nested_ || !t->IsActive(); }),
      active_.end());
}

}  // namespace engine
