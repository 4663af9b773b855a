/*
 * Loads an interstitial, shows it for a named placement and gets the next one ready. A load starts
 * in the constructor and again after a failed load or in Complete. Show hides the banner, and the
 * closed or failed-to-show event finishes the round on the next frame by running Complete and
 * bringing the banner back. _placement carries the name from Show to the analytics calls in the
 * handlers.
 */
#include "services/InterstitialAd.h"

#include "engine/Log.h"
#include "services/AdsManager.h"
#include "services/QuorilAds.h"
#include "services/QuorilAnalytics.h"

namespace game {

InterstitialAd::InterstitialAd(AdNetwork& network, std::string adUnit) : BaseAdmobAd(network, std::move(adUnit)) {
  engine::LogInfo("QuorilAds: Creating an interstitial for ad unit {}", _adUnit);
  PrepareInterstitialAd(0);
}

void InterstitialAd::PrepareInterstitialAd(double delay) {
  DestroyAd();
  ScheduleLoad(delay);
}

void InterstitialAd::RequestAndLoadAd() {
  _isAdLoading = true;
  _network.Load(
      AdType::Interstitial, _adUnit, Guard([this](std::unique_ptr<LoadedAd> ad, std::optional<AdError> error) {
        if (ad == nullptr) {
          if (error) {
            engine::LogInfo("QuorilAds: Interstitial ad failed to load with error: {}", error->message);
            engine::LogInfo("QuorilAds: Interstitial ad HandleFailedToReceiveAd event received with message: {}",
                            error->message);
          } else {
            engine::LogInfo("QuorilAds: Interstitial ad failed to load.");
          }
          // The argument is evaluated first, so the failure is counted and _isAdLoading cleared
          // before the next load is scheduled; the first failure waits 1 s, the sixth 5 s.
          PrepareInterstitialAd(CountFailure());
          return;
        }
        engine::LogInfo("QuorilAds: Interstitial ad loaded.");
        _interstitialAd = std::move(ad);
        _isAdLoading = false;
        _retryAttempt = 0;
        engine::LogInfo("QuorilAds: Interstitial ad loaded");
        RegisterEvents();
      }));
}

void InterstitialAd::RegisterEvents() {
  FullScreenAdEvents events;
  events.opened = [this] {
    PrintStatus("QuorilAds: Interstitial ad opening.");
    NextFrame([this] {
      QuorilAds::Instance()->CountShown(AdType::Interstitial);
      QuorilAnalytics::OnFsShown(_placement, true);
      QuorilAnalytics::InterstitialAdViewSuccess(_placement);
    });
  };
  events.closed = [this] {
    PrintStatus("QuorilAds: Interstitial ad closed.");
    NextFrame([this] {
      QuorilAds* ads = QuorilAds::Instance();
      Complete();  // may replace this object; nothing of it is used after
      ads->ShowBanner({});
    });
  };
  events.failedToShow = [this](const AdError& error) {
    PrintStatus("QuorilAds: Interstitial ad failed to show with error: " + error.message);
    NextFrame([this] {
      // Reported before Complete, which may replace this object and with it _placement.
      QuorilAnalytics::OnFsShown(_placement, false);
      QuorilAds* ads = QuorilAds::Instance();
      Complete();
      ads->ShowBanner({});
    });
  };
  events.impression = [] { PrintStatus("QuorilAds: Interstitial ad recorded an impression."); };
  events.clicked = [] { PrintStatus("QuorilAds: Interstitial ad recorded a click."); };
  events.paid = [this](const AdPaidValue& value) {
    PrintStatus(
        PaidLine("Interstitial ad received a paid event.", value, "QuorilAds: {0} (currency: {1}, value: {2})"));
    _impressionData = value;
  };
  _interstitialAd->SetEvents(std::move(events));
}

void InterstitialAd::Show(const std::string& placement) {
  engine::LogInfo("QuorilAds: Displaying interstitial for ad unit {}", _adUnit);
  _placement = placement;
  // Without a loaded ad the banner is left alone and the OnComplete callbacks stay pending.
  if (!IsLoaded()) return;
  QuorilAds::Instance()->HideBanner();
  _interstitialAd->Show({});
  AdsManager::Instance()->SetInterstitialJustOpen();
}

// The next load is scheduled first, since a callback may destroy this object. Moving the list to a
// local keeps the loop valid in that case, runs each callback once and leaves callbacks added
// meanwhile for the next ad.
void InterstitialAd::Complete() {
  PrepareInterstitialAd(0);
  std::vector<std::function<void()>> callbacks = std::move(OnComplete);
  // A moved-from vector has unspecified contents, so it is emptied explicitly.
  OnComplete.clear();
  for (auto& callback : callbacks)
    if (callback) callback();
}

// Pending callbacks are discarded without being run, and no new load is scheduled.
void InterstitialAd::Destroy() {
  engine::LogInfo("QuorilAds: Destroying interstitial for ad unit {}", _adUnit);
  DestroyAd();
  OnComplete.clear();
}

}  // namespace game
