#include "services/QuorilAnalytics.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace game {

void QuorilAnalytics::AddCount(const char* key) {
  engine::PreferenceStore& prefs = engine::Engine::Current().prefs;
  prefs.SetInt(key, prefs.GetInt(key, 0) + 1);
}

void QuorilAnalytics::OnAdShown(bool isRewarded, std::string_view placement, bool isSuccess) {
  const std::string_view kind = isRewarded ? "RewardedVideo" : "Interstitial";
  engine::LogInfo("TrackGACustomEvent : EventName : Ads:{}:{}", kind, isSuccess ? "Success" : "Fail");
  TrackGAAdEvent(AdAction::Show, isRewarded ? AdType::RewardedVideo : AdType::Interstitial, placement);
  engine::LogInfo("TrackCustomEvent : EventName : {} {} : Eventkey : Placement : EventValue : {}", kind,
                  isSuccess ? "Success" : "Failure", placement);
}

void QuorilAnalytics::OnFsShown(std::string_view placement, bool isSuccess) { OnAdShown(false, placement, isSuccess); }

void QuorilAnalytics::OnRvShown(std::string_view placement) { OnAdShown(true, placement, true); }

void QuorilAnalytics::InterstitialAdViewSuccess(std::string_view) { AddCount(TOTAL_INTERSTITIAL_AD_REWARDED_COUNT); }

void QuorilAnalytics::RewardVideoAdViewSuccess(std::string_view location) {
  AddCount(TOTAL_REWARD_VIDEO_AD_REWARDED_COUNT);
  TrackRewardVideoEvent("Ad_Reward_Any_Finish", "Game", location);
}

void QuorilAnalytics::TrackRewardVideoShow(std::string_view scenes, std::string_view local) {
  TrackRewardVideoEvent("Ad_Reward_Any_Show", scenes, local);
}

void QuorilAnalytics::TrackRewardVideoClick(std::string_view scenes, std::string_view local) {
  TrackRewardVideoEvent("Ad_Reward_Any_Click", scenes, local);
}

void QuorilAnalytics::TrackRewardVideoEvent(std::string_view eventName, std::string_view scenes,
                                            std::string_view local) {
  engine::LogInfo("Firebase: eventName : {}; eventParams : scenes:{};local:{};", eventName, scenes, local);
}

void QuorilAnalytics::TrackGAAdEvent(AdAction adAction, AdType adUnitType, std::string_view adPlacement,
                                     std::string_view adSdkName) {
  const std::string_view type = adUnitType == AdType::RewardedVideo  ? "RewardedVideo"
                                : adUnitType == AdType::Interstitial ? "Interstitial"
                                                                     : "Banner";
  engine::LogInfo("Analytics: ad event {} {} {} {}", adAction == AdAction::Show ? "Show" : "RewardReceived", type,
                  adSdkName, adPlacement);
}

}  // namespace game
