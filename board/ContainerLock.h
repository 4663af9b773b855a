#pragma once
// The lock of a locked container: its body takes the hits of the merges on the board (for the
// first lock in line) and, once open, the body hides and the container unlocks 0.5 s later; a
// rewarded video opens it at once.
#include <functional>

#include "board/BaseContainerElement.h"
#include "board/ContainerLockBody.h"

namespace game {

class ContainerLock : public BaseContainerElement {
 public:
  static constexpr int kStrength = ContainerLockBody::kStrength;
  static constexpr double kOpenDelay = 0.5;

  void Init(BaseContainer* baseContainer, bool isAbove = true) override;
  // One hit; callback gets the strength left. Nothing happens without a body or once open.
  void UnChainConnect(const std::function<void(int)>& callback);
  // Opens completely; callback gets 0.
  void UnAllChainConnect(const std::function<void(int)>& callback);

  int RemainUnlockCount() const { return _lockBody != nullptr ? _lockBody->RemainUnlockCount() : 0; }
  bool IsUnlock() const { return RemainUnlockCount() <= 0; }
  ContainerLockBody* LockBody() const { return _lockBody; }

 protected:
  engine::Node* GenerateBody() override;

 private:
  void OpenIfDone();
  engine::Routine OpenIE();

  ContainerLockBody* _lockBody = nullptr;
  bool _opening = false;
};

}  // namespace game
