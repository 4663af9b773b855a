#pragma once
// The desktop (and later Android) backend: an SDL window with a renderer (hardware with vsync
// where available, else software), the mouse and touch screen as touch 0, SDL_mixer audio (its
// device opened once the first frame is on screen; silent when none opens), logging haptics and
// SDL_OpenURL. Run() drives the engine's frames:
// busy frames are shown on a grid of the app's frame-rate target, slept to the microsecond (or
// paced by the display where vsync waits in the present); when the picture stops changing
// or the app is paused (minimised, in the background) the loop sleeps on events with a timeout
// instead of spinning, and steps the slept time in frames the engine does not clamp, so game time
// keeps up with the clock. Window focus, minimising and a phone's background and foreground
// events become the app's focus and pause changes; a resolution the game asks for is drawn at and
// stretched over the window until the window changes size.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/FramePacer.h"
#include "engine/FrameTimes.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class Engine;
class Resources;
class MixerAudio;
class SdlPresenter;

struct WindowOptions {
  std::string title = "Shelf Trio";
  std::string icon = "Textures/App/Icon";  // the window's icon, a picture resource
  int width = 450;
  int height = 800;
  std::optional<int64_t> frames;         // quit after this many frames, stepped without pauses
  std::filesystem::path screenshot;      // saves the last frame here as PNG when not empty
  bool softwareRenderer = false;         // the same pixels on every driver: golden pictures
  std::optional<double> fixedFrameTime;  // every frame advances by this (recorded sessions)
};

class SdlBackend {
 public:
  SdlBackend();
  ~SdlBackend();
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Opens the window and hooks the engine up (screen size, presenter, audio, haptics, URLs).
  // False (with a log line) when no window can be made.
  bool Open(Engine& engine, const WindowOptions& options);
  // Runs frames until the window closes, the engine asks to quit or the frame count is reached.
  // Returns the process exit code.
  int Run();
#if defined(__EMSCRIPTEN__)
  // In a browser the page drives the frames: each of its animation frames steps one frame at the
  // time that passed. Never returns; the backend and its engine live as long as the page.
  [[noreturn]] void RunInBrowser();
#endif

  // Longest sleep while the screen is still but tweens or routines run on the clock (their
  // timers wake within it), and while nothing does.
  static constexpr uint32_t kTimedWaitMillis = 100;
  static constexpr uint32_t kIdleWaitMillis = 1000;
  // Presents in a row that must wait for the display before it paces the frames.
  static constexpr int kPacingPresents = 8;
  // The step of a counted run (--frames, --screenshot) and of a recording.
  static constexpr double kCountedFrameTime = 1.0 / 60;

 private:
  void SetWindowIcon(const Resources& resources, std::string_view icon);
  void Handle(const SDL_Event& event);
  void UpdateScreenSize();
  // Sleeps until a performance-counter time.
  void WaitUntil(uint64_t deadline);
  // Counts a frame shown at a performance-counter time; `streak`: its predecessor was shown just
  // before it (no rest in between), so their gap is one of a busy run's.
  void Shown(uint64_t at, double period, bool streak);
#if defined(__EMSCRIPTEN__)
  void BrowserFrame();
  uint64_t _browserLast = 0;  // performance counter at the last browser frame
  bool _soundWoken = false;   // browsers let sound start only after the first touch
#endif

  Engine* _engine = nullptr;
  WindowOptions _options;
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  std::unique_ptr<SdlPresenter> _presenter;
  MixerAudio* _mixer = nullptr;  // the engine's audio device while this backend is open
  bool _vsync = false;
  FrameTimes _frameTimes;                   // step, draw and showing of every drawn frame
  FrameTimes _frameGaps;                    // between frames shown one after the other
  FramePacer _pacer;
  uint64_t _lastShown = 0;                  // performance-counter time of the last frame shown
  int _waitingPresents = 0;                 // presents in a row that waited a quarter period
  bool _displayUntrusted = false;           // presents that waited did not hold frames apart
  uint64_t _shownTwice = 0, _skipped = 0;   // gaps of more than 1.5 and less than 0.5 periods
  std::optional<int64_t> _finger;           // the SDL finger that is touch 0
  int _windowWidth = 0, _windowHeight = 0;  // the renderer's output size last seen
  bool _videoStarted = false;
  bool _ttfStarted = false;
  bool _imageStarted = false;
};

}  // namespace engine
