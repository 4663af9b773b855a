/*
 * Gives each group of ad placements its own enum type and turns a value into the text sent for it.
 * The compiler picks the PlacementName overload by type, so equal numbers in different enums do
 * not clash. The texts are written by hand, so renaming or adding a member means changing its
 * overload as well. They are views of string literals and stay valid for the whole run.
 */
#pragma once
// Every ad placement of the game. A placement is sent as the name of its enum member, spelled as
// the member: PlacementName(OutOfLivesAdsPlacement::AddLifeByVideo) is "AddLifeByVideo".
#include <string_view>

namespace game {

enum class InterstitialAdPlacement : int { None = 0 };
enum class RewardVideoPlacement : int { None = 0, SkipLevel = 1, UnlockContainer = 2 };
enum class LuckyWheelAdsPlacement : int { LuckyWheel = 0 };
enum class DailySignInAdsPlacement : int { DailySignInMultipleReward = 0 };
enum class UnlockChestRewardAdsPlacement : int { UnlockChestRewardMultipleReward = 0 };
enum class OutOfLivesAdsPlacement : int { AddLifeByVideo = 0 };
enum class LevelStartBoosterSelectorAdsPlacement : int { PlayWithBooster = 0 };
enum class LevelPassedMultipleAdsPlacement : int { LevelPassedMultipleReward = 0 };
enum class KeepPlayingAdsPlacement : int { ReviveByVideo = 0 };
enum class LevelFailedReasonAdsPlacement : int { ReviveByVideo = 0 };
enum class ExtraFunctionAdsPlacement : int { AddExtraFunction = 0 };
enum class ExtraBoosterAdsPlacement : int { AddExtraBooster = 0 };
// Has two members, so its PlacementName has to look at the value, unlike those of the one-member
// enums.
enum class AdvancedShopAdsPlacement : int { FreeGetAdvancedShopCurrency = 0, UnlockAdvancedShopItem = 1 };
enum class IAPShopAdsPlacement : int { IAPRewardVideoCoin = 0 };
enum class ChallengeLevelAdsPlacement : int { UnlockChallengeLevel = 0 };

// The parameter is unnamed because the type alone decides the text. A second member in such an
// enum would be sent under the first one's name until the overload tests the value.
constexpr std::string_view PlacementName(InterstitialAdPlacement) { return "None"; }
constexpr std::string_view PlacementName(RewardVideoPlacement p) {
  switch (p) {
    case RewardVideoPlacement::SkipLevel: return "SkipLevel";
    case RewardVideoPlacement::UnlockContainer: return "UnlockContainer";
    // Covers None and values outside the enum. The default also keeps the compiler from warning
    // about an unhandled member, so a new one without a case is sent as "None".
    default: return "None";
  }
}
constexpr std::string_view PlacementName(LuckyWheelAdsPlacement) { return "LuckyWheel"; }
constexpr std::string_view PlacementName(DailySignInAdsPlacement) { return "DailySignInMultipleReward"; }
constexpr std::string_view PlacementName(UnlockChestRewardAdsPlacement) { return "UnlockChestRewardMultipleReward"; }
constexpr std::string_view PlacementName(OutOfLivesAdsPlacement) { return "AddLifeByVideo"; }
constexpr std::string_view PlacementName(LevelStartBoosterSelectorAdsPlacement) { return "PlayWithBooster"; }
constexpr std::string_view PlacementName(LevelPassedMultipleAdsPlacement) { return "LevelPassedMultipleReward"; }
constexpr std::string_view PlacementName(KeepPlayingAdsPlacement) { return "ReviveByVideo"; }
// Same text as for KeepPlayingAdsPlacement, so the name alone does not tell the two places apart.
constexpr std::string_view PlacementName(LevelFailedReasonAdsPlacement) { return "ReviveByVideo"; }
constexpr std::string_view PlacementName(ExtraFunctionAdsPlacement) { return "AddExtraFunction"; }
constexpr std::string_view PlacementName(ExtraBoosterAdsPlacement) { return "AddExtraBooster"; }
constexpr std::string_view PlacementName(AdvancedShopAdsPlacement p) {
  // Only value 1 is tested for; 0 and anything else give the free currency name.
  return p == AdvancedShopAdsPlacement::UnlockAdvancedShopItem ? "UnlockAdvancedShopItem"
                                                               : "FreeGetAdvancedShopCurrency";
}
constexpr std::string_view PlacementName(IAPShopAdsPlacement) { return "IAPRewardVideoCoin"; }
constexpr std::string_view PlacementName(ChallengeLevelAdsPlacement) { return "UnlockChallengeLevel"; }

}  // namespace game
