#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

#include "engine/Engine.h"
#include "engine/HeadlessAudio.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/SdlPresenter.h"
#include "engine/sdl/SdlUrlOpener.h"

namespace engine {
namespace {

// Milliseconds since the process started (Linux: from /proc), or -1 when unknown.
double MillisSinceProcessStart() {
#ifdef __linux__
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  for (int i = 3; i < 22 && fields >> field;) ++i;  // field 22 is the start time in clock ticks
  unsigned long long startTicks = 0;
  if (!(fields >> startTicks)) return -1;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  return (static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - startTicks / ticks) * 1000;
#else
  return -1;
#endif
}

// Whether a graphics card can draw for us. Without one the OpenGL stack only rasterises on the
// processor, slower and at three times the memory of SDL's own software renderer, and trying it
// makes SDL create the window a second time.
bool HasGraphicsCard() {
#if defined(__linux__) && !defined(__ANDROID__)
  if (const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
      forced != nullptr && *forced != 0 && std::string_view(forced) != "0")
    return false;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
    if (entry.path().filename().string().starts_with("renderD")) return true;
  return std::filesystem::exists("/dev/nvidiactl", error);
#else
  return true;
#endif
}

// A resolution asked for by the game: the picture is drawn at that size and stretched over the
// window. Phones also go full screen; a desktop window keeps the mode the player gave it.
class SdlDisplay final : public Display {
 public:
  SdlDisplay(SDL_Window* window, SdlPresenter& presenter) : _window(window), _presenter(presenter) {}

 protected:
  void Apply(Screen& screen, int width, int height, bool fullScreen) override {
    if (!_presenter.SetResolution(SDL_Point{width, height})) return;
#ifdef __ANDROID__
    if (fullScreen) SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN);
#else
    (void)fullScreen;
#endif
    screen.width = width;
    screen.height = height;
    LogInfo("Window: drawing at {} x {}", width, height);
  }

 private:
  [[maybe_unused]] SDL_Window* _window;  // full screen on phones only
  SdlPresenter& _presenter;
};

}  // namespace

SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend() {
  if (_engine != nullptr) {
    _engine->SetPresenter(nullptr);
    // The mixer closes while SDL is still up.
    _mixer = nullptr;
    _engine->SetAudio(std::make_unique<HeadlessAudio>());
    _engine->SetUrlOpener(std::make_unique<UrlOpener>());
    _engine->SetDisplay(std::make_unique<Display>());
  }
  _presenter.reset();
  if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
  if (_window != nullptr) SDL_DestroyWindow(_window);
  if (_ttfStarted) TTF_Quit();
  if (_imageStarted) IMG_Quit();
  if (_videoStarted) SDL_Quit();
}

void SdlBackend::SetWindowIcon(const Resources& resources, std::string_view icon) {
  const auto file = resources.Find(icon, ".png");
  SDL_Surface* picture = file ? IMG_Load(file->c_str()) : nullptr;
  if (picture == nullptr) {
    LogWarn("Window: no icon '{}'", icon);
    return;
  }
  SDL_SetWindowIcon(_window, picture);
  SDL_FreeSurface(picture);
}

bool SdlBackend::Open(Engine& engine, const WindowOptions& options) {
  _options = options;
  // Touches arrive as finger events only, the mouse as mouse events only.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Scaled textures are filtered smoothly.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The software renderer draws straight into the window's pixels; without this hint SDL would
  // first load the whole OpenGL stack to see whether it could draw them through a texture.
  // A renderer named by the user is taken as asked; otherwise software without a graphics card.
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool software =
      options.softwareRenderer || (driver != nullptr ? SDL_strcasecmp(driver, "software") == 0 : !HasGraphicsCard());
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#if defined(__linux__) && !defined(__ANDROID__)
  // The game reads no typed text, so X's input method need not parse the locale's whole compose
  // table as the video system starts (a good part of the time to the first frame). A table the
  // user chose is kept; ours is dropped once the video system is up, so programs the game starts
  // later (a browser) do not inherit it.
  const bool skipCompose = std::getenv("XCOMPOSEFILE") == nullptr && setenv("XCOMPOSEFILE", "/dev/null", 0) == 0;
#endif
  const int started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
#if defined(__linux__) && !defined(__ANDROID__)
  if (skipCompose) unsetenv("XCOMPOSEFILE");
#endif
  if (started != 0) {
    LogError("Window: SDL cannot start: {}", SDL_GetError());
    return false;
  }
  _videoStarted = true;
  // A window for OpenGL is made so from the start: SDL would otherwise destroy the window and
  // map a new one as the renderer starts (a flash at launch).
  _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (software ? 0 : SDL_WINDOW_OPENGL));
  if (_window == nullptr) {
    LogError("Window: cannot open a {} x {} window: {}", options.width, options.height, SDL_GetError());
    return false;
  }
  SetWindowIcon(engine.resources, options.icon);
  if (!software) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (_renderer == nullptr) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (_renderer == nullptr) {
    LogError("Window: no renderer: {}", SDL_GetError());
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(_renderer, &info);
  _vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  LogInfo("Window: {} x {} on {} ({}), renderer {}{}", options.width, options.height, SDL_GetCurrentVideoDriver(),
          SDL_GetPlatform(), info.name, _vsync ? " with vsync" : "");

  _imageStarted = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  if (!_imageStarted) LogWarn("Textures: PNG support missing: {}", IMG_GetError());
  _ttfStarted = TTF_Init() == 0;
  if (!_ttfStarted) LogWarn("Text: SDL_ttf cannot start: {}", TTF_GetError());

  _engine = &engine;
  // The sound device opens once the first frame is on screen (or at the first sound).
  auto mixer = std::make_unique<MixerAudio>();
  _mixer = mixer.get();
  engine.SetAudio(std::move(mixer));
  engine.SetHaptics(std::make_unique<LoggingHaptics>());
  engine.SetUrlOpener(std::make_unique<SdlUrlOpener>());
  _presenter = std::make_unique<SdlPresenter>(_renderer, engine.resources);
  engine.SetPresenter(_presenter.get());
  engine.SetDisplay(std::make_unique<SdlDisplay>(_window, *_presenter));
  UpdateScreenSize();
  return true;
}

void SdlBackend::UpdateScreenSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_renderer, &w, &h);
  if (w != _windowWidth || h != _windowHeight) {
    _windowWidth = w;
    _windowHeight = h;
    // A window of a new size draws at its own size again, until the game asks for another.
    _presenter->SetResolution(std::nullopt);
    if (w > 0 && h > 0) {
      _engine->screen.width = w;  // the safe area stays as the command line set it
      _engine->screen.height = h;
    }
  }
  _presenter->Invalidate();
}

// Window coordinates (top-left origin) to engine screen pixels (bottom-left origin, y up).
static Vec2 ToScreen(SDL_Window* window, const Screen& screen, float x, float y) {
  int w = 1, h = 1;
  SDL_GetWindowSize(window, &w, &h);
  const float sx = static_cast<float>(screen.width) / static_cast<float>(std::max(1, w));
  const float sy = static_cast<float>(screen.height) / static_cast<float>(std::max(1, h));
  return {x * sx, static_cast<float>(screen.height) - y * sy};
}

void SdlBackend::Handle(const SDL_Event& e) {
  Input& input = _engine->input;
  const Screen& screen = _engine->screen;
  switch (e.type) {
    case SDL_QUIT: _engine->RequestQuit(); break;
    case SDL_WINDOWEVENT:
      // The window manager's close button ends the game the way SIGTERM does: the loop stops and
      // the screenshot, record and state dump are written.
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) _engine->RequestQuit();
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED) _presenter->Invalidate();
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && input.IsPressed()) {
        _finger.reset();
        input.PointerCancel();
      }
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _engine->app.SetFocused(true);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _engine->app.SetFocused(false);
      // Minimised is paused; a restore or maximise after it resumes (the app reports a change of
      // state only, so a maximised window made normal is no return).
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) _engine->app.SetPaused(true);
      if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
        _engine->app.SetPaused(false);
      break;
    // A phone's app going to the background and coming back.
    case SDL_APP_WILLENTERBACKGROUND: _engine->app.SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: _engine->app.SetPaused(false); break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT)
        input.PointerDown(ToScreen(_window, screen, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT)
        input.PointerUp(ToScreen(_window, screen, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      input.PointerMove(ToScreen(_window, screen, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    // Touch coordinates are 0..1 across the window; the first finger down is touch 0 until it
    // lifts, other fingers are ignored.
    case SDL_FINGERDOWN:
      if (!_finger) {
        _finger = static_cast<int64_t>(e.tfinger.fingerId);
        input.PointerDown({e.tfinger.x * screen.width, (1 - e.tfinger.y) * screen.height});
      }
      break;
    case SDL_FINGERMOTION:
      if (_finger == static_cast<int64_t>(e.tfinger.fingerId))
        input.PointerMove({e.tfinger.x * screen.width, (1 - e.tfinger.y) * screen.height});
      break;
    case SDL_FINGERUP:
      if (_finger == static_cast<int64_t>(e.tfinger.fingerId)) {
        _finger.reset();
        input.PointerUp({e.tfinger.x * screen.width, (1 - e.tfinger.y) * screen.height});
      }
      break;
    default: break;
  }
}

void SdlBackend::WaitUntil(Uint64 deadline) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 now = SDL_GetPerformanceCounter();
  if (deadline <= now) return;
  // Sleeps to the microsecond: whole milliseconds would show frames early and unevenly.
  std::this_thread::sleep_for(std::chrono::duration<double>(static_cast<double>(deadline - now) / frequency));
}

void SdlBackend::Shown(Uint64 at, double period, bool streak) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  if (streak && _lastShown != 0) {
    const double gap = static_cast<double>(at - _lastShown) / frequency;
    _frameGaps.Add(gap * 1000);
    // A display refreshing once a period shows a frame twice when the next is late by half a
    // period, and never shows one that follows its predecessor within half a period.
    if (gap > 1.5 * period) ++_shownTwice;
    if (gap < 0.5 * period) ++_skipped;
  }
  _lastShown = at;
}

int SdlBackend::Run() {
  Engine& engine = *_engine;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  bool idle = false;
  bool reportedFirstFrame = false;
  // A counted run (--frames, --screenshot) steps whole 1/60 s frames back to back: no sleeping
  // on a still screen and no pacing, so N frames take as long as computing them.
  const bool counted = _options.frames.has_value() || !_options.screenshot.empty();
  const double fixedStep = _options.fixedFrameTime.value_or(counted ? kCountedFrameTime : 0);  // 0: real time
  engine.time.realTimeFrames = fixedStep <= 0;
  for (int64_t frame = 0; !engine.QuitRequested(); ++frame) {
    if (_options.frames && frame >= *_options.frames) break;
    SDL_Event event;
    // A still screen sleeps until something happens or a timer may be due; a picture that
    // changes too little to draw (a slow countdown bar) wakes as often as timed work does.
    double slept = 0;
    if (idle && !counted) {
      const bool moving = !engine.drawList.Unchanged();
      const uint32_t wait = engine.HasTimedWork() || moving ? kTimedWaitMillis : kIdleWaitMillis;
      if (SDL_WaitEventTimeout(&event, static_cast<int>(wait)) != 0) Handle(event);
      slept = static_cast<double>(SDL_GetPerformanceCounter() - last) / frequency;
      slept = std::min(slept, wait / 1000.0);
    }
    while (SDL_PollEvent(&event) != 0) Handle(event);

    const Uint64 start = SDL_GetPerformanceCounter();
    double elapsed = static_cast<double>(start - last) / frequency;
    last = start;
    // Busy frames are shown on a grid of the app's frame-rate target. Where the display paces
    // the renderer's presents (vsync that waits in every present, not a present that was slow
    // once), its refresh is the grid; a display that then lets frames come early, whose presents
    // were only slow, is not trusted again. A paced frame is stepped by the time between its
    // deadline and the last one, the moments the two are seen: a frame begun late or early in
    // its period (one that followed a late frame at once) still moves as far as it is shown apart.
    const double period = engine.app.FrameBudget();
    const bool displayPaces = _vsync && !_displayUntrusted && _waitingPresents >= kPacingPresents;
    const bool paced = !counted && !displayPaces;
    const double deadline = paced ? _pacer.Deadline(static_cast<double>(start) / frequency, period) : 0;
    if (paced && _pacer.Interval()) elapsed = *_pacer.Interval();
    if (fixedStep > 0) {
      engine.Step(fixedStep);  // recorded sessions and counted runs advance frame by frame
    } else {
      // A sleep we chose is no stall: its time goes in whole frames; what lies beyond is clamped.
      const int catchUp = static_cast<int>(std::ceil(slept / Time::kMaxFrameTime)) - 1;
      for (int i = 0; i < catchUp; ++i) engine.Step(slept / (catchUp + 1));
      engine.Step(catchUp > 0 ? elapsed - slept * catchUp / (catchUp + 1) : elapsed);
    }
    const bool wasIdle = idle;
    // A paused app (minimised, in the background) keeps its timers but draws for nobody.
    idle = !_presenter->DrewLastFrame() || engine.app.IsPaused();
    const Uint64 ready = SDL_GetPerformanceCounter();
    if (idle || !paced) _pacer.Rest();
    if (!idle && paced) WaitUntil(static_cast<Uint64>(deadline * frequency));
    const Uint64 presenting = SDL_GetPerformanceCounter();
    if (_presenter->Show()) {
      const Uint64 shown = SDL_GetPerformanceCounter();
      const bool waited = static_cast<double>(shown - presenting) / frequency > period / 4;
      _waitingPresents = waited ? _waitingPresents + 1 : 0;
      const bool streak = !wasIdle && !counted;
      if (displayPaces && streak && _lastShown != 0 &&
          static_cast<double>(shown - _lastShown) / frequency < 0.9 * period)
        _displayUntrusted = true;
      Shown(shown, period, streak);
      if (paced) _pacer.Shown(static_cast<double>(shown) / frequency);
    }
    if (!reportedFirstFrame && _presenter->FramesDrawn() > 0) {
      reportedFirstFrame = true;
      // The process start is known to 10 ms only; the wall clock lets a launcher measure exactly.
      const double wall = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
      LogInfo("First frame on screen {:.1f} ms after the process started (wall clock {:.4f} s)",
              MillisSinceProcessStart(), wall);
      if (_mixer != nullptr) _mixer->Wake();
    }
    // The frame's own work: its step and draw, and showing it, without the wait between.
    const Uint64 done = SDL_GetPerformanceCounter();
    if (!idle) _frameTimes.Add(static_cast<double>((ready - start) + (done - presenting)) / frequency * 1000);
  }
  const double windowPixels = static_cast<double>(engine.screen.width) * engine.screen.height;
  const uint64_t drawn = _presenter->FramesDrawn();
  LogInfo("Window: {} frames, {} drawn, {:.0f} % of the window's pixels drawn per drawn frame, {} over the still "
          "picture",
          engine.time.frameCount, drawn,
          drawn > 0 ? 100.0 * static_cast<double>(_presenter->PixelsDrawn()) / (windowPixels * drawn) : 0.0,
          _presenter->FramesOverStill());
  LogInfo("Window: time of a drawn frame: median {:.2f} ms, 99th percentile {:.2f} ms, longest {:.2f} ms",
          _frameTimes.Percentile(0.5), _frameTimes.Percentile(0.99), _frameTimes.Longest());
  LogInfo("Window: gap between shown frames: median {:.2f} ms, 99th percentile {:.2f} ms, {} shown twice, {} "
          "skipped of {}",
          _frameGaps.Percentile(0.5), _frameGaps.Percentile(0.99), _shownTwice, _skipped, _frameGaps.Count());
  if (!_options.screenshot.empty()) {
    // The last frame's list, drawn once more into the file.
    _presenter->RequestScreenshot(_options.screenshot);
    _presenter->Draw(engine);
    if (!_presenter->ScreenshotSaved()) return 1;
  }
  return 0;
}

}  // namespace engine
