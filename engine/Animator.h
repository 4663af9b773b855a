#pragma once
// Named animation clips built from tweens. The current clip's name and normalised time can be
// read, so game code can wait until an animation has ended.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Tween.h"

namespace engine {

class Animator : public Component {
 public:
  using Builder = std::function<TweenPtr(Node&)>;

  // duration is what NormalizedTime divides by; the builder makes the tween that plays the clip.
  void AddClip(std::string name, double duration, Builder builder);
  bool HasClip(const std::string& name) const;
  // Starts a clip from its beginning, stopping the current one. Unknown names log and do nothing.
  void Play(const std::string& name);
  void Stop();

  const std::string& CurrentClip() const { return _current; }
  // 0 at the start, 1 at and after the end; 0 when nothing plays.
  double NormalizedTime() const;
  bool IsPlaying() const;
  bool IsPlaying(const std::string& name) const { return _current == name && IsPlaying(); }

 private:
  struct Clip {
    std::string name;
    double duration;
    Builder builder;
  };
  const Clip* FindClip(const std::string& name) const;

  std::vector<Clip> _clips;
  std::string _current;
  double _currentDuration = 0;
  TweenPtr _tween;
};

}  // namespace engine
