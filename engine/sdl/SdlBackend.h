#pragma once
// The desktop (and later Android) backend: an SDL window with a renderer (hardware with vsync
// where available, else software), the mouse and touch screen as touch 0, SDL_mixer audio (its
// device opened once the first frame is on screen; silent when none opens), logging haptics and
// SDL_OpenURL. Run() drives the engine's frames:
// busy frames are paced by vsync and the app's frame-rate target; when the picture stops changing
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
  // The step of a counted run (--frames, --screenshot) and of a recording.
  static constexpr double kCountedFrameTime = 1.0 / 60;

 private:
  void SetWindowIcon(const Resources& resources, std::string_view icon);
  void Handle(const SDL_Event& event);
  void UpdateScreenSize();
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
  FrameTimes _frameTimes;                   // step and draw of every drawn frame
  std::optional<int64_t> _finger;           // the SDL finger that is touch 0
  int _windowWidth = 0, _windowHeight = 0;  // the renderer's output size last seen
  bool _videoStarted = false;
  bool _ttfStarted = false;
  bool _imageStarted = false;
};

}  // namespace engine
