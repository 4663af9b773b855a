#pragma once
// Where the game puts the shelves of a layout and what a player sees of them: the board centred as
// the game centres it, the view of a 9:16 screen at the level's camera size with the play area
// between the top bar and the screen buttons, the movers' travel frame by frame with their wraps,
// and the falls of shelves above collected drop shelves.
#include <string>
#include <vector>

#include "board/LevelConfig.h"

namespace game {

struct Rect {
  float left = 0, right = 0, bottom = 0, top = 0;
  bool Overlaps(const Rect& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
  }
  bool Inside(const Rect& other) const {
    return left >= other.left && right <= other.right && bottom >= other.bottom && top <= other.top;
  }
};

// The camera's view of a 9:16 screen, centred on world 0, and its play area.
struct ScreenView {
  Rect view;
  Rect playArea;  // the view less the top bar and the screen buttons
  static ScreenView At(float orthographicSize);
};

struct PlacedShelf {
  int index = 0;  // position in the layout
  int column = 0, row = 0;
  ContainerType kind = ContainerType::Normal;
  ContainerMoveType move = ContainerMoveType::None;
  float speed = 0;
  float x = 0, y = 0;  // world position

  bool RowMover() const;
  bool ColumnMover() const;
  bool Moves() const { return RowMover() || ColumnMover(); }
  Rect TouchArea() const;  // also holds every item on the shelf
  Rect Drawn() const;      // back panel and end pieces
};

// The movers' travel, frame by frame, as the board moves them: each line keeps the gap of its first
// two members, and one that passes the bound beyond the screen's edge re-enters behind its
// neighbour at the other end.
class BoardMotion {
 public:
  struct Wrap {
    int shelf = 0;
    Rect left, entered;  // the touch area the shelf left and the one it re-entered at
  };

  BoardMotion(std::vector<PlacedShelf> shelves, const ScreenView& view);
  void Step(float dt);
  const std::vector<PlacedShelf>& Shelves() const { return _shelves; }
  const std::vector<Wrap>& LastWraps() const { return _wraps; }
  const std::vector<std::vector<int>>& Lines() const { return _lines; }
  // Seconds for the slowest line to travel once round; 0 without movers.
  float CycleSeconds() const;
  // The shelf's touch area lies wholly inside the view.
  bool OnScreen(int shelf) const;

 private:
  float Gap(const std::vector<int>& line) const;

  std::vector<PlacedShelf> _shelves;
  ScreenView _view;
  std::vector<std::vector<int>> _lines;  // shelf indices, sorted along the line
  std::vector<Wrap> _wraps;
};

class BoardGeometry {
 public:
  static constexpr float kScreenAspect = 9.0f / 16.0f;
  static constexpr float kFrameSeconds = 1.0f / 60;
  static constexpr float kLongestWatch = 600;  // seconds of mover travel the check follows at most

  // The shelves at their world positions after the game centres the board for this view.
  static std::vector<PlacedShelf> Place(const LevelConfig& config, const ScreenView& view);
  // Every way the layout fails the screen at this camera size, one line each; empty when it fits:
  // a still shelf outside the play area (also after falling), two shelves that overlap at any time,
  // a mover that wraps inside the view.
  static std::vector<std::string> Faults(const LevelConfig& config, float orthographicSize);
  // The smallest camera size, in steps of 0.05, at which every still shelf lies in the play area;
  // 0 when none up to 40 does.
  static float RequiredOrthographicSize(const LevelConfig& config);
};

}  // namespace game
