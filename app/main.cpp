// Shelf Trio: command line, backend choice, the scenes, and the frame loop.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "app/HomeScene.h"
#include "app/Replay.h"
#include "app/StateDump.h"
#include "engine/Engine.h"
#include "engine/sdl/SdlBackend.h"
#include "play/GameManager.h"
#include "services/AnalyticsService.h"
#include "services/CmpManager.h"
#include "services/LocalAdNetwork.h"

namespace {

// Used for headless runs without a replay, for the window while recording, and as the dt written
// into a recording. The last two must agree, or the recorded frame numbers would fall at other
// times on playback.
constexpr double kFrameTime = 1.0 / 60;

// Headless: a fixed frame time, as in tests. Without --frames it runs for five seconds.
int RunHeadless(engine::Engine& engine, int64_t frames, double dt, app::ReplayDriver* driver) {
  // Events for frame i must reach the input before the step that simulates frame i. A quit request
  // ends the loop early and still counts as success.
  for (int64_t i = 0; i < frames && !engine.QuitRequested(); ++i) {
    if (driver != nullptr) driver->BeforeFrame(engine, i);
    engine.Step(dt);
  }
  return 0;
}

int RunWindow(std::unique_ptr<engine::Engine>& engine, const app::CommandLine& cmd, std::optional<double> replayDt) {
  auto backend = std::make_unique<engine::SdlBackend>();
  engine::WindowOptions window;
  window.width = cmd.windowWidth;
  window.height = cmd.windowHeight;
  window.frames = cmd.frames;
  window.screenshot = cmd.screenshot;
  if (!cmd.record.empty()) window.fixedFrameTime = kFrameTime;  // a recording replays frame for frame
  if (replayDt) window.fixedFrameTime = *replayDt;
  if (!backend->Open(*engine, window)) return 1;
#if defined(__EMSCRIPTEN__)
  // The page drives the frames from here on; the engine and its window live as long as the page.
  (void)engine.release();
  backend.release()->RunInBrowser();
#else
  return backend->Run();
#endif
}

bool WriteText(const std::string& target, const std::string& text) {
  if (target == "-") {
    std::cout << text << std::endl;
    return true;
  }
  // A file that cannot be opened leaves the stream in a failed state, so the single test after the
  // write catches that case as well.
  std::ofstream out(target);
  out << text << '\n';
  if (!out) engine::LogError("Cannot write {}", target);
  return static_cast<bool>(out);
}

}  // namespace

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include <fmt/format.h>

#include "engine/Service.h"
namespace {
// The text handed to the page, kept by the engine until the next call (the page copies it first).
struct PageDump : engine::Service<PageDump> {
  std::string text;
};
}  // namespace

// The page's window on the running game: its state dump, as --dump-state writes it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* shelftrio_state_dump() {
  std::string& text = PageDump::Instance().text;
  text = app::JsonText(app::BuildStateDump(engine::Engine::Current(), game::GameManager::TryInstance()));
  return text.c_str();
}

// The screen as the game sees it: its size and safe area in canvas pixels (for the page's tests).
extern "C" EMSCRIPTEN_KEEPALIVE const char* shelftrio_screen() {
  const engine::Screen& screen = engine::Engine::Current().screen;
  const engine::SafeInsets& safe = screen.safeArea;
  std::string& text = PageDump::Instance().text;
  text = fmt::format(R"({{"width": {}, "height": {}, "safeArea": [{}, {}, {}, {}]}})", screen.width, screen.height,
                     safe.left, safe.top, safe.right, safe.bottom);
  return text.c_str();
}

// The page's safe area changed (a rotation, a resize): the interface lays itself out inside the new
// insets from the next frame on.
extern "C" EMSCRIPTEN_KEEPALIVE void shelftrio_set_safe_area(int left, int top, int right, int bottom) {
  if (engine::Engine* engine = engine::Engine::TryCurrent())
    engine->screen.safeArea = {std::max(0, left), std::max(0, top), std::max(0, right), std::max(0, bottom)};
}
#endif

int main(int argc, char** argv) {
  app::CommandLine cmd;
  if (auto exitCode = app::ParseCommandLine(argc, argv, cmd)) return *exitCode;

  std::optional<app::Replay> replay;
  if (!cmd.replay.empty()) {
    app::ReplayParse parsed = app::LoadReplayFile(cmd.replay);
    if (!parsed.replay) {
      std::cerr << "--replay: " << parsed.error << '\n';
      return 2;
    }
    replay = std::move(parsed.replay);
    cmd.headless = cmd.screenshot.empty();   // with a screenshot the replay plays in a window
    if (!cmd.keepData) cmd.dataDir.clear();  // a fresh, in-memory preference store
    cmd.seed = replay->seed;
    if (replay->level) cmd.level = replay->level;
    if (replay->layout) cmd.layout = *replay->layout;
    if (replay->track) cmd.track = replay->track;
    if (replay->ads) cmd.ads = replay->ads;
  }

  engine::EngineOptions options;
  options.assetsDir = cmd.assetsDir;
  options.dataDir = cmd.dataDir;
  options.echoLogToStderr = cmd.dumpState == "-";
  options.echoInfo = cmd.verbose;
  options.systemLanguage =
      engine::Localization::LanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
  options.collectDrawList = !cmd.headless;
  options.seed =
      cmd.seed != 0 ? cmd.seed : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // On the heap: in a browser it outlives main().
  auto enginePointer = std::make_unique<engine::Engine>(options);
  engine::Engine& engine = *enginePointer;
  engine.screen.safeArea = {cmd.safeArea[0], cmd.safeArea[1], cmd.safeArea[2], cmd.safeArea[3]};
  engine::LogInfo("Shelf Trio starting (data {}, assets {}, seed {})", cmd.dataDir.string(), cmd.assetsDir.string(),
                  options.seed);
  std::optional<app::ReplayDriver> driver;
  if (replay && cmd.headless) {
    driver.emplace(*replay);
    driver->InstallClock(engine);
  } else if (replay) {
    engine::Node* node = engine.world.CreateNode("ReplayPlayer");
    engine.world.MakePersistent(node);
    node->AddComponent<app::ReplayPlayer>()->Play(*replay);
    cmd.frames = replay->frames;
  }
  if (replay) {
    // The replay's starting state lands whole, so a run killed at once starts from all or none of it.
    engine::PreferenceStore::Transaction start(engine.prefs);
    for (const auto& [key, value] : replay->prefs)
      std::visit(
          [&, &k = key](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int>)
              engine.prefs.SetInt(k, v);
            else if constexpr (std::is_same_v<V, float>)
              engine.prefs.SetFloat(k, v);
            else
              engine.prefs.SetString(k, v);
          },
          value);
  }
  if (replay) engine.ApplyLanguageChoice();  // the replay may choose the language

  if (cmd.ads) game::LocalAdNetwork::Instance()->SetMode(*cmd.ads);
  // Consent is asked where the locale's country requires it; a replay plays the same everywhere.
  if (!replay)
    game::CmpManager::SetDeviceRegion(game::LocalConsentService::RegionFromLocale(
        std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")));
  if (cmd.noAnalytics) game::AnalyticsService::Instance().SetSinkEnabled(false);

  app::Replay recording;
  recording.seed = options.seed;
  recording.dt = kFrameTime;
  recording.level = cmd.level;
  if (!cmd.layout.empty()) recording.layout = cmd.layout;
  recording.track = cmd.track;
  recording.clock = engine.Clock().NowMillis() / 1000;
  recording.ads = game::LocalAdNetwork::Instance()->Mode();
  for (const auto& entry : engine.prefs.All()) recording.prefs.emplace_back(entry.key, entry.value);

  if (cmd.demo) {
    app::RegisterDemoScene(engine);
    engine.scenes.LoadScene(app::kDemoScene);
  } else {
    app::GamePlaySetup setup;
    setup.level = cmd.level;
    setup.track = cmd.track;
    if (!cmd.layout.empty()) {
      game::LevelConfigParse parsed = game::LoadLevelConfigFile(cmd.layout.string());
      if (!parsed.config) {
        std::cerr << "--layout " << cmd.layout.string() << ": " << parsed.error << '\n';
        return 2;
      }
      setup.layout = std::move(parsed.config);
      setup.layoutName = cmd.layout.stem().string();
    }
    engine.scenes.LoadScene(app::RegisterGameScenes(engine, std::move(setup)));
  }

  app::ReplayRecorder* recorder = nullptr;
  if (!cmd.record.empty()) {
    engine::Node* node = engine.world.CreateNode("ReplayRecorder");
    engine.world.MakePersistent(node);
    recorder = node->AddComponent<app::ReplayRecorder>();
  }

  int code = 0;
  if (driver) {
    code = RunHeadless(engine, replay->frames, replay->dt, &*driver);
  } else if (cmd.headless) {
    code = RunHeadless(engine, cmd.frames.value_or(300), kFrameTime, nullptr);
  } else {
    code = RunWindow(enginePointer, cmd, replay ? std::optional<double>(replay->dt) : std::nullopt);
  }

  if (recorder != nullptr) {
    recording.frames = static_cast<int64_t>(engine.time.frameCount);
    recording.events = recorder->events;
    const auto base = std::filesystem::absolute(cmd.record).parent_path();
    if (!WriteText(cmd.record.string(), app::JsonText(app::ReplayToJson(recording, base)))) code = code != 0 ? code : 1;
  }
  if (!cmd.dumpState.empty()) {
    if (!WriteText(cmd.dumpState, app::JsonText(app::BuildStateDump(engine, game::GameManager::TryInstance()))))
      code = code != 0 ? code : 1;
  }
  engine::LogInfo("Shelf Trio stopped after {} frames", engine.time.frameCount);
  return code;
}
