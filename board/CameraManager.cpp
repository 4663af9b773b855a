/*
 * Finds the screen's corners, in world space through the main camera and in canvas units through
 * the UI canvas, and converts world points to canvas positions. The corner getters work out their
 * result at each call, while UpdateMainCamera stores the two right-hand world corners as they are
 * at that moment, so it has to run again after the view changes. Where a needed camera or canvas
 * is absent, the result is a zero vector.
 */
#include "board/CameraManager.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"

namespace game {

using engine::Vec3;

engine::Camera* CameraManager::MainCamera() const { return engine::Camera::Main(GetEngine()); }

void CameraManager::UpdateMainCamera() {
  topRight_ = GetScreenTopRightCornerWorldPosition();
  bottomRight_ = GetScreenBottomRightCornerWorldPosition();
}

Vec3 CameraManager::ScreenCornerWorld(float vx, float vy) const {
  const engine::Camera* camera = MainCamera();
  return camera != nullptr ? camera->ViewportToWorldPoint({vx, vy, 0}) : Vec3{};
}

Vec3 CameraManager::ScreenCornerUI(float vx, float vy) const {
  const engine::Canvas* ui = _uiCanvas.Get();
  if (ui == nullptr) return {};
  const engine::Screen& screen = GetEngine().screen;
  // The corner fractions become pixels first: (1, 0) on a 1080 by 1920 screen is pixel (1080, 0).
  const engine::Vec2 canvas =
      ui->ScreenToCanvas({vx * static_cast<float>(screen.width), vy * static_cast<float>(screen.height)});
  return {canvas.x, canvas.y, 0};
}

Vec3 CameraManager::GetScreenTopRightCornerWorldPosition() const { return ScreenCornerWorld(1, 1); }
Vec3 CameraManager::GetScreenBottomRightCornerWorldPosition() const { return ScreenCornerWorld(1, 0); }
Vec3 CameraManager::GetScreenTopLeftCornerUIWorldPosition() const { return ScreenCornerUI(0, 1); }
Vec3 CameraManager::GetScreenTopRightCornerUIWorldPosition() const { return ScreenCornerUI(1, 1); }
Vec3 CameraManager::GetScreenBottomLeftCornerUIWorldPosition() const { return ScreenCornerUI(0, 0); }
Vec3 CameraManager::GetScreenBottomRightCornerUIWorldPosition() const { return ScreenCornerUI(1, 0); }

Vec3 CameraManager::MainCameraToUICameraWorldPosition(Vec3 position) const {
  const engine::Camera* camera = MainCamera();
  const engine::Canvas* ui = _uiCanvas.Get();
  // Both are needed, since the canvas converts the point as this camera sees it.
  if (camera == nullptr || ui == nullptr) return {};
  const engine::Vec2 canvas = ui->WorldToCanvas(*camera, position);
  return {canvas.x, canvas.y, 0};
}

}  // namespace game
