// The frame loop of the browser build: the page's animation frames drive it, so it never sleeps
// or paces itself; sound starts with the first touch, as browsers require.
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlPresenter.h"

namespace engine {

void SdlBackend::RunInBrowser() {
  _browserLast = SDL_GetPerformanceCounter();
  emscripten_set_main_loop_arg([](void* backend) { static_cast<SdlBackend*>(backend)->BrowserFrame(); }, this, 0, 1);
  __builtin_unreachable();
}

void SdlBackend::BrowserFrame() {
  Engine& engine = *_engine;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (!_soundWoken && (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) && _mixer != nullptr) {
      _soundWoken = true;
      _mixer->Wake();
    }
    Handle(event);
  }
  const uint64_t now = SDL_GetPerformanceCounter();
  const double elapsed = static_cast<double>(now - _browserLast) / static_cast<double>(SDL_GetPerformanceFrequency());
  _browserLast = now;
  engine.Step(_options.fixedFrameTime.value_or(elapsed));
  _presenter->Show();
  // The page writes what the store changed through to IndexedDB.
  EM_ASM({ if (Module.persistData) Module.persistData(); });
  if (engine.QuitRequested()) emscripten_cancel_main_loop();
}

}  // namespace engine
#endif
