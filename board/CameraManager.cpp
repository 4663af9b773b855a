/*
 * Frames the board with the main camera and converts points between world, screen pixels and
 * canvas units. FitBoard and ResetMainCamera both change the camera and then record its world
 * corners, which other code reads without asking the camera again; the chains, for instance, are
 * removed below the recorded bottom. The canvas must be set before the interface conversions give
 * anything but zero.
 */
#include "board/CameraManager.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"

namespace game {

using engine::Vec3;

engine::Camera* CameraManager::MainCamera() const { return engine::Camera::Main(GetEngine()); }

// The recorded corners are a snapshot: whoever moves or resizes the camera by another way must
// call this afterwards, or they keep describing the former view.
void CameraManager::UpdateMainCamera() {
  _topRight = GetScreenTopRightCornerWorldPosition();
  _bottomRight = GetScreenBottomRightCornerWorldPosition();
  _bottomLeft = ScreenCornerWorld(0, 0);
}

void CameraManager::ResetMainCamera(float orthographicSize) {
  engine::Camera* camera = MainCamera();
  if (camera == nullptr) return;
  const Vec3 at = camera->GetNode().Position();
  // Depth is kept, as only x and y go back to the origin.
  camera->GetNode().SetPosition({0, 0, at.z});
  camera->orthographicSize = orthographicSize;
  UpdateMainCamera();
}

void CameraManager::FitBoard(engine::Rect board, engine::Rect area) {
  engine::Camera* camera = MainCamera();
  const engine::Screen& screen = GetEngine().screen;
  if (camera == nullptr || board.w <= 0 || board.h <= 0 || area.w <= 0 || area.h <= 0 || screen.height <= 0) return;
  // The tighter direction decides. On a 1000 x 2000 screen, a 10 x 10 board in a 1000 x 1600 area
  // gets min(100, 160) = 100 pixels per unit, and the half-height becomes 2000 / 200 = 10.
  const float pixelsPerUnit = std::min(area.w / board.w, area.h / board.h);
  camera->orthographicSize = static_cast<float>(screen.height) / (2 * pixelsPerUnit);
  // The board's centre lands on the area's centre.
  const float dx = (area.x + area.w / 2 - static_cast<float>(screen.width) / 2) / pixelsPerUnit;
  // An area centred 100 pixels above the screen's middle gives dy = 1 at that scale; the camera
  // then stands one unit below the board's centre, which lifts the board on the screen.
  const float dy = (area.y + area.h / 2 - static_cast<float>(screen.height) / 2) / pixelsPerUnit;
  const Vec3 at = camera->GetNode().Position();
  camera->GetNode().SetPosition({board.x + board.w / 2 - dx, board.y + board.h / 2 - dy, at.z});
  UpdateMainCamera();
}

// Takes viewport fractions, (0, 0) being bottom left and (1, 1) top right. Without a camera the
// result is zero, which looks the same as a real corner at the origin.
Vec3 CameraManager::ScreenCornerWorld(float vx, float vy) const {
  const engine::Camera* camera = MainCamera();
  return camera != nullptr ? camera->ViewportToWorldPoint({vx, vy, 0}) : Vec3{};
}

Vec3 CameraManager::ScreenCornerUI(float vx, float vy) const {
  const engine::Canvas* ui = _uiCanvas.Get();
  if (ui == nullptr) return {};
  const engine::Screen& screen = GetEngine().screen;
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
  if (camera == nullptr || ui == nullptr) return {};
  const engine::Vec2 canvas = ui->WorldToCanvas(*camera, position);
  return {canvas.x, canvas.y, 0};
}

}  // namespace game
