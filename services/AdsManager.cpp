#include "services/AdsManager.h"

#include <string>

#include "engine/Log.h"

namespace game {

bool AdsManager::IsRewardedVideoAvailable() const { return false; }

void AdsManager::ShowVideo(std::string_view placement, std::function<void(bool)> callback) {
  engine::LogInfo("Ads: rewarded video requested for placement {} (no ad service: not shown)", placement);
  if (callback) GetEngine().CallNextFrame([callback = std::move(callback)] { callback(false); });
}

void AdsManager::ShowInterstitial(std::string_view placement, std::function<void()> callback) {
  engine::LogInfo("Ads: interstitial requested for placement {} (no ad service: not shown)", placement);
  if (callback) callback();
}

}  // namespace game
