#pragma once
// The application's trips to the background and back as the platform reports them: a desktop
// window minimised and restored, a phone app sent away and brought back. Reached through
// `engine.services.Get<AppLifecycle>()`; the backend sends, the game listens.
#include "engine/EventHub.h"

namespace engine {

struct AppLifecycle {
  // true: gone to the background; false: back in the foreground.
  EventHub<bool> applicationPause;
};

}  // namespace engine
