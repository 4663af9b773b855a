#pragma once
// The family of a goods kind; carried as data, the rules never branch on it.

namespace game {

enum class ItemKind : int {
  Fruit = 0, Toy = 1, Candy = 2, Egg = 3, Food = 4, Drink = 5, Snack = 6, Icecream = 7, Houseware = 8,
  Sop = 9, Flower = 10, Vegetable = 11, Present = 12, Paper = 13, SnackBar = 14, Milk = 15, Sport = 16,
};

}  // namespace game
