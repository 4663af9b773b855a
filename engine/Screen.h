#pragma once
// The size of the drawable screen in pixels. Headless runs keep the phone-like default; the SDL
// backend updates it when the window changes size.
namespace engine {

struct Screen {
  int width = 720;
  int height = 1280;
  float Aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.f; }
};

}  // namespace engine
