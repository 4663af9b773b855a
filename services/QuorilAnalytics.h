#pragma once
// The game's reports to analytics. Ad events keep the saved ad counters and are written to the
// log; the analytics sink records them once it exists.
#include <string>
#include <string_view>

#include "services/AdType.h"

namespace game {

class QuorilAnalytics {
 public:
  enum class AdAction { Show, RewardReceived };

  static constexpr const char* TOTAL_INTERSTITIAL_AD_REWARDED_COUNT = "total_interstitial_ad_rewarded_count";
  static constexpr const char* TOTAL_REWARD_VIDEO_AD_REWARDED_COUNT = "total_reward_video_ad_rewarded_count";

  // An interstitial opened (true) or failed to show (false); a rewarded video was sent to the screen.
  static void OnFsShown(std::string_view placement, bool isSuccess);
  static void OnRvShown(std::string_view placement);
  static void InterstitialAdViewSuccess(std::string_view location);
  static void RewardVideoAdViewSuccess(std::string_view location);
  static void TrackRewardVideoShow(std::string_view scenes, std::string_view local);
  static void TrackRewardVideoClick(std::string_view scenes, std::string_view local);
  static void TrackGAAdEvent(AdAction adAction, AdType adUnitType, std::string_view adPlacement,
                             std::string_view adSdkName = "Admob");

 private:
  static void OnAdShown(bool isRewarded, std::string_view placement, bool isSuccess);
  static void TrackRewardVideoEvent(std::string_view eventName, std::string_view scenes, std::string_view local);
  static void AddCount(const char* key);
};

}  // namespace game
