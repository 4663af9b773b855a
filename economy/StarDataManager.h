#pragma once
// Saved star balance. Every call reads or writes the preference store.

namespace game {

class StarDataManager {
 public:
  static int GetStar();
  static void SetStar(int star);
};

}  // namespace game
