#pragma once
// Turns the frame's DrawList into SDL renderer calls. When the list is the same as last frame's
// and nothing asked for a redraw (window exposed or resized), the frame is not drawn again.
#include <filesystem>
#include <optional>

#include "engine/Engine.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"

struct SDL_Renderer;

namespace engine {

class SdlPresenter final : public Presenter {
 public:
  SdlPresenter(SDL_Renderer* renderer, const Resources& resources);

  void Draw(Engine& engine) override;
  // The next frame is drawn even when its list is unchanged.
  void Invalidate() { invalid_ = true; }
  // Saves the next drawn frame as a PNG (and makes sure it is drawn).
  void RequestScreenshot(std::filesystem::path file);
  // Whether the last Draw drew (false: the picture on screen was still right).
  bool DrewLastFrame() const { return drew_; }
  uint64_t FramesDrawn() const { return framesDrawn_; }
  // Whether the last requested screenshot was written.
  bool ScreenshotSaved() const { return screenshotSaved_; }

 private:
  void DrawQuad(const DrawCommand& cmd, int screenHeight);
  void DrawText(const DrawCommand& cmd, int screenHeight);
  void SaveScreenshot();

  SDL_Renderer* renderer_;
  TextureCache textures_;
  TextCache texts_;
  std::optional<std::filesystem::path> screenshot_;
  bool invalid_ = true;
  bool drew_ = false;
  bool screenshotSaved_ = false;
  uint64_t framesDrawn_ = 0;
};

}  // namespace engine
