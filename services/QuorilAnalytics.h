#pragma once
// The game's reports to analytics: level progression, design events with milestones, ad events,
// app events and rewarded-video events, each recorded through the analytics service (one JSON
// line each, "params.channel" naming its kind), and the launch bookkeeping at start-up.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "services/AdType.h"

namespace game {

class QuorilAnalytics {
 public:
  enum class AdAction { Show, RewardReceived };
  enum class ProgressionStatus { Start, Complete, Fail };

  static constexpr const char* TOTAL_INTERSTITIAL_AD_REWARDED_COUNT = "total_interstitial_ad_rewarded_count";
  static constexpr const char* TOTAL_REWARD_VIDEO_AD_REWARDED_COUNT = "total_reward_video_ad_rewarded_count";
  static constexpr int GameCountsToTrackOn[] = {2, 5, 10, 100, 1000};
  static constexpr int LevelCompleteToTrackOn[] = {5, 15, 30, 50, 75, 100};
  static constexpr int LevelCompleteToTrackOn_FB[] = {20, 30, 40, 50};

  // "level_007"; a challenge level "hard_level_007" or "super_hard_level_007" (none for others).
  static std::string LevelTag(int level);
  static std::string ChallengeLevelTag(int levelType, int level);

  static void OnGameStarted(int level);
  static void OnGameFinished(int level, bool levelComplete);
  static void OnChallengeGameStarted(int levelType, int level);
  static void OnChallengeGameFinished(int levelType, int level, bool levelComplete);

  // An interstitial opened (true) or failed to show (false); a rewarded video was sent to the screen.
  static void OnFsShown(std::string_view placement, bool isSuccess);
  static void OnRvShown(std::string_view placement);
  static void InterstitialAdViewSuccess(std::string_view location);
  static void RewardVideoAdViewSuccess(std::string_view location);
  static void TrackRewardVideoShow(std::string_view scenes, std::string_view local);
  static void TrackRewardVideoClick(std::string_view scenes, std::string_view local);
  static void TrackGAAdEvent(AdAction adAction, AdType adUnitType, std::string_view adPlacement,
                             std::string_view adSdkName = "Admob");

  static void GANewDesignEvent(const std::string& eventName);
  static void GANewDesignEvent(const std::string& eventName, float eventValue);
  static void GANewProgressionEvent(ProgressionStatus status, const std::string& p2);
  static void TrackFacebookCustomEvent(const std::string& eventName, const nlohmann::ordered_json& properties = {});
  static void TrackFireEvent(const std::string& eventName, const nlohmann::ordered_json& parameters = {});

  // The launch bookkeeping, once per app start when the event channel has started.
  static void LaunchGame();
  // The event channel is available: the queued events go out.
  static void CheckAndReportFirebaseEventData();

 private:
  static void OnAdShown(bool isRewarded, std::string_view placement, bool isSuccess);
  static void TrackRewardVideoEvent(const std::string& eventName, std::string_view scenes, std::string_view local);
  static void AddCount(const char* key);
};

}  // namespace game
