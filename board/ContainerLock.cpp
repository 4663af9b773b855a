#include "board/ContainerLock.h"

#include <fmt/format.h>

#include "board/BaseContainer.h"
#include "board/GameConfigs.h"
#include "board/GameTextures.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"

namespace game {

void ContainerLock::Init(BaseContainer* container) {
  container_ = container;
  _remainUnlockCount = kStrength;
  engine::World& world = GetEngine().world;
  if (cover_ == nullptr) {
    // A dark glass over the shelf, the padlock and the strength plate on it.
    engine::Node* cover = world.CreateNode("Glass", &GetNode());
    const float width = GameConfigs::GetContainerWidth(static_cast<int>(container->Type()));
    cover_ = cover->AddComponent<engine::SpriteRenderer>("", engine::Vec2{width - 0.1f, 1.45f});
    cover_->tint = {0.35f, 0.55f, 0.75f, 0.45f};
    cover_->sortingOrder = 2000;
    engine::Node* padlock = world.CreateNode("Padlock", &GetNode());
    padlock_ = padlock->AddComponent<engine::SpriteRenderer>(GameTextures::Lock, engine::Vec2{0.8f, 0.8f});
    padlock_->sortingOrder = 2001;
    engine::Node* digit = world.CreateNode("Strength", padlock);
    digit->SetLocalPosition({0, -0.12f, 0});
    digit_ = digit->AddComponent<engine::SpriteRenderer>("", engine::Vec2{0.3f, 0.36f});
    digit_->sortingOrder = 2002;
  }
  GetNode().SetActive(true);
  Refresh();
}

void ContainerLock::UnChainConnect(const std::function<void(int)>& callback) {
  if (_remainUnlockCount > 0) --_remainUnlockCount;
  Refresh();
  if (callback) callback(_remainUnlockCount);
  OpenIfDone();
}

void ContainerLock::UnAllChainConnect(const std::function<void(int)>& callback) {
  _remainUnlockCount = 0;
  Refresh();
  if (callback) callback(0);
  OpenIfDone();
}

void ContainerLock::Refresh() {
  if (digit_ != nullptr) digit_->texture = fmt::format("{}{}", GameTextures::Digit, _remainUnlockCount);
}

void ContainerLock::OpenIfDone() {
  if (!IsUnlock() || container_ == nullptr || container_->IsUnlocked()) return;
  GetNode().SetActive(false);
  container_->Unlock();
}

}  // namespace game
