#pragma once
// Turns the frame's DrawList into SDL renderer calls. When the list would draw the same picture
// as the one on screen (equal, or only moved by less than kShownMovePixels, as a slow countdown
// bar does from one frame to the next) and nothing asked for a redraw (window exposed or
// resized), the frame is not drawn again. In software only the areas whose picture changed are
// drawn again (see ChangedAreas). There, what has stood still for kSteadyFrames frames and lies
// under everything that moves (the backdrop, the shelves, the interface's plates) is drawn once
// into a picture of its own; a changed area is then copied from it, and only what moves or lies
// over what moves is drawn on top.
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
struct SDL_Surface;

namespace engine {

class SdlPresenter final : public Presenter {
 public:
  static constexpr float kShownMovePixels = 0.25f;
  // Changed areas a software frame redraws apart; more are joined into one.
  static constexpr size_t kMostAreas = 8;
  // Frames a command must repeat before it joins the still picture: a countdown's text that
  // changes each second never does.
  static constexpr uint32_t kSteadyFrames = 90;

  // `screen`: the surface a software renderer without a window draws into (a window's is found);
  // without it such a renderer keeps no still picture and blends every tint through SDL.
  SdlPresenter(SDL_Renderer* renderer, const Resources& resources, SDL_Surface* screen = nullptr);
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
  // Frames drawn over the still picture.
  uint64_t FramesOverStill() const { return _framesOverStill; }

 private:
  // The copies that draw a text: its shadow, its outline, then the line.
  struct TextBlits {
    struct Blit {
      SDL_Texture* texture;
      SDL_Rect to;       // where the whole line goes
      SDL_Rect visible;  // the part of the line with something to draw, in the line's pixels
      Color color;
    };
    Blit blits[3];
    int count = 0;
  };

  // Which commands a redraw draws: all on the background, the still ones on the background (into
  // the still picture), or the others over the still picture.
  enum class Layers { All, Still, OverStill };
  // Draws an area anew with every command of `layers` that reaches into it.
  void Redraw(const SDL_Rect& area, std::span<const Footprinted> commands, Layers layers, Color background,
              int screenHeight);
  // Drops the still picture when it no longer lies under the rest, and takes newly settled
  // commands into it. `stillKept`: how many of its commands this frame repeats.
  void UpdateStill(const SDL_Rect& screen, Color background, int screenHeight, size_t stillKept);
  // The pixels a command can touch on screen; empty when it shows nowhere.
  SDL_Rect Footprint(const DrawCommand& cmd, int screenHeight, const SDL_Rect& screen);
  void DrawQuad(const DrawCommand& cmd, int screenHeight);
  // Blends a tinted bake (TextureCache::Tinted, `width` pixels a row) into the screen's pixels as
  // SDL blends a modulated texture, pixel for pixel, but without its per-pixel steps for every
  // blend mode: the part `from` to `to`, cut to the renderer's clip.
  void BlendTinted(const std::vector<uint32_t>& tinted, int width, const SDL_Rect& from, const SDL_Rect& to);
  // The pixels the renderer draws into when they are the screen's and can be written directly
  // (32-bit, no alpha); nullptr otherwise.
  SDL_Surface* DirectScreen() const;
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
  bool _unshown = false;  // drawn, but Show has not put it on screen yet
  // Kept from frame to frame so that a steady frame allocates nothing.
  std::vector<Footprinted> _next, _drawnFootprints;
  std::vector<SDL_Rect> _areas;  // the areas the last Draw drew
  std::vector<int> _repeats;
  // Per command of the picture on screen (and of the next one): frames it has been repeated, and
  // whether it is drawn in the still picture.
  std::vector<uint32_t> _drawnSteady, _nextSteady;
  std::vector<char> _drawnStill, _nextStill, _stillCandidates;
  SDL_Texture* _still = nullptr;  // what stands still, in _stillFormat; none in other renderers
  size_t _stillCount = 0;         // its commands; 0 when it does not serve
  SDL_Surface* _screen = nullptr;  // given for a renderer without a window
  SDL_Surface* _direct = nullptr;  // the screen's pixels while drawing over the still picture
  uint32_t _screenFormat = 0;
  uint32_t _stillFormat = 0;
  uint32_t _framesSinceStill = 0;
  uint64_t _framesOverStill = 0;
  bool _screenshotSaved = false;
  uint64_t _framesDrawn = 0;
  uint64_t _pixelsDrawn = 0;
};

}  // namespace engine
