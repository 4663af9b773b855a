#pragma once
// Sets the resolution the app draws at, as a phone app does to draw fewer pixels than its
// screen has. The default (headless runs) takes the size as the screen's; the SDL backend draws
// its picture at that size and stretches it over the window.
#include "engine/Log.h"
#include "engine/Screen.h"

namespace engine {

class Display {
 public:
  virtual ~Display() = default;
  // A size that is not positive is refused with a warning and changes nothing.
  void SetResolution(Screen& screen, int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) {
      LogWarn("Display: resolution {} x {} refused", width, height);
      return;
    }
    Apply(screen, width, height, fullScreen);
  }

 protected:
  virtual void Apply(Screen& screen, int width, int height, bool /*fullScreen*/) {
    screen.width = width;
    screen.height = height;
  }
};

}  // namespace engine
