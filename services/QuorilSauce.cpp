/*
 * Gives the game one entry point for game counts, play reports, rating, feedback mail and ads,
 * passing most of the work to the analytics and ad singletons. Finished games go to analytics and
 * then to the ad pacing, while started games go to analytics only. The rating and mail operations
 * build a URL first and report whether it could be opened. The ad operations at the end add no
 * checks of their own.
 */
#include "services/QuorilSauce.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/AdsManager.h"
#include "services/QuorilAds.h"
#include "services/QuorilAnalytics.h"
#include "services/QuorilBehaviour.h"
#include "services/QuorilDataManager.h"
#include "services/UrlEscape.h"

namespace game {

// The count stops at the largest int, since adding one more would be signed overflow. Starting or
// finishing a game does not call this, so the caller decides when a game counts.
void QuorilSauce::AddGameCount() {
  engine::PreferenceStore& prefs = engine::Engine::Current().prefs;
  const int count = GetGameCount();
  if (count < std::numeric_limits<int>::max()) prefs.SetInt(GAME_COUNT_KEY, count + 1);
}

int QuorilSauce::GetGameCount() { return engine::Engine::Current().prefs.GetInt(GAME_COUNT_KEY, 0); }

// The score goes only into the log line; analytics receives the level alone.
void QuorilSauce::OnGameStarted(int level, int score) {
  engine::LogInfo("Analytics: game started (level {}, score {}, game_count {})", level, score, GetGameCount());
  QuorilAnalytics::OnGameStarted(level);
}

void QuorilSauce::OnGameFinished(int level, bool levelComplete, int score) {
  engine::LogInfo("Analytics: game finished (level {}, complete {}, score {})", level, levelComplete, score);
  QuorilAnalytics::OnGameFinished(level, levelComplete);
  // Runs for won and lost games alike, so both count towards the interstitial pacing.
  QuorilAds::Instance()->OnGamePlayed();
}

void QuorilSauce::OnChallengeGameStarted(int levelType, int level) {
  engine::LogInfo("Analytics: challenge game started (type {}, level {}, game_count {})", levelType, level,
                  GetGameCount());
  QuorilAnalytics::OnChallengeGameStarted(levelType, level);
}

void QuorilSauce::OnChallengeGameFinished(int levelType, int level, bool levelComplete) {
  engine::LogInfo("Analytics: challenge game finished (type {}, level {}, complete {})", levelType, level,
                  levelComplete);
  QuorilAnalytics::OnChallengeGameFinished(levelType, level, levelComplete);
  // Challenge games step the same pacing as normal ones.
  QuorilAds::Instance()->OnGamePlayed();
}

// Returns a copy, so callers may keep it. Until the start-up object exists and has loaded its
// settings, the list comes from the defaults of a fresh QuorilSettings.
std::vector<int> QuorilSauce::GameCountsToRateUS() {
  const QuorilBehaviour* behaviour = QuorilBehaviour::TryInstance();
  if (behaviour != nullptr && behaviour->Settings()) return behaviour->Settings()->GameCountsToRateUS;
  return QuorilSettings{}.GameCountsToRateUS;
}

// The configured numbers are matched against the level passed in, not against the saved game
// count. The match is exact: with 5 and 10 in the list, level 7 does not ask. The rated flag is
// read only after a match.
bool QuorilSauce::IsNeedRateUsApp(int level) {
  const std::vector<int> levels = GameCountsToRateUS();
  return std::find(levels.begin(), levels.end(), level) != levels.end() && !QuorilDataManager::GetIsRated();
}

// An empty identifier gives an empty string rather than a bare store address, which RateUsApp
// takes as having no page to open.
std::string QuorilSauce::StorePageUrl(std::string_view storeId) {
  return storeId.empty() ? std::string{} : std::string(STORE_PAGE) + UrlEscape(storeId);
}

bool QuorilSauce::RateUsApp() {
  const QuorilBehaviour* behaviour = QuorilBehaviour::TryInstance();
  const std::string url =
      behaviour != nullptr && behaviour->Settings() ? StorePageUrl(behaviour->Settings()->AndroidID) : std::string{};
  if (url.empty()) {
    engine::LogWarn("QuorilSauce: no store identifier; the store page cannot open");
    return false;
  }
  if (!engine::Engine::Current().Urls().Open(url)) return false;  // nothing opened, nothing changed
  // Reached only once the page has opened, so a failed attempt leaves the ads manager untouched.
  // This method does not set the saved rated flag itself.
  AdsManager::Instance()->SetRateJustOpen();
  return true;
}

// NotSet means no contact address was given, Failed that no URL could be built or opened. Sent
// says only that the mail URL was opened, not that the player sent the message.
QuorilSauce::MailOutcome QuorilSauce::SendFeedbackMail(std::string_view contactEmail, std::string_view body) {
  if (contactEmail.empty()) return MailOutcome::NotSet;
  const std::string url = MailtoUrl(contactEmail, engine::Tr(FEEDBACK_MAIL_TITLE), body);
  if (url.empty()) {
    engine::LogWarn("QuorilSauce: '{}' is not a mail address; no feedback mail", contactEmail);
    return MailOutcome::Failed;
  }
  return engine::Engine::Current().Urls().Open(url) ? MailOutcome::Sent : MailOutcome::Failed;
}

void QuorilSauce::ShowBanner(std::function<void()> onBannerDisplayed) {
  // The callback is moved along, so this function must not use it afterwards; the other show calls
  // do the same.
  QuorilAds::Instance()->ShowBanner(std::move(onBannerDisplayed));
}
void QuorilSauce::HideBanner() { QuorilAds::Instance()->HideBanner(); }
void QuorilSauce::DestroyBanner() { QuorilAds::Instance()->DestroyBanner(); }
bool QuorilSauce::IsInterstitialAvailable() { return QuorilAds::Instance()->IsInterstitialAvailable(); }
bool QuorilSauce::IsCanShowInterstitial() { return QuorilAds::Instance()->IsCanShowInterstitial(); }
bool QuorilSauce::IsRewardedVideoAvailable() { return QuorilAds::Instance()->IsRewardedVideoAvailable(); }
bool QuorilSauce::IsAppOpenAvailable() { return QuorilAds::Instance()->IsAdmobAppOpenAdAvailable(); }
void QuorilSauce::SetAdUnit(AdUnitType type, const std::string& adUnit) {
  QuorilAds::Instance()->SetAdUnit(type, adUnit);
}
void QuorilSauce::SetInterstitialAdsDisplayConditions(int before, int between, int maxGames) {
  QuorilAds::Instance()->SetInterstitialAdsDisplayConditions(before, between, maxGames);
}
void QuorilSauce::ShowInterstitial(std::string_view placement, std::function<void()> onComplete) {
  QuorilAds::Instance()->ShowInterstitial(placement, std::move(onComplete));
}
void QuorilSauce::ShowRewardedVideo(std::string_view placement, std::function<void(bool)> onComplete,
                                    std::string_view location) {
  QuorilAds::Instance()->ShowRewardedVideo(placement, std::move(onComplete), location);
}
void QuorilSauce::ShowAppOpen() { QuorilAds::Instance()->ShowAppOpenAd(); }
void QuorilSauce::ResetInterstitialAd() { QuorilAds::Instance()->ResetInterstitialAd(); }

}  // namespace game
