/*
 * Runs the banner from creation through loading, retries and removal. The constructor calls Show,
 * which creates the view, hooks up its events and starts the first load; later calls only make the
 * existing view visible. A failed load schedules the next one through the base class, and a
 * successful one resets the failure count and runs the waiting callbacks a frame later.
 */
#include "services/BannerAd.h"

#include "engine/Log.h"
#include "services/QuorilAds.h"

namespace game {

BannerAd::BannerAd(AdNetwork& network, std::string adUnit) : BaseAdmobAd(network, std::move(adUnit)) {
  engine::LogInfo("QuorilAds: Creating banner for ad unit {}", _adUnit);
  engine::LogInfo("QuorilAds: Showing banner for ad unit {}", _adUnit);
  Show();
}

void BannerAd::Show() {
  _isShown = true;
  if (_bannerView != nullptr) {
    _bannerView->Show();
    return;
  }
  _bannerView = _network.CreateBanner(_adUnit);
  // Events are set before the load starts, so its result can't arrive without a handler.
  RegisterEvents();
  _bannerView->Show();
  PrepareBannerAd(0);
}

void BannerAd::Hide() {
  engine::LogInfo("QuorilAds: Hiding banner for ad unit {}", _adUnit);
  _isShown = false;
  if (_bannerView != nullptr) _bannerView->Hide();
}

void BannerAd::RequestAndLoadAd() {
  // A delayed retry can fire after Destroy has dropped the view while this object still exists.
  if (_bannerView == nullptr) return;
  _isAdLoading = true;
  _bannerView->Load();
}

void BannerAd::RegisterEvents() {
  BannerEvents events;
  events.loaded = Guard([this] {
    _isAdLoading = false;
    _isBannerReady = true;
    engine::LogInfo("QuorilAds: Banner ad loaded.");
    _retryAttempt = 0;
    NextFrame([this] {
      // The list is moved out first, so a callback added while these run waits for the next load
      // instead of changing the list under the loop.
      std::vector<std::function<void()>> callbacks = std::move(OnAdShown);
      OnAdShown.clear();
      for (auto& callback : callbacks)
        if (callback) callback();
    });
  });
  events.failedToLoad = Guard([this](const std::optional<AdError>& error) {
    engine::LogInfo("QuorilAds: Banner ad failed to load with error: {}", error ? error->message : "null");
    _isBannerReady = false;
    PrepareBannerAd(CountFailure());
  });
  events.opened = [] { engine::LogInfo("QuorilAds: Banner ad opening."); };
  events.closed = [] { engine::LogInfo("QuorilAds: Banner ad closed."); };
  events.paid = [](const AdPaidValue& value) {
    engine::LogInfo("{}",
                    PaidLine("Banner ad received a paid event.", value, "QuorilAds:  {0} (currency: {1}, value: {2})"));
  };
  _bannerView->SetEvents(std::move(events));
}

void BannerAd::Destroy() {
  Hide();
  engine::LogInfo("QuorilAds: Destroying banner for ad unit {}", _adUnit);
  DestroyAd();
  OnAdShown.clear();
  OnAdFailed.clear();
}

}  // namespace game
