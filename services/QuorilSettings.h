#pragma once
// The settings record of the service layer ("QuorilSettings"): the debug flag, the levels after
// which the rating prompt is offered, the keys and identifiers of the services and the ad units.
// Keys are settings, never built into the code; the shipped record holds placeholder keys of the
// local channels (a design-event channel needs both of its keys to be on).
#include <string>
#include <vector>

#include "common/JsonRecord.h"

namespace game {

struct AdUnits {
  std::string BannerAdUnit;
  std::string InterstitialAdUnit;
  std::string RewardedVideoAdUnit;
};
GAME_JSON_RECORD_WITH_DEFAULT(AdUnits, BannerAdUnit, InterstitialAdUnit, RewardedVideoAdUnit)

struct RewardVideoAdUnit {
  std::string rewardVideoPlacement;
  std::string adUnitId;
};
GAME_JSON_RECORD_WITH_DEFAULT(RewardVideoAdUnit, rewardVideoPlacement, adUnitId)

struct AdmobAdUnits {
  std::string bannerAdUnitId;
  std::string interstitialAdUnitId;
  std::string rewardedVideoAdUnitId;
  std::string appOpenAdUnitId;
  std::vector<RewardVideoAdUnit> rewardedVideoAdUnits;  // read, not used to choose units
};
GAME_JSON_RECORD_WITH_DEFAULT(AdmobAdUnits, bannerAdUnitId, interstitialAdUnitId, rewardedVideoAdUnitId,
                              appOpenAdUnitId, rewardedVideoAdUnits)

struct QuorilSettings {
  static constexpr const char* PATH = "QuorilSettings";

  bool IsDebug = false;
  std::vector<int> GameCountsToRateUS{6, 16, 31};
  std::string GameAnalyticsAndroidGameKey;
  std::string GameAnalyticsAndroidSecretKey;
  std::string GameAnalyticsIosGameKey;
  std::string GameAnalyticsIosSecretKey;
  std::string IronSourceIOSAppKey;
  std::string IronSourceAndroidAppKey;
  std::string TenjinApiKey;
  std::string AppsFlyerKey;
  std::string ContactEmail;
  std::string IOSAppID;
  std::string AppleID;
  std::string AndroidID;
  AdUnits AndroidAdUnits;
  AdUnits IOSAdUnits;
  AdmobAdUnits androidAdmobsAdUnits;
  AdmobAdUnits iosAdmobsAdUnits;
  std::string SingularAPIKey;
  std::string SingularAPISecret;
};
GAME_JSON_RECORD_WITH_DEFAULT(QuorilSettings, IsDebug, GameCountsToRateUS, GameAnalyticsAndroidGameKey,
                              GameAnalyticsAndroidSecretKey, GameAnalyticsIosGameKey, GameAnalyticsIosSecretKey,
                              IronSourceIOSAppKey, IronSourceAndroidAppKey, TenjinApiKey, AppsFlyerKey, ContactEmail,
                              IOSAppID, AppleID, AndroidID, AndroidAdUnits, IOSAdUnits, androidAdmobsAdUnits,
                              iosAdmobsAdUnits, SingularAPIKey, SingularAPISecret)

}  // namespace game
