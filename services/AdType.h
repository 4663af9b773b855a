#pragma once
// The four kinds of ad, and the kind an ad unit identifier names (same members and values).
#include <string_view>

namespace game {

enum class AdType : int { Banner = 0, Interstitial = 1, RewardedVideo = 2, AppOpen = 3 };
enum class AdUnitType : int { Banner = 0, Interstitial = 1, RewardedVideo = 2, AppOpen = 3 };

inline constexpr AdType kAllAdTypes[] = {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo, AdType::AppOpen};

constexpr std::string_view ToString(AdType type) {
  switch (type) {
    case AdType::Banner: return "Banner";
    case AdType::Interstitial: return "Interstitial";
    case AdType::RewardedVideo: return "RewardedVideo";
    case AdType::AppOpen: return "AppOpen";
  }
  return "RewardedVideo";
}
constexpr std::string_view ToString(AdUnitType type) { return ToString(static_cast<AdType>(type)); }

}  // namespace game
