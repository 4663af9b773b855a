#pragma once
// Turns the frame's DrawList into SDL renderer calls. When the list would draw the same picture
// as the one on screen (equal, or only moved by less than kShownMovePixels, as a slow countdown
// bar does from one frame to the next) and nothing asked for a redraw (window exposed or
// resized), the frame is not drawn again. In software only the areas whose picture changed are
// drawn again (see ChangedAreas).
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include <SDL_rect.h>

#include "engine/Engine.h"
#include "engine/sdl/ChangedAreas.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"

struct SDL_Renderer;

namespace engine {

class SdlPresenter final : public Presenter {
 public:
  static constexpr float kShownMovePixels = 0.25f;
  // Changed areas a software frame redraws apart; more are joined into one.
  static constexpr size_t kMostAreas = 8;

  SdlPresenter(SDL_Renderer* renderer, const Resources& resources);
  ~SdlPresenter() override;
  SdlPresenter(const SdlPresenter&) = delete;
  SdlPresenter& operator=(const SdlPresenter&) = delete;

  // Draws the frame's picture; Show puts it on screen.
  void Draw(Engine& engine) override;
  // Shows the picture drawn last, if it is not on screen yet: in software only its drawn areas
  // are sent to the window. False when there was nothing new to show.
  bool Show();
  // The next frame is drawn even when its list is unchanged.
  void Invalidate() { _invalid = true; }
  // Draws the picture at this many pixels and stretches it over the window; nullopt draws at the
  // window's own size. False (logged, nothing changed) when the renderer cannot draw off screen.
  bool SetResolution(std::optional<SDL_Point> size);
  // Saves the next drawn frame as a PNG (and makes sure it is drawn).
  void RequestScreenshot(std::filesystem::path file);
  // Whether the last Draw drew (false: the picture on screen was still right).
  bool DrewLastFrame() const { return _drew; }
  uint64_t FramesDrawn() const { return _framesDrawn; }
  // Pixels drawn over all frames, background included: the window's area for a full redraw.
  uint64_t PixelsDrawn() const { return _pixelsDrawn; }
  // Whether the last requested screenshot was written.
  bool ScreenshotSaved() const { return _screenshotSaved; }

 private:
  // The copies that draw a text: its shadow, its outline, then the line.
  struct TextBlits {
    struct Blit {
      SDL_Texture* texture;
      SDL_Rect to;
      Color color;
    };
    Blit blits[3];
    int count = 0;
  };

  // Clears an area to the background and draws in it every command that reaches into it.
  void Redraw(const SDL_Rect& area, std::span<const Footprinted> commands, Color background, int screenHeight);
  // The pixels a command can touch on screen; empty when it shows nowhere.
  SDL_Rect Footprint(const DrawCommand& cmd, int screenHeight, const SDL_Rect& screen);
  void DrawQuad(const DrawCommand& cmd, int screenHeight);
  TextBlits LayOutText(const DrawCommand& cmd, int screenHeight);
  void DrawText(const DrawCommand& cmd, int screenHeight);
  void SaveScreenshot();
  bool LooksAsDrawn(const DrawList& list) const;
  // For a quad larger than a bake: the part of its picture on screen, and pixels cut to it.
  std::optional<SDL_Rect> PartOnScreen(TextureCache::Size picture, SDL_Rect& pixels) const;

  SDL_Renderer* _renderer;
  SDL_Texture* _picture = nullptr;  // drawn into first when a resolution is set
  TextureCache _textures;
  TextCache _texts;
  std::optional<std::filesystem::path> _screenshot;
  std::vector<DrawCommand> _drawn;     // the commands of the picture on screen
  std::vector<SDL_Rect> _drawnPixels;  // and the pixels each could touch
  Color _drawnBackground;
  bool _software = false;  // SDL's software renderer: upright pictures are baked at their size
  bool _invalid = true;
  bool _drew = false;
  bool _unshown = false;               // drawn, but Show has not put it on screen yet
  std::vector<SDL_Rect> _shownAreas;  // the areas the last Draw drew
  bool _screenshotSaved = false;
  uint64_t _framesDrawn = 0;
  uint64_t _pixelsDrawn = 0;
};

}  // namespace engine
