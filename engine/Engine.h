#pragma once
// The one object that holds the engine services (no hidden globals): log, time, random, wall
// clock, resources, preference store, scenes, the scene tree, tweens, input, audio and haptics.
// The app creates it and tests replace it; Engine::Current() is the live one.
//
// One frame (Step), always in this order:
//   read input -> the app's focus and pause changes -> Update(dt) of every active behaviour in creation order -> resume
//   routines whose wait is over -> advance tweens and animations -> run the calls queued for the next frame -> destroy
//   what was marked -> switch scene if one was requested -> draw.
// The interface sees the input first (UISystem, right after input is read); drawing collects the
// frame's DrawList, then hands it to the presenter when there is one (headless runs have none).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/AudioClips.h"
#include "engine/Clock.h"
#include "engine/Display.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/Screen.h"
#include "engine/Services.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/UISystem.h"
#include "engine/UrlOpener.h"
#include "engine/World.h"

namespace engine {

struct EngineOptions {
  std::filesystem::path assetsDir = "assets";
  std::filesystem::path dataDir;  // empty: no files at all (preferences in memory, no log file)
  uint64_t seed = 1;
  std::string systemLanguage;  // the language the locale names ("de"); empty: the source language
  bool echoLog = true;
  bool echoInfo = false;         // the terminal shows warnings and errors only unless set (--verbose)
  bool echoLogToStderr = false;  // keeps stdout free for data (state dumps)
  bool collectDrawList = true;   // false: runs that never draw (replays) skip collecting it
};

// Drawing is a backend concern; the engine calls it last in the frame, after engine.drawList is
// built.
class Presenter {
 public:
  virtual ~Presenter() = default;
  virtual void Draw(Engine& engine) = 0;
};

class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* TryCurrent();

  // Runs one frame of dt seconds (clamped to [0, Time::kMaxFrameTime]).
  void Step(double dt);
  // Runs the callback during the next frame, after the tweens.
  void CallNextFrame(std::function<void()> callback);

  const EngineOptions& Options() const { return _options; }
  const std::filesystem::path& DataDir() const { return _options.dataDir; }

  WallClock& Clock() const { return *_clock; }
  void SetWallClock(std::unique_ptr<WallClock> clock) { _clock = std::move(clock); }
  AudioDevice& Audio() const { return *_audio; }
  // Replaces the device; clips loaded on the old one are forgotten.
  void SetAudio(std::unique_ptr<AudioDevice> audio) {
    clips.Clear();
    _audio = std::move(audio);
  }
  Haptics& GetHaptics() const { return *_haptics; }
  void SetHaptics(std::unique_ptr<Haptics> haptics) { _haptics = std::move(haptics); }
  UrlOpener& Urls() const { return *_urls; }
  void SetUrlOpener(std::unique_ptr<UrlOpener> urls) { _urls = std::move(urls); }
  void SetPresenter(Presenter* presenter) { _presenter = presenter; }
  void SetDisplay(std::unique_ptr<Display> display) { _display = std::move(display); }
  // Draws at this resolution from now on (see engine/Display.h).
  void SetResolution(int width, int height, bool fullScreen) {
    _display->SetResolution(screen, width, height, fullScreen);
  }

  // Whether something runs on the clock: tweens, routines or calls queued for the next frame.
  // When not, and nothing on screen changes, a windowed loop may sleep until the next event.
  bool HasTimedWork() const { return tweens.ActiveCount() > 0 || world.HasRunningRoutines() || !_nextFrame.empty(); }

  // The player's language: saved as the localisation's own preference and used from now on;
  // an empty code drops the choice and follows the system language again. False for a language
  // without a catalogue. Every text shown by term is redrawn at once.
  bool ChooseLanguage(std::string_view language);
  // Takes the saved choice, else the system language (at start, and after preferences were
  // written from outside, as a replay does).
  void ApplyLanguageChoice();
  static constexpr const char* kLanguageKey = "Localization/Language";

  void RequestQuit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }

 private:
  EngineOptions _options;

 public:
  Log log;
  Time time;
  Random random;
  Resources resources;
  PreferenceStore prefs;
  SceneManager scenes;
  Screen screen;
  Application app;
  Input input;
  UISystem ui;
  AudioClips clips{*this};
  DrawList drawList;
  Localization localization;
  // The game's hubs and records; outlives the scene tree, so listeners can unsubscribe as they die.
  Services services;

 private:
  std::unique_ptr<WallClock> _clock;
  std::unique_ptr<AudioDevice> _audio;
  std::unique_ptr<Haptics> _haptics;
  std::unique_ptr<UrlOpener> _urls = std::make_unique<UrlOpener>();
  std::unique_ptr<Display> _display = std::make_unique<Display>();

 public:
  // Declared last: its nodes die first, while every service is still there.
  World world;
  TweenManager tweens;

 private:
  std::vector<std::function<void()>> _nextFrame;
  Presenter* _presenter = nullptr;
  Subscription _languageChanged;
  bool _quitRequested = false;
  Engine* _previous = nullptr;
};

// The text of a term in the current engine's language, with its arguments.
template <class... Args>
std::string Tr(std::string_view term, Args&&... args) {
  return Engine::Current().localization(term, std::forward<Args>(args)...);
}

}  // namespace engine
