/*
 * Passes hits on to the lock's body and, once the body reports itself open, hides the lock and
 * unlocks the container after a delay. Single hits and complete opening share this ending, which
 * runs once.
 */
#include "board/ContainerLock.h"

#include "board/BaseContainer.h"
#include "board/GamePrefabs.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace game {

engine::Node* ContainerLock::GenerateBody() {
  engine::Engine& engine = GetEngine();
  engine::Node* body = engine.resources.Instantiate(engine, GamePrefabs::ContainerLockBody, &GetNode());
  if (body == nullptr) {
    engine::LogError("No template {}; the lock has no body", GamePrefabs::ContainerLockBody);
    return nullptr;
  }
  body->SetLocalPosition({0, 0, 0});
  return body;
}

void ContainerLock::Init(BaseContainer* baseContainer, bool isAbove) {
  BaseContainerElement::Init(baseContainer, isAbove);
  // Read after the base Init, which is given the chance to set up the body first. A null body
  // makes later hits do nothing.
  _lockBody = _bodyObj != nullptr ? _bodyObj->GetComponent<ContainerLockBody>() : nullptr;
}

void ContainerLock::UnChainConnect(const std::function<void(int)>& callback) {
  if (_lockBody == nullptr || _lockBody->IsUnlock()) return;
  _lockBody->UnChainConnect(callback);
  OpenIfDone();
}

void ContainerLock::UnAllChainConnect(const std::function<void(int)>& callback) {
  if (_lockBody == nullptr || _lockBody->IsUnlock()) return;
  _lockBody->UnAllChainConnect(callback);
  OpenIfDone();
}

void ContainerLock::OpenIfDone() {
  // The body counts as open during the whole delay, so _opening is what keeps a second OpenIE from
  // starting.
  if (_opening || !_lockBody->IsUnlock()) return;
  _opening = true;
  StartRoutine(OpenIE());
}

engine::Routine ContainerLock::OpenIE() {
  co_await engine::Wait(kOpenDelay);
  Hide();
  // The container is held by a reference that may have emptied during the wait.
  if (BaseContainer* container = _baseContainer.Get()) container->Unlock();
}

}  // namespace game
