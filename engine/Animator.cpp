/*
 * Keeps named clip recipes and runs at most one of them as a tween. Play builds that tween for the
 * node and links it there; NormalizedTime reads progress back from it.
 */
#include "engine/Animator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Node.h"

namespace engine {

void Animator::AddClip(std::string name, double duration, Builder builder) {
  _clips.push_back({std::move(name), duration, std::move(builder)});
}

const Animator::Clip* Animator::FindClip(const std::string& name) const {
  auto it = std::find_if(_clips.begin(), _clips.end(), [&](const Clip& c) { return c.name == name; });
  return it == _clips.end() ? nullptr : &*it;
}

bool Animator::HasClip(const std::string& name) const { return FindClip(name) != nullptr; }

void Animator::Play(const std::string& name) {
  const Clip* clip = FindClip(name);
  if (clip == nullptr) {
    LogWarn("Animator: no clip '{}' on '{}'", name, GetNode().Name());
    return;
  }
  Stop();
  // Taken from the clip, not from name: a caller may pass CurrentClip(), whose text Stop has just
  // cleared.
  _current = clip->name;
  _currentDuration = clip->duration;
  _tween = clip->builder ? clip->builder(GetNode()) : nullptr;
  if (_tween) _tween->SetLink(&GetNode());
}

void Animator::Stop() {
  if (_tween) _tween->Kill();
  _tween.reset();
  _current.clear();
  _currentDuration = 0;
}

bool Animator::IsPlaying() const { return _tween && _tween->IsActive(); }

double Animator::NormalizedTime() const {
  if (_current.empty()) return 0;
  // A current clip whose tween has ended, or that never had one, reads 1, so waiting code can
  // finish.
  if (!_tween || !_tween->IsActive() || _currentDuration <= 0) return 1;
  return std::clamp(_tween->Elapsed() / _currentDuration, 0.0, 1.0);
}

}  // namespace engine
