/*
 * Plays pooled effect objects and hands them back to the pool when they finish. Spawn takes an
 * object out and resets its transform; a timer or the end of a tween returns it. Nodes are kept as
 * handles and looked up again at each use, because a node may be gone by the time a delayed call
 * runs. World effects and the dark mask hang under nodes made in Awake, while stars need the
 * parent given to SetUIEffectParent.
 */
#include "board/EffectManager.h"

#include <string>

#include "board/GamePrefabs.h"
#include "common/DelayedCallManager.h"
#include "common/ObjectPool.h"
#include "content/ConfigManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ParticleBurst.h"
#include "engine/SpriteRenderer.h"

namespace game {

using engine::Vec3;

void EffectManager::Awake() {
  engine::World& world = GetEngine().world;
  _worldEffectParent = world.CreateNode("WorldEffects", &GetNode())->Handle();
  engine::Node* mask = world.CreateNode("EffectMask", &GetNode());
  auto* cover = mask->AddComponent<engine::SpriteRenderer>("", engine::Vec2{200, 200});
  cover->tint = {0, 0, 0, 0.6f};
  // Above goods at rest (1000) and moving goods (2010), so the mask darkens both.
  cover->sortingOrder = 3000;
  mask->SetActive(false);
  _effectMask = mask->Handle();
}

// Splits the name at its last slash: "a/b/c" asks the pool for "c" in "a/b", and a name without a
// slash is asked for as it is. Returns nullptr when the pool has nothing to give, so callers must
// check.
engine::Node* EffectManager::Spawn(const char* name, engine::Node* parent, Vec3 position) {
  const std::string path = name;
  const size_t slash = path.rfind('/');
  engine::Node* node = slash == std::string::npos
                           ? ObjectPool::Instance()->GetObject(path)
                           : ObjectPool::Instance()->GetObject(path.substr(slash + 1), path.substr(0, slash));
  if (node == nullptr) return nullptr;
  node->SetParent(parent, false);
  node->SetPosition(position);
  // A reused object may still carry the rotation and scale of its last use.
  node->SetLocalRotation(0);
  node->SetLocalScale(1);
  return node;
}

void EffectManager::RecycleLater(engine::Node* node, double seconds) {
  const engine::NodeHandle handle = node->Handle();
  engine::World& world = GetEngine().world;
  DelayedCallManager::SetTimeout(seconds, [handle, &world] {
    if (engine::Node* n = world.Get(handle)) ObjectPool::Instance()->RecycleObject(n);
  });
}

void EffectManager::PlayItemCollectPs(Vec3 position) {
  engine::Node* node = Spawn(GamePrefabs::ItemCollectPs, GetEngine().world.Get(_worldEffectParent), position);
  if (node == nullptr) return;
  if (auto* burst = node->GetComponent<engine::ParticleBurst>()) burst->Play();
  RecycleLater(node, 0.5 + 0.8);
}

void EffectManager::FlyStar(Vec3 initPosition, std::vector<Vec3> flyPositions, int index,
                            std::function<void()> finishCallback) {
  engine::Node* parent = GetEngine().world.Get(_uiEffectParent);
  engine::Node* node = parent != nullptr ? Spawn(GamePrefabs::CollectFlyStar, parent, initPosition) : nullptr;
  if (node == nullptr) {
    if (finishCallback) finishCallback();  // no interface to fly in: the star lands at once
    return;
  }
  const engine::NodeHandle handle = node->Handle();
  engine::World& world = GetEngine().world;
  GetEngine()
      .tweens.Path(node, std::move(flyPositions), 0.8)
      ->SetEase(engine::Ease::InCubic)
      ->SetDelay(index * 0.05)
      ->SetLink(node)
      ->OnComplete([handle, &world, callback = std::move(finishCallback)] {
        if (callback) callback();
        if (engine::Node* n = world.Get(handle)) ObjectPool::Instance()->RecycleObject(n);
      });
}

void EffectManager::FlyComboText(Vec3 position) {
  engine::Node* node = Spawn(GamePrefabs::ComboText, GetEngine().world.Get(_worldEffectParent), position);
  if (node == nullptr) return;
  if (auto* sprite = node->GetComponent<engine::SpriteRenderer>()) {
    if (auto picture = ConfigManager::Instance()->GetComboTextSpriteByRandom()) sprite->texture = *picture;
    // The fade below runs to 0, so a reused caption has to be made opaque again.
    sprite->tint.a = 1;
  }
  const engine::NodeHandle handle = node->Handle();
  engine::World& world = GetEngine().world;
  // Rise and fade run side by side for one second. The rise alone recycles the caption, so it goes
  // back to the pool once; changing one duration means changing the other.
  GetEngine().tweens.Move(node, position + Vec3{0, 1, 0}, 1.0)->SetLink(node)->OnComplete([handle, &world] {
    if (engine::Node* n = world.Get(handle)) ObjectPool::Instance()->RecycleObject(n);
  });
  GetEngine().tweens.Fade(node, 0, 1.0)->SetEase(engine::Ease::InCubic)->SetLink(node);
}

void EffectManager::ShowEffectMask(bool isShow) {
  if (engine::Node* mask = GetEngine().world.Get(_effectMask)) mask->SetActive(isShow);
}

// The middle of the main camera's view, with z fixed at -5 whatever the camera's depth. Without a
// camera it falls back to the origin at that same z.
Vec3 EffectManager::GetEffectScreenCenterPosition() const {
  const engine::Camera* camera = engine::Camera::Main(GetEngine());
  if (camera == nullptr) return {0, 0, -5};
  Vec3 center = camera->ViewportToWorldPoint({0.5f, 0.5f, 0});
  center.z = -5;
  return center;
}

}  // namespace game
