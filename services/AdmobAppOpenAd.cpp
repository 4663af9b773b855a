/*
 * Keeps one app-open ad ready and shows it on request. The constructor starts a load through
 * PrepareAd; a loaded ad gets its expiry time and event handlers, and its closed or failed-to-show
 * event calls PrepareAd again. A failed load goes the same way, after the wait for its attempt
 * number.
 */
#include "services/AdmobAppOpenAd.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/QuorilAds.h"

namespace game {

AdmobAppOpenAd::AdmobAppOpenAd(AdNetwork& network, std::string adUnit) : BaseAdmobAd(network, std::move(adUnit)) {
  engine::LogInfo("QuorilAds: Creating app open for ad unit {}", _adUnit);
  // Called here and not in the base constructor, where RequestAndLoadAd is still pure virtual.
  PrepareAd(0);
}

int64_t AdmobAppOpenAd::NowMillis() { return engine::Engine::Current().Clock().NowMillis(); }

void AdmobAppOpenAd::PrepareAd(double delay) {
  DestroyAd();
  // With an empty ad unit the old ad is still dropped but no load follows, so IsAppOpenAdAvailable
  // stays false.
  if (_adUnit.empty()) return;
  ScheduleLoad(delay);
}

bool AdmobAppOpenAd::IsAppOpenAdAvailable() const {
  return _appOpenAd != nullptr && _appOpenAd->CanShow() && NowMillis() < _appOpenExpireTime;
}

// Like every full-screen ad, it hides the banner while it shows and brings it back after.
void AdmobAppOpenAd::ShowAdIfAvailable() {
  if (!IsAppOpenAdAvailable() || _isShowingAd) return;
  QuorilAds::Instance()->HideBanner();
  _appOpenAd->Show({});
}

void AdmobAppOpenAd::RequestAndLoadAd() {
  _isAdLoading = true;
  _network.Load(AdType::AppOpen, _adUnit, Guard([this](std::unique_ptr<LoadedAd> ad, std::optional<AdError> error) {
                  if (ad == nullptr) {
                    if (error) {
                      engine::LogInfo("QuorilAds: App open ad failed to load with error: {}", error->message);
                      engine::LogInfo(
                          "QuorilAds: App Open ad HandleAppOpenAdFailedToLoad event received with message: {}",
                          error->message);
                    } else {
                      engine::LogInfo("QuorilAds: App open ad failed to load.");
                    }
                    // Cleared before PrepareAd, which with a zero wait starts the next load at
                    // once and sets the flag again.
                    _isAdLoading = false;
                    // CountFailure is not used, as it would already wait 1 s after the first
                    // failure; here failures 1 to 3 give 0 s and the fourth gives 4 s.
                    PrepareAd(AppOpenRetryDelay(++_retryAttempt));
                    return;
                  }
                  engine::LogInfo("QuorilAds: App Open ad loaded. Please background the app and return.");
                  _appOpenAd = std::move(ad);
                  _isAdLoading = false;
                  _retryAttempt = 0;
                  // 14,400 s times 1000: an ad loaded at 1,000,000 ms stops being available at
                  // 15,400,000 ms.
                  _appOpenExpireTime = NowMillis() + APPOPEN_TIMEOUT_SECONDS * 1000;
                  RegisterEvents();
                }));
}

void AdmobAppOpenAd::RegisterEvents() {
  FullScreenAdEvents events;
  events.opened = [this] {
    engine::LogInfo("QuorilAds: App open ad opened.");
    _isShowingAd = true;
    QuorilAds::Instance()->CountShown(AdType::AppOpen);
  };
  events.closed = [this] {
    engine::LogInfo("QuorilAds: App open ad closed.");
    _isShowingAd = false;
    PrepareAd(0);
    NextFrame([] { QuorilAds::Instance()->ShowBanner({}); });
  };
  events.failedToShow = [this](const AdError& error) {
    engine::LogInfo("QuorilAds: App open ad failed to show with error: {}", error.message);
    PrepareAd(0);
    NextFrame([] { QuorilAds::Instance()->ShowBanner({}); });
  };
  events.impression = [] { engine::LogInfo("QuorilAds: App open ad recorded an impression."); };
  events.clicked = [] { engine::LogInfo("QuorilAds: App open ad recorded a click."); };
  events.paid = [this](const AdPaidValue& value) {
    if (_appOpenAd == nullptr) return;
    _impressionData = value;
    engine::LogInfo("{}",
                    PaidLine("App open ad received a paid event.", value, "QuorilAds: {0} (currency: {1}, value: {2}"));
  };
  _appOpenAd->SetEvents(std::move(events));
}

// Unlike PrepareAd, it schedules no new load; the flag is reset here because otherwise only the
// closed handler does so.
void AdmobAppOpenAd::Destroy() {
  DestroyAd();
  _isShowingAd = false;
}

}  // namespace game
