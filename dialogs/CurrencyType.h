#pragma once
// The currency a level-passed screen pays.
namespace game {

enum class CurrencyType : int { Coin = 0, Diamond = 1 };

}  // namespace game
