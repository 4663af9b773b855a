#pragma once
// The ad registry: one ad object per ad type (absent until its ad unit is set), the interstitial
// pacing, and the show operations the game's ad facade forwards to. Counts what was shown this
// run for the state dump.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "services/AdNetwork.h"
#include "services/AdType.h"
#include "services/InterstitialAdDisplayConditions.h"
#include "services/QuorilSettings.h"

namespace game {

class AdmobAppOpenAd;
class BannerAd;
class InterstitialAd;
class RewardedVideoAd;

class QuorilAds : public engine::SceneSingleton<QuorilAds> {
 public:
  QuorilAds();
  ~QuorilAds() override;

  // Starts the ads on `network` (the local ad network when none): the pacing object with its
  // defaults, then the ad units banner, interstitial, rewarded video and app open.
  void Init(const AdmobAdUnits& units, bool isDebug, AdNetwork* network = nullptr);
  bool IsInitialized() const { return static_cast<bool>(_network); }
  bool IsDebug() const { return _isDebug; }
  // Logs the app's trips to the background and back once the ads have started.
  void OnApplicationPause(bool paused) override;

  bool IsRewardedVideoAvailable() const;
  bool IsInterstitialAvailable() const;
  bool IsCanShowInterstitial() const;
  bool IsAdmobAppOpenAdAvailable() const;

  void ShowRewardedVideo(std::string_view placement, std::function<void(bool)> onComplete, std::string_view location);
  void ShowInterstitial(std::string_view placement, std::function<void()> onComplete);
  void ShowAppOpenAd();
  void ShowBanner(std::function<void()> onBannerDisplayed);
  void HideBanner();
  void DestroyBanner();
  void OnGamePlayed();
  void SetInterstitialAdsDisplayConditions(int before, int between, int maxGames);
  void SetAdUnit(AdUnitType type, const std::string& adUnit);
  // Loads a fresh interstitial in place of the one held.
  void ResetInterstitialAd();

  InterstitialAd* Interstitial() const { return _interstitialAd.get(); }
  RewardedVideoAd* RewardedVideo() const { return _rewardedVideoAd.get(); }
  AdmobAppOpenAd* AppOpen() const { return _admobAppOpenAd.get(); }
  BannerAd* Banner() const { return _bannerAd.get(); }
  const InterstitialAdDisplayConditions* DisplayConditions() const { return _interstitialAdDisplayConditions.get(); }

  void CountShown(AdType type) { ++_shown[static_cast<size_t>(type)]; }
  void CountRewarded() { ++_rewarded; }
  int ShownCount(AdType type) const { return _shown[static_cast<size_t>(type)]; }
  int RewardedCount() const { return _rewarded; }
  // Per type whether an ad is loaded, the pacing state, and the counts of this run.
  nlohmann::ordered_json DumpState() const;

 private:
  void DestroyAll();

  engine::Ref<AdNetwork> _network;  // a component: the local ad network or a test's
  bool _isDebug = false;
  std::unique_ptr<BannerAd> _bannerAd;
  std::unique_ptr<InterstitialAd> _interstitialAd;
  std::unique_ptr<RewardedVideoAd> _rewardedVideoAd;
  std::unique_ptr<AdmobAppOpenAd> _admobAppOpenAd;
  std::unique_ptr<InterstitialAdDisplayConditions> _interstitialAdDisplayConditions;
  std::array<int, 4> _shown{};
  int _rewarded = 0;
};

}  // namespace game
