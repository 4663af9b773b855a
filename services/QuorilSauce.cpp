#include "services/QuorilSauce.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/QuorilAds.h"

namespace game {

void QuorilSauce::AddGameCount() {
  engine::PreferenceStore& prefs = engine::Engine::Current().prefs;
  const int count = GetGameCount();
  if (count < std::numeric_limits<int>::max()) prefs.SetInt(GAME_COUNT_KEY, count + 1);
}

int QuorilSauce::GetGameCount() { return engine::Engine::Current().prefs.GetInt(GAME_COUNT_KEY, 0); }

void QuorilSauce::OnGameStarted(int level, int score) {
  AddGameCount();
  engine::LogInfo("Analytics: game started (level {}, score {}, game_count {})", level, score, GetGameCount());
}

void QuorilSauce::OnGameFinished(int level, bool levelComplete, int score) {
  engine::LogInfo("Analytics: game finished (level {}, complete {}, score {})", level, levelComplete, score);
  QuorilAds::Instance()->OnGamePlayed();
}

void QuorilSauce::OnChallengeGameStarted(int levelType, int level) {
  AddGameCount();
  engine::LogInfo("Analytics: challenge game started (type {}, level {}, game_count {})", levelType, level,
                  GetGameCount());
}

void QuorilSauce::OnChallengeGameFinished(int levelType, int level, bool levelComplete) {
  engine::LogInfo("Analytics: challenge game finished (type {}, level {}, complete {})", levelType, level,
                  levelComplete);
  QuorilAds::Instance()->OnGamePlayed();
}

bool QuorilSauce::IsNeedRateUsApp(int) { return false; }

void QuorilSauce::ShowBanner(std::function<void()> onBannerDisplayed) {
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
