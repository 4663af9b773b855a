/*
 * Decides whether an interstitial is due. Until a first one counts as displayed, only the clock
 * matters; afterwards either enough time or enough games since the last one will do.
 * AreConditionsMet only reads the state, so InterstitialDisplayed has to be called once an ad has
 * been shown, to restart both measures.
 */
#include "services/InterstitialAdDisplayConditions.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace game {

InterstitialAdDisplayConditions::InterstitialAdDisplayConditions()
    : InterstitialAdDisplayConditions(DefaultDelayInSecondsBeforeFirstInterstitialAdAd,
                                      DefaultDelayInSecondsBetweenInterstitialAds,
                                      DefaultMaxGamesBetweenInterstitialAds) {}

InterstitialAdDisplayConditions::InterstitialAdDisplayConditions(int before, int between, int maxGames)
    : _delayInSecondsBeforeFirstInterstitialAd(before),
      _delayInSecondsBetweenInterstitialAds(between),
      _maxGamesPlayedBetweenInterstitials(maxGames) {
  engine::PreferenceStore& prefs = engine::Engine::Current().prefs;
  // The key must be looked up before it is written, or every launch would seem to be a later one.
  // Only its presence counts, not the value 0. On the first launch the initial delay applies; on
  // later launches the first interstitial counts as displayed from the start.
  _firstInterstitialDisplayed = prefs.HasKey(PrefsFirstAppLaunch);
  prefs.SetInt(PrefsFirstAppLaunch, 0);
}

float InterstitialAdDisplayConditions::Now() { return static_cast<float>(engine::Engine::Current().time.realTime); }

float InterstitialAdDisplayConditions::SecondsSinceLastInterstitial() const { return Now() - _lastInterstitialTime; }

bool InterstitialAdDisplayConditions::AreConditionsMet() const {
  const float now = Now();
  if (!_firstInterstitialDisplayed) {
    // With a first delay of 60, a clock of 59.5 refuses and 60.0 allows. The number of games
    // played plays no part here.
    if (now >= static_cast<float>(_delayInSecondsBeforeFirstInterstitialAd)) {
      engine::LogInfo("Showing first interstitial after {}s / {}s", now, _delayInSecondsBeforeFirstInterstitialAd);
      return true;
    }
    engine::LogInfo("Not showing interstitial (only played {}s / {}s before first interstitial).", now,
                    _delayInSecondsBeforeFirstInterstitialAd);
    return false;
  }
  const float since = now - _lastInterstitialTime;
  engine::LogInfo("Time since last interstitial ad : {}s / {}s", since, _delayInSecondsBetweenInterstitialAds);
  engine::LogInfo("Games played since last interstitial ad : {} / {}", _gamesPlayedSinceLastInterstitial,
                  _maxGamesPlayedBetweenInterstitials);
  // Either limit is enough. With 90 s and 3 games, 40 s and 3 games pass on the games, 95 s and 0
  // games pass on the time, and 40 s and 2 games are refused.
  if (since >= static_cast<float>(_delayInSecondsBetweenInterstitialAds)) {
    engine::LogInfo("Time since last interstitial is OK to display a new one.");
    return true;
  }
  if (_gamesPlayedSinceLastInterstitial >= _maxGamesPlayedBetweenInterstitials) {
    engine::LogInfo("Games played since last interstitial is OK to display a new one.");
    return true;
  }
  engine::LogInfo("Conditions are not met, not showing an interstitial.");
  return false;
}

void InterstitialAdDisplayConditions::InterstitialDisplayed() {
  // Moves AreConditionsMet from the first-ad rule to the time-or-games rule for the rest of this
  // object's life.
  _firstInterstitialDisplayed = true;
  _gamesPlayedSinceLastInterstitial = 0;
  _lastInterstitialTime = Now();
}

std::string InterstitialAdDisplayConditions::ToString() const {
  return fmt::format(
      "Interstitial display conditions = {}s before the first interstitial, {}s OR {} max games between two "
      "interstitial ads.",
      _delayInSecondsBeforeFirstInterstitialAd, _delayInSecondsBetweenInterstitialAds,
      _maxGamesPlayedBetweenInterstitials);
}

}  // namespace game
