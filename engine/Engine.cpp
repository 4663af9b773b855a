/*
 * Sets up the engine's services, runs its frames and takes everything down again. The constructor
 * makes the engine current, then reports trouble with the store and loads the languages. Step
 * advances time, input, game code and drawing in a fixed order. The destructor empties the world
 * before it makes the previous engine current again. The language choice lives in the preferences
 * and is applied through the localization.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/HeadlessAudio.h"
#include "engine/Text.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

static std::filesystem::path FileIn(const std::filesystem::path& dir, const char* name) {
  return dir.empty() ? std::filesystem::path{} : dir / name;
}

// _options is declared first, so it is ready for the members that read it; _previous keeps the
// engine that was current until now.
Engine::Engine(EngineOptions options)
    : _options(std::move(options)),
      log(FileIn(_options.dataDir, "shelftrio.log"), _options.echoLog, _options.echoLogToStderr, _options.echoInfo),
      random(_options.seed),
      resources(_options.assetsDir),
      prefs(FileIn(_options.dataDir, "prefs.sqlite")),
      _clock(std::make_unique<SystemWallClock>()),
      _audio(std::make_unique<HeadlessAudio>()),
      _haptics(std::make_unique<LoggingHaptics>()),
      world(*this),
      tweens(world),
      _previous(g_current) {
  g_current = this;
  // The store opened before this engine became current: its findings go into this run's log here.
  if (prefs.GetTrouble() == PreferenceStore::Trouble::SetAside)
    LogError("PreferenceStore: the damaged store was kept as {}; a fresh one started", prefs.SetAsidePath().string());
  else if (prefs.GetTrouble() == PreferenceStore::Trouble::CannotSave)
    LogError("PreferenceStore: {} cannot be used; progress is kept in memory and saved once it can be",
             prefs.File().string());
  for (const std::string& problem : localization.Load(_options.assetsDir / "Localization"))
    LogWarn("Localization: {}", problem);
  ApplyLanguageChoice();
  _languageChanged = localization.LanguageChanged.Subscribe([this] {
    std::vector<Text*> texts;
    for (Node* root : world.Roots()) root->GetComponentsInChildren(texts, true);
    for (Text* text : texts) text->Relocalize();
  });
}

void Engine::ApplyLanguageChoice() {
  const std::string saved = prefs.GetString(kLanguageKey);
  // A saved language that SetLanguage refuses gives way to the system's, and the saved key stays.
  if (saved.empty() || !localization.SetLanguage(saved)) localization.SetLanguage(_options.systemLanguage);
}

bool Engine::ChooseLanguage(std::string_view language) {
  if (language.empty()) {
    prefs.DeleteKey(kLanguageKey);
    localization.SetLanguage(_options.systemLanguage.empty() ? Localization::kSourceLanguage : _options.systemLanguage);
    return true;
  }
  // Tried before saving, so a refused language leaves the stored choice as it was.
  if (!localization.SetLanguage(language)) return false;
  prefs.SetString(kLanguageKey, std::string(language));
  return true;
}

Engine::~Engine() {
  tweens.KillAll();
  world.DestroyNonPersistent();
  for (Node* root : std::vector<Node*>(world.Roots())) world.Destroy(root);
  // Flushed while this engine is still current, so code run by dying nodes can reach it through
  // Current().
  world.FlushDestroyed();
  g_current = _previous;
}

// Needs a live engine; TryCurrent returns null when there is none.
Engine& Engine::Current() { return *g_current; }
Engine* Engine::TryCurrent() { return g_current; }

void Engine::CallNextFrame(std::function<void()> callback) {
  if (callback) _nextFrame.push_back(std::move(callback));
}

void Engine::Step(double dt) {
  // A frame longer than kMaxFrameTime counts as kMaxFrameTime on both clocks, and a negative one
  // as zero.
  dt = std::clamp(dt, 0.0, Time::kMaxFrameTime);
  time.unscaledDeltaTime = static_cast<float>(dt);
  // With dt 0.02 and timeScale 0.5, deltaTime is 0.01 while realTime gains 0.02.
  time.deltaTime = static_cast<float>(dt * time.timeScale);
  time.gameTime += time.deltaTime;
  time.realTime += dt;
  ++time.frameCount;
  // Calls queued before this frame run in it; calls queued now wait for the next one.
  std::vector<std::function<void()>> due;
  due.swap(_nextFrame);

  input.BeginFrame();
  ui.Process(*this);
  world.SendApplicationChanges(app.TakeChanges());
  world.RunUpdates(time.deltaTime);
  world.RunRoutines();
  tweens.Update(time.deltaTime, dt);
  for (auto& call : due) call();
  _audio->Update(dt);
  world.FlushDestroyed();
  scenes.ApplyPendingLoad(*this);
  if (_options.collectDrawList) drawList.Build(*this);
  if (_presenter != nullptr) _presenter->Draw(*this);
}

}  // namespace engine
