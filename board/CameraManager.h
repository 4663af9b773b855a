#pragma once
// The board camera and the interface canvas: screen corners and conversions between them.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace game {

class CameraManager : public engine::SceneSingleton<CameraManager, false> {
 public:
  void SetUICanvas(engine::Canvas* canvas) { _uiCanvas = canvas; }
  engine::Camera* MainCamera() const;
  engine::Canvas* UICanvas() const { return _uiCanvas.Get(); }

  void UpdateMainCamera();
  // Places the board camera so the world rectangle `board` fills as much of the screen rectangle
  // `area` (pixels) as its aspect allows, centred in it, and records the new corners.
  void FitBoard(engine::Rect board, engine::Rect area);
  // The camera back on world (0, 0) at this half-height, as a board is laid out.
  void ResetMainCamera(float orthographicSize);
  engine::Vec3 GetScreenTopRightCornerWorldPosition() const;
  engine::Vec3 GetScreenBottomRightCornerWorldPosition() const;
  engine::Vec3 RecordedTopRightCorner() const { return _topRight; }
  engine::Vec3 RecordedBottomRightCorner() const { return _bottomRight; }
  engine::Vec3 RecordedBottomLeftCorner() const { return _bottomLeft; }
  // Screen corners in canvas units.
  engine::Vec3 GetScreenTopLeftCornerUIWorldPosition() const;
  engine::Vec3 GetScreenTopRightCornerUIWorldPosition() const;
  engine::Vec3 GetScreenBottomLeftCornerUIWorldPosition() const;
  engine::Vec3 GetScreenBottomRightCornerUIWorldPosition() const;
  // A board position as a canvas position (through the screen point).
  engine::Vec3 MainCameraToUICameraWorldPosition(engine::Vec3 position) const;

 private:
  engine::Vec3 ScreenCornerWorld(float vx, float vy) const;
  engine::Vec3 ScreenCornerUI(float vx, float vy) const;

  engine::Ref<engine::Canvas> _uiCanvas;  // the in-game screen's canvas
  engine::Vec3 _topRight{};
  engine::Vec3 _bottomRight{};
  engine::Vec3 _bottomLeft{};
};

}  // namespace game
