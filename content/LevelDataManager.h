#pragma once
// The campaign position: "Level", the next campaign level to play (levels below it are passed).
namespace game {

class LevelDataManager {
 public:
  static constexpr const char* kLevelKey = "Level";

  // A saved value below 1 names no level (damaged data): it reads as 1, the start of the campaign.
  static int GetLevel();
  static void SetLevel(int level);
};

}  // namespace game
