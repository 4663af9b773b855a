/*
 * Logs ad requests and passes them to the service layer, and decides whether a return to the app
 * offers an app-open ad.
 */
#include "services/AdsManager.h"

#include "engine/Log.h"
#include "services/QuorilSauce.h"

namespace game {

bool AdsManager::IsRewardedVideoAvailable() const { return QuorilSauce::IsRewardedVideoAvailable(); }

void AdsManager::ShowVideo(std::string_view placement, std::function<void(bool)> callback) {
  engine::LogInfo("Ads: rewarded video requested for placement {}", placement);
  QuorilSauce::ShowRewardedVideo(placement, std::move(callback), "");
}

void AdsManager::ShowInterstitial(std::string_view placement, std::function<void()> callback) {
  engine::LogInfo("Ads: interstitial requested for placement {}", placement);
  QuorilSauce::ShowInterstitial(placement, std::move(callback));
}

void AdsManager::OnApplicationPause(bool paused) {
  if (paused) return;
  // One return uses up all three flags, so the next one reaches the launch count check.
  if (IsJustOpen()) {
    ResetJustOpen();
    return;
  }
  // A count not yet saved reads as 1, which shows no ad.
  if (GetEngine().prefs.GetInt(TODAY_LAUNCH_GAME_COUNT, 1) >= 2) QuorilSauce::ShowAppOpen();
}

}  // namespace game
