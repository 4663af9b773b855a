/*
 * Keeps a row of equal picture tiles across the main camera's view. FitToCamera rebuilds the row
 * and remembers the view it was built for; Update compares that with the present view and rebuilds
 * only after a change. ShowBackground changes the standing tiles in place and keeps the path for
 * later rebuilds.
 */
#include "play/BaseWorldManager.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"

namespace game {

void BaseWorldManager::Start() { FitToCamera(); }

void BaseWorldManager::Update(float) {
  const engine::Camera* camera = engine::Camera::Main(GetEngine());
  if (camera != nullptr && !(camera->WorldView() == _fittedView)) FitToCamera();
}

void BaseWorldManager::FitToCamera() {
  engine::Engine& engine = GetEngine();
  const engine::Camera* camera = engine::Camera::Main(engine);
  if (camera == nullptr) return;
  const engine::Rect view = camera->WorldView();
  // Stored before the size check, so an empty view is not tried again every frame.
  _fittedView = view;
  // A view 16 by 10 gives tiles 5.625 wide, half = ceil(0.92) = 1 and so three tiles; a view
  // narrower than one tile gives half = 0 and a single tile.
  const float height = view.h, width = height * 9.f / 16.f;
  if (width <= 0) return;
  // An odd number of tiles, the middle one centred on the camera.
  const int half = static_cast<int>(std::ceil((view.w / width - 1) / 2));
  for (engine::NodeHandle tile : _tiles) engine.world.Destroy(tile);
  _tiles.clear();
  const engine::Vec3 c = camera->GetNode().Position();
  for (int i = -half; i <= half; ++i) {
    engine::Node* node = engine.world.CreateNode(i == 0 ? "Background" : "BackgroundTile", &GetNode());
    auto* sprite = node->AddComponent<engine::SpriteRenderer>(_backgroundPath, engine::Vec2{width, height});
    sprite->sortingOrder = BACKGROUND_ORDER;
    node->SetPosition({c.x + static_cast<float>(i) * width, c.y, BACKGROUND_DEPTH});
    _tiles.push_back(node->Handle());
  }
}

bool BaseWorldManager::ShowBackground(const std::string& texturePath) {
  // Checked before anything is stored, so a failure leaves both path and tiles as they were.
  if (!GetEngine().resources.Find(texturePath, ".png")) {
    engine::LogWarn("WorldManager: no background picture {}", texturePath);
    return false;
  }
  _backgroundPath = texturePath;
  for (engine::NodeHandle tile : _tiles)
    if (engine::Node* node = GetEngine().world.Get(tile)) node->GetComponent<engine::SpriteRenderer>()->texture = texturePath;
  return true;
}

}  // namespace game
