/*
 * Plays one named clip at a time, asking its builder for a new tween at each start. The clip's
 * name stays set after its tween ends, which is how NormalizedTime tells a finished clip from none
 * until Stop clears it.
 */
#include "engine/Animator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Node.h"

namespace engine {

void Animator::AddClip(std::string name, double duration, Builder builder) {
  clips_.push_back({std::move(name), duration, std::move(builder)});
}

const Animator::Clip* Animator::FindClip(const std::string& name) const {
  // A name added twice finds the clip added first.
  auto it = std::find_if(clips_.begin(), clips_.end(), [&](const Clip& c) { return c.name == name; });
  return it == clips_.end() ? nullptr : &*it;
}

bool Animator::HasClip(const std::string& name) const { return FindClip(name) != nullptr; }

void Animator::Play(const std::string& name) {
  const Clip* clip = FindClip(name);
  if (clip == nullptr) {
    LogWarn("Animator: no clip '{}' on '{}'", name, GetNode().Name());
    return;
  }
  Stop();
  // Taken from the clip because name may refer to current_, which Stop has just cleared.
  current_ = clip->name;
  currentDuration_ = clip->duration;
  tween_ = clip->builder ? clip->builder(GetNode()) : nullptr;
  if (tween_) tween_->SetLink(&GetNode());
}

void Animator::Stop() {
  if (tween_) tween_->Kill();
  tween_.reset();
  current_.clear();
  currentDuration_ = 0;
}

bool Animator::IsPlaying() const { return tween_ && tween_->IsActive(); }

double Animator::NormalizedTime() const {
  if (current_.empty()) return 0;
  // A clip without a tween or a positive duration counts as ended, so code waiting for 1 goes on.
  if (!tween_ || !tween_->IsActive() || currentDuration_ <= 0) return 1;
  return std::clamp(tween_->Elapsed() / currentDuration_, 0.0, 1.0);
}

}  // namespace engine
