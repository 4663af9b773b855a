/*
 * Hands the address to SDL_OpenURL and logs the outcome; true means only that SDL reported
 * success.
 */
#include "engine/sdl/SdlUrlOpener.h"

#include <SDL.h>

namespace engine {

bool SdlUrlOpener::Open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) {
    LogInfo("Open URL: {}", url);
    return true;
  }
  LogWarn("Open URL: cannot open {}: {}", url, SDL_GetError());
  return false;
}

}  // namespace engine
