#pragma once
// The two challenge tracks besides the campaign.

namespace game {

enum class ChallengeLevelType : int { None = 0, Hard = 1, SuperHard = 2 };

}  // namespace game
