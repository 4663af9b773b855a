#pragma once
// The lock of a locked container: its strength falls by one per merge on the board (for the
// first lock in line) and the container opens at 0; a rewarded video opens it at once.
#include <functional>

#include "engine/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BaseContainer;

class ContainerLock : public engine::Behaviour {
 public:
  static constexpr int kStrength = 4;

  void Init(BaseContainer* container);
  // One hit; callback gets the strength left.
  void UnChainConnect(const std::function<void(int)>& callback);
  // Opens completely; callback gets 0.
  void UnAllChainConnect(const std::function<void(int)>& callback);

  int RemainUnlockCount() const { return _remainUnlockCount; }
  bool IsUnlock() const { return _remainUnlockCount <= 0; }
  BaseContainer* Container() const { return container_; }

 private:
  void Refresh();
  void OpenIfDone();

  BaseContainer* container_ = nullptr;
  int _remainUnlockCount = kStrength;
  engine::SpriteRenderer* padlock_ = nullptr;
  engine::SpriteRenderer* digit_ = nullptr;
  engine::SpriteRenderer* cover_ = nullptr;
};

}  // namespace game
