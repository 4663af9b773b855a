/*
 * Simulates ad loads, full-screen shows and banners inside the running engine. A load waits in a
 * routine, then hands its callback either an ad object or an error. Showing a full-screen ad asks
 * the network to open the overlay, whose handlers lead back to the events set on the ad, while a
 * banner draws straight on the network's bar. Ads and banners keep their data in a shared state
 * that delayed callbacks hold only weakly, so a dropped ad simply stops answering. The card
 * counter, the settings and the saved time scale belong to the network and serve every ad kind.
 */
#include "services/LocalAdNetwork.h"

#include "common/DelayedCallManager.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "services/AdOverlay.h"

namespace game {
namespace {

// One loaded full-screen ad; its events outlive it only as long as a handler is running.
class LocalFullScreenAd final : public LoadedAd {
 public:
  explicit LocalFullScreenAd(AdType type) : _state(std::make_shared<State>()) { _state->type = type; }
  // An ad is good for one Show. The flag is set even when that show fails, so another attempt
  // needs a newly loaded ad.
  bool CanShow() const override { return !_state->shown; }
  void SetEvents(FullScreenAdEvents events) override { _state->events = std::move(events); }
  void Show(std::function<void(int)> onReward) override;

 private:
  struct State {
    AdType type = AdType::Interstitial;
    bool shown = false;
    FullScreenAdEvents events;
  };
  static void FailLater(const std::shared_ptr<State>& state, const AdError& error);

  std::shared_ptr<State> _state;
};

// Passes the failure through DelayedCallManager instead of calling the handler inside Show. The
// weak pointer drops the call if the ad is gone by then; the locked copy keeps the events alive
// while the handler runs, even if it destroys the ad.
void LocalFullScreenAd::FailLater(const std::shared_ptr<State>& state, const AdError& error) {
  DelayedCallManager::CallLater([weak = std::weak_ptr<State>(state), error] {
    if (auto s = weak.lock(); s && s->events.failedToShow) s->events.failedToShow(error);
  });
}

void LocalFullScreenAd::Show(std::function<void(int)> onReward) {
  if (_state->shown) return;
  _state->shown = true;
  LocalAdNetwork* network = LocalAdNetwork::Instance();
  if (network->Mode().kind == AdNetworkMode::Kind::Fail) {
    FailLater(_state, {LocalAdNetwork::SHOW_FAILED, "The ad could not be shown."});
    return;
  }
  // The overlay receives weak references only, so an open overlay does not prolong the ad's life:
  // once the state is gone, neither the reward nor the closed event reaches the caller.
  const std::weak_ptr<State> weak = _state;
  AdOverlayHandlers handlers;
  handlers.rewardEarned = [weak, onReward = std::move(onReward), amount = network->Settings().rewardAmount] {
    if (!weak.expired() && onReward) onReward(amount);
  };
  handlers.closed = [weak] {
    if (auto s = weak.lock(); s && s->events.closed) s->events.closed();
  };
  // Refused when the overlay cannot be made or is already showing another ad. Nothing has been
  // reported yet at this point, so the caller gets failedToShow without opened, impression or
  // paid.
  if (!network->OpenOverlay(_state->type, std::move(handlers))) {
    FailLater(_state, {LocalAdNetwork::NO_SCREEN, "No screen to show the ad on."});
    return;
  }
  const std::shared_ptr<State> s = _state;  // a handler may drop this ad
  if (s->events.opened) s->events.opened();
  if (s->events.impression) s->events.impression();
  if (s->events.paid) s->events.paid({network->Settings().currency, network->PaidMicros(s->type)});
}

// The banner: loads like any ad, draws on the network's bar while loaded and shown.
class LocalBannerView final : public BannerView {
 public:
  LocalBannerView() : _state(std::make_shared<State>()) {}
  void SetEvents(BannerEvents events) override { _state->events = std::move(events); }
  void Load() override;
  void Show() override {
    _state->visible = true;
    Refresh(*_state);
  }
  void Hide() override {
    _state->visible = false;
    Refresh(*_state);
  }

 private:
  struct State {
    bool loading = false, loaded = false, visible = false, paidReported = false;
    AdCard card;
    BannerEvents events;
  };
  static void Refresh(State& state);

  std::shared_ptr<State> _state;
};

// Brings the bar in line with the state; run after every change to loaded or visible. The paid
// event goes out once per load: hiding and showing the same card again does not repeat it, because
// only a new successful load clears paidReported. The flag is set before the handler runs, so a
// handler that refreshes the banner cannot trigger a second report.
void LocalBannerView::Refresh(State& state) {
  LocalAdNetwork* network = LocalAdNetwork::TryInstance();
  AdBannerSurface* surface = network != nullptr ? network->BannerSurface() : nullptr;
  if (surface == nullptr) return;
  if (!state.loaded || !state.visible) {
    if (surface->IsBannerVisible()) surface->HideBanner();
    return;
  }
  surface->ShowCard(state.card);
  if (!state.paidReported && state.events.paid) {
    state.paidReported = true;
    state.events.paid({network->Settings().currency, network->PaidMicros(AdType::Banner)});
  }
}

// A call during a running load is ignored, so one request at a time is pending. The delivered ad
// object serves only as the sign of a fill; what the bar draws is the card taken below.
void LocalBannerView::Load() {
  if (_state->loading) return;
  _state->loading = true;
  LocalAdNetwork::Instance()->Load(
      AdType::Banner, "",
      [weak = std::weak_ptr<State>(_state)](std::unique_ptr<LoadedAd> ad, const std::optional<AdError>& error) {
        // The strong copy keeps the state alive through the handlers, which may drop the banner.
        const std::shared_ptr<State> s = weak.lock();
        if (s == nullptr) return;
        s->loading = false;
        if (ad == nullptr) {
          // A failed reload also takes down a card that was on display, since Refresh hides the
          // bar when nothing is loaded.
          s->loaded = false;
          Refresh(*s);
          if (s->events.failedToLoad) s->events.failedToLoad(error);
          return;
        }
        s->loaded = true;
        s->paidReported = false;
        s->card = LocalAdNetwork::Instance()->NextCard();
        // The bar is updated before the loaded event, so for a banner already set visible the paid
        // event comes before loaded.
        Refresh(*s);
        if (s->events.loaded) s->events.loaded();
      });
}

}  // namespace

// A record that fails to convert throws before the assignment, so the default settings stay whole.
// An unknown mode leaves _mode as it was. A mode set through SetMode has to come after this, or a
// valid one from the settings replaces it.
void LocalAdNetwork::Awake() {
  if (const auto json = GetEngine().resources.LoadJson(LocalAdNetworkSettings::PATH)) {
    try {
      _settings = json->get<LocalAdNetworkSettings>();
    } catch (const nlohmann::ordered_json::exception& e) {
      engine::LogWarn("LocalAdNetwork: '{}' is not a settings record ({}); defaults are used",
                      LocalAdNetworkSettings::PATH, e.what());
    }
  }
  if (auto mode = AdNetworkMode::Parse(_settings.mode)) {
    _mode = *mode;
  } else {
    engine::LogWarn("LocalAdNetwork: unknown mode '{}'; every request fills", _settings.mode);
  }
}

// Both parameters are taken by value because the coroutine outlives the call: a reference to the
// temporary function would dangle after the first wait.
engine::Routine LocalAdNetwork::LoadAfter(double seconds, std::function<void()> finish) {
  co_await engine::WaitRealtime(seconds);
  finish();
}

void LocalAdNetwork::Load(AdType type, const std::string&, LoadCallback done) {
  // The waiting time is fixed at the request, but the fill is decided when the wait ends, so a
  // mode changed in between still affects the outcome. The callback gets an ad or an error, not
  // both.
  StartRoutine(LoadAfter(LoadSeconds(), [this, type, done = std::move(done)] {
    if (!DecideFill()) {
      done(nullptr, AdError{NO_FILL, "No fill."});
      return;
    }
    done(std::make_unique<LocalFullScreenAd>(type), std::nullopt);
  }));
}

std::unique_ptr<BannerView> LocalAdNetwork::CreateBanner(const std::string&) {
  return std::make_unique<LocalBannerView>();
}

bool LocalAdNetwork::DecideFill() {
  switch (_mode.kind) {
    case AdNetworkMode::Kind::None: return false;
    case AdNetworkMode::Kind::Random: return GetEngine().random.Value() < _mode.fillProbability;
    default: return true;
  }
}

double LocalAdNetwork::LoadSeconds() const {
  return _mode.kind == AdNetworkMode::Kind::Slow ? _settings.slowLoadSeconds : _settings.loadSeconds;
}

int64_t LocalAdNetwork::PaidMicros(AdType type) const {
  switch (type) {
    case AdType::Banner: return _settings.bannerPaidMicros;
    case AdType::Interstitial: return _settings.interstitialPaidMicros;
    case AdType::RewardedVideo: return _settings.rewardedPaidMicros;
    case AdType::AppOpen: return _settings.appOpenPaidMicros;
  }
  return 0;
}

// Banners and full-screen ads advance the same counter. With three cards the calls give 0, 1, 2,
// 0; the empty check must stay ahead of the modulo, which would otherwise divide by zero.
AdCard LocalAdNetwork::NextCard() {
  if (_settings.cards.empty()) return {"Ads/Card/Default/Title", "Ads/Card/Default/Text", ""};
  return _settings.cards[_nextCard++ % _settings.cards.size()];
}

// Returns the node behind the handle, or makes a new canvas and stores its handle in the caller's
// field when the old node no longer exists.
engine::Node* LocalAdNetwork::CanvasNode(engine::NodeHandle& handle, const char* name, int order) {
  engine::World& world = GetEngine().world;
  if (engine::Node* node = world.Get(handle)) return node;
  engine::Node* node = world.CreateNode(name, &GetNode());
  node->AddComponent<engine::Canvas>(order);
  handle = node->Handle();
  return node;
}

AdOverlay* LocalAdNetwork::Overlay() const {
  engine::Node* node = GetEngine().world.Get(_overlay);
  return node != nullptr ? node->GetComponent<AdOverlay>() : nullptr;
}

bool LocalAdNetwork::IsOverlayShowing() const {
  const AdOverlay* overlay = Overlay();
  return overlay != nullptr && overlay->IsShowing();
}

bool LocalAdNetwork::OpenOverlay(AdType type, AdOverlayHandlers handlers) {
  engine::Engine& engine = GetEngine();
  if (Overlay() == nullptr) {
    engine::Node* node = engine.resources.Instantiate(
        engine, AdOverlay::PREFAB, CanvasNode(_overlayCanvas, "AdOverlayCanvas", OVERLAY_CANVAS_ORDER));
    if (node != nullptr) _overlay = node->Handle();
  }
  AdOverlay* overlay = Overlay();
  // Checked before a card is taken or time is stopped, so a refused request changes neither.
  if (overlay == nullptr || overlay->IsShowing()) return false;
  AdOverlayRequest request;
  request.type = type;
  request.card = NextCard();
  switch (type) {
    case AdType::RewardedVideo:
      request.seconds = _settings.rewardedSeconds;
      request.skippableAfter = _settings.rewardedSkippableAfter;
      break;
    case AdType::AppOpen:
      request.seconds = _settings.appOpenSeconds;
      request.skippableAfter = _settings.appOpenSkippableAfter;
      break;
    default:
      request.seconds = _settings.interstitialSeconds;
      request.skippableAfter = _settings.interstitialSkippableAfter;
  }
  // Saves the scale only if none is saved. Should an overlay vanish without its closed handler
  // running, the next one would otherwise read 0 as the scale to restore, and the game would stay
  // frozen.
  if (!_pausedTimeScale) {
    _pausedTimeScale = engine.time.timeScale;
    engine.time.timeScale = 0;
  }
  // Game time resumes before the ad's own closed handler, so that handler, and any ad it opens,
  // sees the original scale. The resume does not depend on the ad still existing.
  handlers.closed = [self = engine::Ref<LocalAdNetwork>(this), closed = std::move(handlers.closed)] {
    if (LocalAdNetwork* network = self.Get()) network->ResumeGameTime();
    if (closed) closed();
  };
  overlay->ShowAd(request, std::move(handlers));
  return true;
}

// Clearing the saved value makes a repeated call harmless to a scale the game has set since.
void LocalAdNetwork::ResumeGameTime() {
  if (!_pausedTimeScale) return;
  GetEngine().time.timeScale = *_pausedTimeScale;
  _pausedTimeScale.reset();
}

AdBannerSurface* LocalAdNetwork::BannerSurface() {
  engine::Engine& engine = GetEngine();
  engine::Node* node = engine.world.Get(_banner);
  // The template is checked before CanvasNode is called, so no empty canvas is left behind without
  // one.
  if (node == nullptr && engine.resources.HasPrefab(AdBannerSurface::PREFAB)) {
    node = engine.resources.Instantiate(engine, AdBannerSurface::PREFAB,
                                        CanvasNode(_bannerCanvas, "AdBannerCanvas", BANNER_CANVAS_ORDER));
    if (node != nullptr) _banner = node->Handle();
  }
  return node != nullptr ? node->GetComponent<AdBannerSurface>() : nullptr;
}

}  // namespace game
