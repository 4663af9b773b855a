#pragma once
// The game's one door to the service layer: level reports for analytics and the ad pacing, the
// ad operations (forwarded to the ad registry) and the rating prompt. levelType is the track of
// a challenge level (1 hard, 2 super hard).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/AdType.h"

namespace game {

class QuorilSauce {
 public:
  static constexpr const char* VERSION = "1.0.0";
  static constexpr const char* GAME_COUNT_KEY = "game_count";

  // A level start: the play flow first counts the game (AddGameCount) in the commit that takes
  // its life; these log the count and report the start.
  static void AddGameCount();
  static void OnGameStarted(int level, int score = 0);
  static void OnGameFinished(int level, bool levelComplete, int score = 0);
  static void OnChallengeGameStarted(int levelType, int level);
  static void OnChallengeGameFinished(int levelType, int level, bool levelComplete);
  static int GetGameCount();
  // Whether the rating prompt is due at this level: one of GameCountsToRateUS and not rated yet.
  static bool IsNeedRateUsApp(int level);
  static std::vector<int> GameCountsToRateUS();
  // Opens the app's store page; false (nothing changed) when there is no page or it did not open.
  static bool RateUsApp();
  static constexpr const char* STORE_PAGE = "market://details?id=";
  static std::string StorePageUrl(std::string_view storeId);
  // The feedback mail: a plain-text mail to the contact address with the body given, its address
  // and text escaped. NotSet (nothing done) for an empty address; Failed (logged) when the address
  // is not one or the system did not take the mail.
  enum class MailOutcome { Sent, NotSet, Failed };
  static constexpr const char* FEEDBACK_MAIL_TITLE = "Function/AppRateThanks/MailTitle";
  static MailOutcome SendFeedbackMail(std::string_view contactEmail, std::string_view body);

  static void ShowBanner(std::function<void()> onBannerDisplayed);
  static void HideBanner();
  static void DestroyBanner();
  static bool IsInterstitialAvailable();
  static bool IsCanShowInterstitial();
  static bool IsRewardedVideoAvailable();
  static bool IsAppOpenAvailable();
  static void SetAdUnit(AdUnitType type, const std::string& adUnit);
  static void SetInterstitialAdsDisplayConditions(int before, int between, int maxGames);
  static void ShowInterstitial(std::string_view placement, std::function<void()> onComplete);
  static void ShowRewardedVideo(std::string_view placement, std::function<void(bool)> onComplete,
                                std::string_view location);
  static void ShowAppOpen();
  static void ResetInterstitialAd();

};

}  // namespace game
