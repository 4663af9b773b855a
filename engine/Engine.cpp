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

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      log(FileIn(options_.dataDir, "shelftrio.log"), options_.echoLog, options_.echoLogToStderr, options_.echoInfo),
      random(options_.seed),
      resources(options_.assetsDir),
      prefs(FileIn(options_.dataDir, "prefs.sqlite")),
      clock_(std::make_unique<SystemWallClock>()),
      audio_(std::make_unique<HeadlessAudio>()),
      haptics_(std::make_unique<LoggingHaptics>()),
      world(*this),
      tweens(world),
      previous_(g_current) {
  g_current = this;
  // The store opened before this engine became current: its findings go into this run's log here.
  if (prefs.GetTrouble() == PreferenceStore::Trouble::SetAside)
    LogError("PreferenceStore: the damaged store was kept as {}; a fresh one started", prefs.SetAsidePath().string());
  else if (prefs.GetTrouble() == PreferenceStore::Trouble::CannotSave)
    LogError("PreferenceStore: {} cannot be used; progress is kept in memory and saved once it can be",
             prefs.File().string());
  for (const std::string& problem : localization.Load(options_.assetsDir / "Localization"))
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
  if (saved.empty() || !localization.SetLanguage(saved)) localization.SetLanguage(options_.systemLanguage);
}

bool Engine::ChooseLanguage(std::string_view language) {
  if (language.empty()) {
    prefs.DeleteKey(kLanguageKey);
    localization.SetLanguage(options_.systemLanguage.empty() ? Localization::kSourceLanguage : options_.systemLanguage);
    return true;
  }
  if (!localization.SetLanguage(language)) return false;
  prefs.SetString(kLanguageKey, std::string(language));
  return true;
}

Engine::~Engine() {
  tweens.KillAll();
  world.DestroyNonPersistent();
  for (Node* root : std::vector<Node*>(world.Roots())) world.Destroy(root);
  world.FlushDestroyed();
  g_current = previous_;
}

Engine& Engine::Current() { return *g_current; }
Engine* Engine::TryCurrent() { return g_current; }

void Engine::CallNextFrame(std::function<void()> callback) {
  if (callback) nextFrame_.push_back(std::move(callback));
}

void Engine::Step(double dt) {
  dt = std::clamp(dt, 0.0, Time::kMaxFrameTime);
  time.unscaledDeltaTime = static_cast<float>(dt);
  time.deltaTime = static_cast<float>(dt * time.timeScale);
  time.gameTime += time.deltaTime;
  time.realTime += dt;
  ++time.frameCount;
  // Calls queued before this frame run in it; calls queued now wait for the next one.
  std::vector<std::function<void()>> due;
  due.swap(nextFrame_);

  input.BeginFrame();
  ui.Process(*this);
  world.SendApplicationChanges(app.TakeChanges());
  world.RunUpdates(time.deltaTime);
  world.RunRoutines();
  tweens.Update(time.deltaTime, dt);
  for (auto& call : due) call();
  audio_->Update(dt);
  world.FlushDestroyed();
  scenes.ApplyPendingLoad(*this);
  if (options_.collectDrawList) drawList.Build(*this);
  if (presenter_ != nullptr) presenter_->Draw(*this);
}

}  // namespace engine
