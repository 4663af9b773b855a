#pragma once
// Small value types and states of the board.
#include <string>

namespace game {

// Why the last drop cannot be taken back: nothing dropped yet (or just taken back), the drop
// emptied its front layer so the layers behind came forward, a merge followed it, or something
// else (a function, a booster, a refill of its shelves) changed the board.
enum class RecallBlock { None, NothingToUndo, RowCameForward, Merged, BoardChanged };

enum class LevelType : int { Normal = 0, Hard = 1, SuperHard = 2 };
enum class GoodsSortLevelStatus : int { Initializing = 0, Normal = 1, InBooster = 2, InFunction = 3 };
enum class ItemStatus : int { Init = 0, Idle = 1, Moving = 2, FlyToCenter = 3, Collected = 4 };
enum class ContainerStatus : int { Init = 0, Idle = 1, Moving = 2 };
enum class ContainerRelativeBearing : int { Left = 0, Middle = 1, Right = 2 };

const char* ToString(GoodsSortLevelStatus status);

// Grid coordinate of a container.
struct Point {
  int row = 0;
  int column = 0;
  bool operator==(const Point&) const = default;
  auto operator<=>(const Point&) const = default;
};

// Smallest and largest column used in one row.
struct RowLeftRightInfo {
  int minColumn = 0;
  int maxColumn = 0;
};

// The name tag of one level.
class GoodsSortLevelBean {
 public:
  GoodsSortLevelBean(int level, int type, std::string levelName)
      : _level(level), _type(type), _levelName(std::move(levelName)) {}
  int Level() const { return _level; }
  int Type() const { return _type; }
  const std::string& LevelName() const { return _levelName; }

 private:
  int _level;
  int _type;
  std::string _levelName;
};

class LevelBean : public GoodsSortLevelBean {
 public:
  using GoodsSortLevelBean::GoodsSortLevelBean;
};

}  // namespace game
