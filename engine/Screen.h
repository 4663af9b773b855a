#pragma once
// The size of the drawable screen in pixels, and its safe area: the insets a notch, rounded
// corners or system bars take from each edge (none on desktops). Headless runs keep the
// phone-like default; the SDL backend updates the size when the window changes.
#include <algorithm>

#include "engine/Math.h"

namespace engine {

struct SafeInsets {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const SafeInsets&) const = default;
};

struct Screen {
  int width = 720;
  int height = 1280;
  SafeInsets safeArea;

  float Aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.f; }
  // The safe rectangle in screen pixels (origin bottom-left); never smaller than one pixel.
  Rect SafeRect() const {
    const int w = std::max(1, width - safeArea.left - safeArea.right);
    const int h = std::max(1, height - safeArea.top - safeArea.bottom);
    return {static_cast<float>(safeArea.left), static_cast<float>(safeArea.bottom), static_cast<float>(w),
            static_cast<float>(h)};
  }
};

}  // namespace engine
