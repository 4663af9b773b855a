#pragma once
// The level-start boosters.

namespace game {

enum class BoosterType : int { None = 0, RemoveItems = 1, AddTime = 2, DoubleStar = 3 };

}  // namespace game
