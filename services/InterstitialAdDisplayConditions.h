#pragma once
// The pacing rule of interstitials, on the app clock (seconds since launch, unscaled): before
// the first interstitial of the installation wait `before` seconds; after that one is allowed
// when `between` seconds have passed since the last OR `maxGames` games have finished since.
// Only the first-launch key outlives the run.
#include <string>

namespace game {

class InterstitialAdDisplayConditions {
 public:
  static constexpr int DefaultDelayInSecondsBeforeFirstInterstitialAdAd = 60;
  static constexpr int DefaultDelayInSecondsBetweenInterstitialAds = 60;
  static constexpr int DefaultMaxGamesBetweenInterstitialAds = 3;
  static constexpr const char* PrefsFirstAppLaunch = "TarvoSauce.Interstitial.FirstAppLaunch";

  InterstitialAdDisplayConditions();
  InterstitialAdDisplayConditions(int before, int between, int maxGames);

  bool AreConditionsMet() const;
  void GamePlayed() { ++_gamesPlayedSinceLastInterstitial; }
  void InterstitialDisplayed();
  std::string ToString() const;

  bool FirstInterstitialDisplayed() const { return _firstInterstitialDisplayed; }
  int GamesPlayedSinceLastInterstitial() const { return _gamesPlayedSinceLastInterstitial; }
  float SecondsSinceLastInterstitial() const;

 private:
  static float Now();

  int _delayInSecondsBeforeFirstInterstitialAd;
  int _delayInSecondsBetweenInterstitialAds;
  int _maxGamesPlayedBetweenInterstitials;
  bool _firstInterstitialDisplayed = false;
  int _gamesPlayedSinceLastInterstitial = 0;
  float _lastInterstitialTime = -1.0f;
};

}  // namespace game
