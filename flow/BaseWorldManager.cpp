/*
 * Keeps one background sprite sized to the main camera's view. Start creates and fits it, while
 * ShowBackground changes only the path and the texture. The sprite is held by handle and looked up
 * on each use, so FitToCamera makes a new one when the lookup finds none.
 */
#include "flow/BaseWorldManager.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"

namespace game {

void BaseWorldManager::Start() { FitToCamera(); }

engine::SpriteRenderer* BaseWorldManager::Background() const {
  engine::Node* node = GetEngine().world.Get(_background);
  return node != nullptr ? node->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void BaseWorldManager::FitToCamera() {
  engine::Engine& engine = GetEngine();
  const engine::Camera* camera = engine::Camera::Main(engine);
  if (camera == nullptr) return;
  engine::SpriteRenderer* sprite = Background();
  if (sprite == nullptr) {
    engine::Node* node = engine.world.CreateNode("Background", &GetNode());
    sprite = node->AddComponent<engine::SpriteRenderer>(_backgroundPath);
    sprite->sortingOrder = BACKGROUND_ORDER;
    _background = node->Handle();
  }
  // The picture keeps its 9:16 shape and covers the view in both directions.
  const engine::Rect view = camera->WorldView();
  // Takes the larger of the view's height and the height its width calls for: a view 7 wide and 10
  // high needs 7 * 16 / 9 = 12.44, so the picture becomes 7 by 12.44.
  const float height = std::max(view.h, view.w * 16.f / 9.f);
  sprite->size = {height * 9.f / 16.f, height};
  const engine::Vec3 c = camera->GetNode().Position();
  sprite->GetNode().SetPosition({c.x, c.y, BACKGROUND_DEPTH});
}

bool BaseWorldManager::ShowBackground(const std::string& texturePath) {
  if (!GetEngine().resources.Find(texturePath, ".png")) {
    engine::LogWarn("WorldManager: no background picture {}", texturePath);
    return false;
  }
  // Kept even while no sprite exists, so a picture chosen before Start is the one the sprite is
  // created with.
  _backgroundPath = texturePath;
  if (engine::SpriteRenderer* sprite = Background()) sprite->texture = texturePath;
  return true;
}

}  // namespace game
