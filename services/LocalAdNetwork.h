#pragma once
// The ad network of this desktop build, in place of the mobile one: loads fill after a short
// wait (or not, by mode), a full-screen ad is an overlay showing one of the game's own feature
// cards with a countdown, a banner is a bar at the bottom edge, and every impression reports a
// paid event. Game time stands still while a full-screen ad is up, as a phone's app is paused
// under one. The mode comes from the settings record unless set (--ads, a replay's "ads").
#include <memory>
#include <optional>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "services/AdNetwork.h"
#include "services/AdNetworkMode.h"
#include "services/LocalAdNetworkSettings.h"

namespace game {

class AdOverlay;
class AdBannerSurface;

class LocalAdNetwork : public engine::SceneSingleton<LocalAdNetwork>, public AdNetwork {
 public:
  static constexpr int OVERLAY_CANVAS_ORDER = 90;  // above every dialog and toast
  static constexpr int BANNER_CANVAS_ORDER = 5;    // above the screen, under its dialogs
  static constexpr int NO_FILL = 3;                // error codes of the failures
  static constexpr int SHOW_FAILED = 1;
  static constexpr int NO_SCREEN = 2;

  void Awake() override;

  void SetMode(AdNetworkMode mode) { _mode = mode; }
  const AdNetworkMode& Mode() const { return _mode; }
  const LocalAdNetworkSettings& Settings() const { return _settings; }

  void Load(AdType type, const std::string& adUnit, LoadCallback done) override;
  std::unique_ptr<BannerView> CreateBanner(const std::string& adUnit) override;

  // Whether the next load of this mode fills (draws from the random source for random:P).
  bool DecideFill();
  double LoadSeconds() const;
  int64_t PaidMicros(AdType type) const;
  // The next house card, in turn.
  AdCard NextCard();

  // Opens the full-screen overlay; false when it cannot be shown.
  bool OpenOverlay(AdType type, AdOverlayHandlers handlers);
  bool IsOverlayShowing() const;
  AdOverlay* Overlay() const;
  // The banner bar, made on first use; nullptr without its template.
  AdBannerSurface* BannerSurface();

 private:
  engine::Routine LoadAfter(double seconds, std::function<void()> finish);
  engine::Node* CanvasNode(engine::NodeHandle& handle, const char* name, int order);
  void ResumeGameTime();

  LocalAdNetworkSettings _settings;
  AdNetworkMode _mode;
  size_t _nextCard = 0;
  engine::NodeHandle _overlayCanvas, _bannerCanvas, _overlay, _banner;
  std::optional<float> _pausedTimeScale;  // the time scale to restore when the overlay closes
};

}  // namespace game
