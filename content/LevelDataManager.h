#pragma once
// The campaign position: "Level", the next campaign level to play (levels below it are passed).
namespace game {

class LevelDataManager {
 public:
  static constexpr const char* kLevelKey = "Level";

  static int GetLevel();
  static void SetLevel(int level);
};

}  // namespace game
