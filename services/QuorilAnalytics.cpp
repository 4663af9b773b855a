/*
 * Turns game, ad and launch events into named records with JSON parameters. The methods that the
 * game calls build names and values, then go through the tracking methods to Record, which adds
 * the channel and passes the event to AnalyticsService. Record drops events of a channel that is
 * off, but hands on those of the "event" channel whether or not the service has started. Counters
 * are read from and written to saved preferences, so the class holds no state itself.
 */
#include "services/QuorilAnalytics.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "common/Date.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/AnalyticsService.h"
#include "services/QuorilBehaviour.h"
#include "services/QuorilDataHelper.h"
#include "services/QuorilDataManager.h"

namespace game {
namespace {

using nlohmann::ordered_json;

template <size_t N>
bool Contains(const int (&table)[N], int value) {
  return std::find(std::begin(table), std::end(table), value) != std::end(table);
}

// Whether a channel of the service layer is on; without a started layer (tools, tests of the
// events alone) every channel records.
bool ChannelOn(const char* channel) {
  const QuorilBehaviour* behaviour = QuorilBehaviour::TryInstance();
  // Settings are empty until Awake has read them and stay empty when reading fails; every channel
  // then counts as on.
  if (behaviour == nullptr || !behaviour->Settings()) return true;
  if (std::string_view(channel) == "app_event") return behaviour->IsFacebookInitialized();
  if (std::string_view(channel) == "design" || std::string_view(channel) == "progression" ||
      std::string_view(channel) == "ad")
    return behaviour->IsGameAnalyticsOn();
  // The "event" channel ends here and is not held back, because its events wait in a queue rather
  // than being dropped.
  return true;
}

// Puts the channel name first and the parameters after it in their own order, as ordered_json
// keeps insertion order. The key "channel" is reserved: a parameter of that name would overwrite
// it.
void Record(const std::string& name, const char* channel, ordered_json params = ordered_json::object()) {
  if (!ChannelOn(channel)) return;
  ordered_json all = {{"channel", channel}};
  for (auto& [key, value] : params.items()) all[key] = value;
  AnalyticsService::Instance().Record(name, std::move(all));
}

const char* StatusName(QuorilAnalytics::ProgressionStatus status) {
  switch (status) {
    case QuorilAnalytics::ProgressionStatus::Start: return "Start";
    case QuorilAnalytics::ProgressionStatus::Complete: return "Complete";
    default: return "Fail";
  }
}

// This class reads the count but never raises it, so events carry whatever is saved at that
// moment, or 0 when nothing is.
int GameCount() { return engine::Engine::Current().prefs.GetInt(QuorilConstants::GAME_COUNT, 0); }

}  // namespace

// Zeros pad to at least three digits, so level 1234 gives "level_1234".
std::string QuorilAnalytics::LevelTag(int level) { return fmt::format("level_{:03}", level); }

// Level type 1 is hard and 2 is super hard; another type gives an empty string, which both
// challenge methods take as the sign to report nothing.
std::string QuorilAnalytics::ChallengeLevelTag(int levelType, int level) {
  if (levelType != 1 && levelType != 2) return {};
  return fmt::format("{}_level_{:03}", levelType == 1 ? "hard" : "super_hard", level);
}

void QuorilAnalytics::AddCount(const char* key) {
  engine::PreferenceStore& prefs = engine::Engine::Current().prefs;
  prefs.SetInt(key, prefs.GetInt(key, 0) + 1);
}

void QuorilAnalytics::GANewDesignEvent(const std::string& eventName) {
  engine::LogInfo("TrackGACustomEvent : EventName : {}", eventName);
  Record(eventName, "design");
}

void QuorilAnalytics::GANewDesignEvent(const std::string& eventName, float eventValue) {
  engine::LogInfo("TrackGACustomEvent : EventName : {} : eventValue : {}", eventName, eventValue);
  Record(eventName, "design", {{"value", eventValue}});
}

void QuorilAnalytics::GANewProgressionEvent(ProgressionStatus status, const std::string& p2) {
  Record("progression", "progression", {{"status", StatusName(status)}, {"p1", "Game"}, {"p2", p2}});
}

void QuorilAnalytics::TrackFacebookCustomEvent(const std::string& eventName, const ordered_json& properties) {
  // One log line per property, so an event without any logs nothing here. Strings are logged bare,
  // since dump() would put quotes around them.
  if (properties.is_object())
    for (const auto& [key, value] : properties.items())
      engine::LogInfo("TrackCustomEvent : EventName : {} : Eventkey : {} : EventValue : {}", eventName, key,
                      value.is_string() ? value.get<std::string>() : value.dump());
  // The default argument {} is a null JSON value, not an object; it and any other non-object are
  // replaced by an empty object.
  Record(eventName, "app_event", properties.is_object() ? properties : ordered_json::object());
}

void QuorilAnalytics::TrackFireEvent(const std::string& eventName, const ordered_json& parameters) {
  if (AnalyticsService::Instance().IsStarted())
    engine::LogInfo("Firebase: eventName : {}", eventName);
  else
    engine::LogInfo("Firebase：Error:还没初始化完成，添加到队列，EventName:{}", eventName);
  Record(eventName, "event", parameters.is_object() ? parameters : ordered_json::object());
}

void QuorilAnalytics::OnGameStarted(int level) { GANewProgressionEvent(ProgressionStatus::Start, LevelTag(level)); }

// A won game raises the winning streak by one, say from 4 to 5, and a lost one sets it to 0. Then
// come the progression result, the saved game count and any milestone events.
void QuorilAnalytics::OnGameFinished(int level, bool levelComplete) {
  QuorilDataManager::SetWinningStreakGameCount(levelComplete ? QuorilDataManager::GetWinningStreakGameCount() + 1 : 0);
  GANewProgressionEvent(levelComplete ? ProgressionStatus::Complete : ProgressionStatus::Fail, LevelTag(level));
  const int games = GameCount();
  GANewDesignEvent("GameCount", static_cast<float>(games));
  // Only an exact match counts: at 10 games this sends "GamesPlayed:10" as a design event and
  // "Game Played 10" as an app event, at 11 neither.
  if (Contains(GameCountsToTrackOn, games)) {
    engine::LogInfo("Sending {}_games_played event to Analytics.", games);
    GANewDesignEvent(fmt::format("GamesPlayed:{}", games));
    TrackFacebookCustomEvent(fmt::format("Game Played {}", games));
  }
  // The two tables overlap: completing level 30 sends both events, level 5 only this one and level
  // 20 only the app event. Nothing remembers a level already reported, so completing it again
  // reports it again.
  if (levelComplete && Contains(LevelCompleteToTrackOn, level)) TrackFireEvent(fmt::format("level_complete_{}", level));
  if (levelComplete && Contains(LevelCompleteToTrackOn_FB, level))
    TrackFacebookCustomEvent(fmt::format("Level Complete {}", level));
}

void QuorilAnalytics::OnChallengeGameStarted(int levelType, int level) {
  const std::string tag = ChallengeLevelTag(levelType, level);
  if (!tag.empty()) GANewProgressionEvent(ProgressionStatus::Start, tag);
}

// Challenge games report their result and the game count, but leave the winning streak alone and
// send no milestones.
void QuorilAnalytics::OnChallengeGameFinished(int levelType, int level, bool levelComplete) {
  const std::string tag = ChallengeLevelTag(levelType, level);
  if (tag.empty()) return;
  GANewProgressionEvent(levelComplete ? ProgressionStatus::Complete : ProgressionStatus::Fail, tag);
  GANewDesignEvent("GameCount", static_cast<float>(GameCount()));
}

// The outcome is worded per channel: an interstitial that failed gives "Ads:Interstitial:Fail" as
// a design event and "Interstitial Failure" as an app event.
void QuorilAnalytics::OnAdShown(bool isRewarded, std::string_view placement, bool isSuccess) {
  const std::string kind = isRewarded ? "RewardedVideo" : "Interstitial";
  GANewDesignEvent(fmt::format("Ads:{}:{}", kind, isSuccess ? "Success" : "Fail"));
  TrackGAAdEvent(AdAction::Show, isRewarded ? AdType::RewardedVideo : AdType::Interstitial, placement);
  TrackFacebookCustomEvent(fmt::format("{} {}", kind, isSuccess ? "Success" : "Failure"),
                           {{"Placement", std::string(placement)}});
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

void QuorilAnalytics::TrackRewardVideoEvent(const std::string& eventName, std::string_view scenes,
                                            std::string_view local) {
  // TrackFireEvent logs the name again, but only this line shows the parameters.
  engine::LogInfo("Firebase: eventName : {}; eventParams : scenes:{};local:{};", eventName, scenes, local);
  TrackFireEvent(eventName, {{"scenes", std::string(scenes)}, {"local", std::string(local)}});
}

void QuorilAnalytics::TrackGAAdEvent(AdAction adAction, AdType adUnitType, std::string_view adPlacement,
                                     std::string_view adSdkName) {
  const char* type = adUnitType == AdType::RewardedVideo  ? "RewardedVideo"
                     : adUnitType == AdType::Interstitial ? "Interstitial"
                                                          : "Banner";
  Record("ad", "ad",
         {{"action", adAction == AdAction::Show ? "Show" : "RewardReceived"},
          {"type", type},
          {"sdk", std::string(adSdkName)},
          {"placement", std::string(adPlacement)}});
}

void QuorilAnalytics::LaunchGame() {
  engine::LogInfo("启动游戏");
  // Must come first: it stores the first launch time and the login days that the two calls below
  // read back.
  const QuorilDataHelper::Launch launch = QuorilDataHelper::LaunchGame();
  if (launch.first) engine::LogInfo("首次启动");
  if (launch.todayFirst) {
    engine::LogInfo("今日第一次启动游戏");
    const int64_t now = Date::GetEpochTimeSeconds();
    QuorilDataHelper::RetentionDay(now);
    QuorilDataHelper::ConsecutiveDaysFromFirst(now);
  }
}

void QuorilAnalytics::CheckAndReportFirebaseEventData() {
  engine::LogInfo("Firebase: 检测上报队列事件队列");
  AnalyticsService::Instance().Start();
}

}  // namespace game
