/*
 * Holds at most one ad object of each kind and turns the game's show requests into calls on them.
 * Init must run first, as it supplies the network that SetAdUnit needs to build ads; an empty slot
 * means that the kind is switched off. Interstitials also pass a pacing check, fed by finished
 * games and completed shows. Refused rewarded and interstitial requests still run their
 * completion, so the game's flow carries on.
 */
#include "services/QuorilAds.h"

#include "engine/Log.h"
#include "services/AdmobAppOpenAd.h"
#include "services/AdsManager.h"
#include "services/BannerAd.h"
#include "services/InterstitialAd.h"
#include "services/LocalAdNetwork.h"
#include "services/RewardedVideoAd.h"

namespace game {

// Constructor and destructor are defined here, where the ad classes are complete types, which
// unique_ptr needs in order to delete them.
QuorilAds::QuorilAds() = default;
QuorilAds::~QuorilAds() = default;

void QuorilAds::Init(const AdmobAdUnits& units, bool isDebug, AdNetwork* network) {
  engine::LogInfo("Initializing Ads ...");
  // Ads are built with a reference to the network, so those of an earlier Init go before _network
  // is replaced.
  DestroyAll();
  _isDebug = isDebug;
  // A new Init brings back the default pacing, so custom conditions have to be set after it.
  _interstitialAdDisplayConditions = std::make_unique<InterstitialAdDisplayConditions>();
  engine::LogInfo("Interstitial ads display conditions set to : {}", _interstitialAdDisplayConditions->ToString());
  engine::LogInfo("Initializing Ironsrc and ad networks ...");
  AdsManager::Instance();  // its return-to-foreground handler listens from the start
  // A network given by the caller takes precedence over the local one. The SetAdUnit calls below
  // depend on this assignment and would be ignored without it.
  _network = network != nullptr ? network : LocalAdNetwork::Instance();
  engine::LogInfo("Adapter: LocalAdNetwork is initialized.");
  SetAdUnit(AdUnitType::Banner, units.bannerAdUnitId);
  SetAdUnit(AdUnitType::Interstitial, units.interstitialAdUnitId);
  SetAdUnit(AdUnitType::RewardedVideo, units.rewardedVideoAdUnitId);
  SetAdUnit(AdUnitType::AppOpen, units.appOpenAdUnitId);
}

void QuorilAds::OnApplicationPause(bool paused) {
  if (IsInitialized()) engine::LogInfo("App State is {}", paused ? "Background" : "Foreground");
}

// Leaves the network and the pacing in place, so SetAdUnit can fill the slots again afterwards.
void QuorilAds::DestroyAll() {
  if (_bannerAd) _bannerAd->Destroy();
  if (_interstitialAd) _interstitialAd->Destroy();
  if (_rewardedVideoAd) _rewardedVideoAd->Destroy();
  if (_admobAppOpenAd) _admobAppOpenAd->Destroy();
  _bannerAd.reset();
  _interstitialAd.reset();
  _rewardedVideoAd.reset();
  _admobAppOpenAd.reset();
}

// Can be called again at run time to change a unit. The new ad starts from nothing, so whatever
// the old one had loaded is lost.
void QuorilAds::SetAdUnit(AdUnitType type, const std::string& adUnit) {
  engine::LogInfo("SetAdUnit : {}; adUnit : {}", ToString(type), adUnit);
  if (!_network) {
    engine::LogWarn("QuorilAds: the ads have not been started; ad unit {} is ignored", adUnit);
    return;
  }
  // Each kind: destroy the object held, then make one for a non-empty unit.
  auto replace = [&](auto& slot, const char* line) {
    // The old ad is gone before the new one is made, so two of a kind do not exist side by side.
    // With an empty unit the slot stays empty. The class to build is deduced from the slot's own
    // pointer type.
    if (slot) slot->Destroy();
    slot.reset();
    engine::LogInfo("{}", line);
    if (!adUnit.empty())
      slot = std::make_unique<typename std::decay_t<decltype(slot)>::element_type>(*_network, adUnit);
  };
  switch (type) {
    case AdUnitType::Banner: replace(_bannerAd, "UpdateBannerAdUnit"); break;
    case AdUnitType::Interstitial: replace(_interstitialAd, "UpdateInterstitialAdUnit"); break;
    case AdUnitType::AppOpen: replace(_admobAppOpenAd, "UpdateAppOpenAdUnit"); break;
    // RewardedVideo has no case of its own and is handled here, as would be a type added without
    // one.
    default: replace(_rewardedVideoAd, "UpdateRewardedVideoAdUnit"); break;
  }
}

bool QuorilAds::IsRewardedVideoAvailable() const { return _rewardedVideoAd && _rewardedVideoAd->IsLoaded(); }
bool QuorilAds::IsInterstitialAvailable() const { return _interstitialAd && _interstitialAd->IsLoaded(); }
// The availability test comes first and also guards the pointer: an interstitial exists only after
// Init, which creates the conditions before the ad units.
bool QuorilAds::IsCanShowInterstitial() const {
  return IsInterstitialAvailable() && _interstitialAdDisplayConditions->AreConditionsMet();
}
bool QuorilAds::IsAdmobAppOpenAdAvailable() const { return _admobAppOpenAd && _admobAppOpenAd->IsAppOpenAdAvailable(); }

// The unnamed last argument is ignored. A refusal reports false before this call returns, so
// callers must be ready for their completion to run immediately.
void QuorilAds::ShowRewardedVideo(std::string_view placement, std::function<void(bool)> onComplete, std::string_view) {
  if (!_rewardedVideoAd || !_rewardedVideoAd->IsLoaded()) {
    engine::LogInfo(
        "{}", !_rewardedVideoAd ? "No registered rewarded video ad unit." : "Rewarded video ad is not loaded yet.");
    if (onComplete) onComplete(false);
    return;
  }
  engine::LogInfo("Displaying a rewarded video ad ...");
  if (onComplete) _rewardedVideoAd->SetOnComplete(std::move(onComplete));
  _rewardedVideoAd->Show(std::string(placement));
}

void QuorilAds::ShowInterstitial(std::string_view placement, std::function<void()> onComplete) {
  const char* refusal = nullptr;
  if (!_interstitialAd)
    refusal = "No registered interstitial ad unit.";
  else if (!_interstitialAd->IsLoaded())
    refusal = "Interstitial ad is not loaded yet.";
  else if (!_interstitialAdDisplayConditions->AreConditionsMet())
    refusal = "Interstitial ad display conditions not met.";
  // Having no ad, having none loaded and being too early all end alike: the completion runs at
  // once and the pacing is left unchanged.
  if (refusal != nullptr) {
    engine::LogInfo("{}", refusal);
    if (onComplete) {
      engine::LogInfo("No Displaying an interstitial ad ... onComplete");
      onComplete();
    }
    return;
  }
  engine::LogInfo("Displaying an interstitial ad ...");
  // Added ahead of the caller's completion, and completions run in the order added, so the caller
  // already sees the pacing restarted. The conditions are looked up when it runs, so an object
  // swapped in while the ad is open is the one that gets updated.
  _interstitialAd->AddOnComplete([this] { _interstitialAdDisplayConditions->InterstitialDisplayed(); });
  if (onComplete) _interstitialAd->AddOnComplete(std::move(onComplete));
  _interstitialAd->Show(std::string(placement));
}

// Takes no completion, so a refusal shows up only in the log.
void QuorilAds::ShowAppOpenAd() {
  if (!_admobAppOpenAd) {
    engine::LogInfo("No registered app open ad unit.");
  } else if (!_admobAppOpenAd->IsAppOpenAdAvailable()) {
    engine::LogInfo("App open ad is not loaded yet.");
  } else {
    engine::LogInfo("Displaying a app open ad ...");
    _admobAppOpenAd->ShowAdIfAvailable();
  }
}

// Without a banner unit the callback is dropped, not run, unlike the completion of an
// interstitial.
void QuorilAds::ShowBanner(std::function<void()> onBannerDisplayed) {
  if (!_bannerAd) return;
  engine::LogInfo("Showing banner ...");
  if (onBannerDisplayed) _bannerAd->AddOnAdShown(std::move(onBannerDisplayed));
  _bannerAd->Show();
}

void QuorilAds::HideBanner() {
  engine::LogInfo("Hiding banner ...");
  if (_bannerAd) _bannerAd->Hide();
}

// Empties the slot, unlike HideBanner; ShowBanner then does nothing until SetAdUnit builds another
// banner.
void QuorilAds::DestroyBanner() {
  engine::LogInfo("Destroy banner ...");
  if (_bannerAd) _bannerAd->Destroy();
  _bannerAd.reset();
}

// Games finished before the first Init are not counted, as there are no conditions yet.
void QuorilAds::OnGamePlayed() {
  if (_interstitialAdDisplayConditions) _interstitialAdDisplayConditions->GamePlayed();
}

void QuorilAds::SetInterstitialAdsDisplayConditions(int before, int between, int maxGames) {
  engine::LogInfo(
      "Setting interstitial ad display conditions to : {}s before the first interstitial, {}s OR {} max games "
      "between two interstitial ads.",
      before, between, maxGames);
  // Replaces the whole object, not just its limits, so the count of games and the time of the last
  // interstitial start over.
  _interstitialAdDisplayConditions = std::make_unique<InterstitialAdDisplayConditions>(before, between, maxGames);
}

void QuorilAds::ResetInterstitialAd() {
  if (_interstitialAd) _interstitialAd->PrepareInterstitialAd(0);
}

nlohmann::ordered_json QuorilAds::DumpState() const {
  nlohmann::ordered_json loaded = nlohmann::ordered_json::object();
  loaded["Banner"] = _bannerAd != nullptr && _bannerAd->IsBannerReady();
  loaded["Interstitial"] = IsInterstitialAvailable();
  loaded["RewardedVideo"] = IsRewardedVideoAvailable();
  loaded["AppOpen"] = IsAdmobAppOpenAdAvailable();
  // Stays JSON null when no conditions exist, which sets "not started" apart from pacing with zero
  // counts.
  nlohmann::ordered_json pacing;
  if (const auto* c = _interstitialAdDisplayConditions.get())
    pacing = {{"firstShown", c->FirstInterstitialDisplayed()},
              {"gamesSinceLast", c->GamesPlayedSinceLastInterstitial()},
              {"secondsSinceLast", c->SecondsSinceLastInterstitial()}};
  nlohmann::ordered_json shown = nlohmann::ordered_json::object();
  // Banners have no count here; their visibility is reported as bannerShown.
  for (AdType type : {AdType::Interstitial, AdType::RewardedVideo, AdType::AppOpen})
    shown[std::string(ToString(type))] = ShownCount(type);
  // The library turns a braced list whose entries are all string-and-value pairs into an object;
  // one entry of another shape would make the whole an array. bannerShown requires the banner to
  // be both shown and ready, so one still waiting for its load reads false.
  return {{"started", IsInitialized()},
          {"loaded", loaded},
          {"bannerShown", _bannerAd != nullptr && _bannerAd->IsShown() && _bannerAd->IsBannerReady()},
          {"pacing", pacing},
          {"shown", shown},
          {"rewarded", _rewarded}};
}

}  // namespace game
