// The window as the system drives it: focus, minimising and a phone's background events become
// the app's focus and pause changes, and a resolution the game asks for is the size drawn at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/sdl/PngImage.h"
#include "engine/sdl/SdlBackend.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Focus and pause calls go into one list, so a test checks their order relative to each other as
// well as their number.
class Listener : public Behaviour {
 public:
  void OnApplicationFocus(bool hasFocus) override { heard.push_back(hasFocus ? "focus" : "no focus"); }
  void OnApplicationPause(bool paused) override { heard.push_back(paused ? "paused" : "resumed"); }
  std::vector<std::string> heard;
};

// The event is zeroed first, so the fields not set here, the window's id among them, stay 0. SDL
// copies the event into its queue, so the local may go out of scope.
void PostWindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  SDL_PushEvent(&e);
}

void PostAppEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  SDL_PushEvent(&e);
}

TEST(WindowEventsTest, FocusMinimisingAndTheBackgroundBecomeFocusAndPauseChanges) {
  testing_support::TestEngine t;
  t->world.CreateNode("Main Camera")->AddComponent<Camera>();
  auto* listener = t->world.CreateNode("Listener")->AddComponent<Listener>();
  SdlBackend backend;
  WindowOptions window;
  window.width = 180;
  window.height = 320;
  window.frames = 3;
  window.softwareRenderer = true;
  ASSERT_TRUE(backend.Open(*t, window));
  // Pumping first brings the system's waiting events into SDL's queue, where the flush can remove
  // them. Otherwise a focus event from opening the window could end up in the listener's list.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // what the window said of itself on opening
  // All six events are queued before Run and handled in its three frames. Only four calls are
  // expected, because the two that ask for a state already reached are not reported.
  PostWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PostWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  PostAppEvent(SDL_APP_WILLENTERBACKGROUND);  // already paused: no second change
  PostAppEvent(SDL_APP_DIDENTERFOREGROUND);
  PostWindowEvent(SDL_WINDOWEVENT_RESTORED);  // already running again
  PostWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  ASSERT_EQ(backend.Run(), 0);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"no focus", "paused", "resumed", "focus"}));
  EXPECT_TRUE(t->app.IsFocused());
  EXPECT_FALSE(t->app.IsPaused());
}

TEST(WindowEventsTest, TheResolutionAskedForIsTheSizeOfThePicture) {
  testing_support::TestEngine t;
  testing_support::TempDir out;
  t->world.CreateNode("Main Camera")->AddComponent<Camera>();
  SdlBackend backend;
  WindowOptions window;
  window.width = 180;
  window.height = 320;
  window.frames = 2;
  window.softwareRenderer = true;
  window.screenshot = out.Path() / "resolution.png";
  ASSERT_TRUE(backend.Open(*t, window));
  // The new size differs from the 180 by 320 window and shows in the engine's screen at once,
  // before any frame is drawn. The screenshot must then have it too.
  t->SetResolution(91, 160, true);
  EXPECT_EQ(t->screen.width, 91);
  EXPECT_EQ(t->screen.height, 160);
  ASSERT_EQ(backend.Run(), 0);
  const auto picture = PngImage::Load(window.screenshot);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 91);
  EXPECT_EQ(picture->height, 160);
  // A width of 0 leaves the earlier 91 in place.
  t->SetResolution(0, 160, true);
  EXPECT_EQ(t->screen.width, 91) << "a size that is not one is refused";
}

}  // namespace
