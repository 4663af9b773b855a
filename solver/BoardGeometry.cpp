/*
 * Places a layout's shelves in world coordinates and reports where they fail the screen or each
 * other. BoardGeometry::Place turns the config into centred PlacedShelf records, whose index
 * equals their position in the vector; the lines, reaches and reports all look shelves up by that
 * index. Faults first compares areas that bound all travel and falls, then tries the collected
 * sets of each column's drop shelves, and last steps a BoardMotion frame by frame to watch wraps
 * and meetings. RequiredOrthographicSize repeats the placement at growing camera sizes, using the
 * same still-shelf test as Faults.
 */
#include "solver/BoardGeometry.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "board/BaseContainer.h"
#include "board/GameConfigs.h"
#include "board/PlayAreaMargins.h"
#include "engine/Canvas.h"

namespace game {
namespace {

constexpr float kUnitX = GameConfigs::EACH_CONTAINER_HORIZONAL_UNIT_DISTANCE;
constexpr float kUnitY = GameConfigs::EACH_CONTAINER_VERTICAL_UNIT_DISTANCE;
constexpr float kFall = BaseContainer::kFallDistance;

std::string Name(const PlacedShelf& shelf) {
  return fmt::format("containers[{}] (column {}, row {})", shelf.index, shelf.column, shelf.row);
}

std::string Describe(const Rect& r) {
  return fmt::format("x {:.2f} to {:.2f}, y {:.2f} to {:.2f}", r.left, r.right, r.bottom, r.top);
}

// Both edges move together so the height is kept; the argument is a copy, so the caller's
// rectangle stays where it was.
Rect Lowered(Rect r, float by) {
  r.bottom -= by;
  r.top -= by;
  return r;
}

// A negative, zero, NaN or infinite speed becomes 0, so such a mover stands still in Step, and
// CycleSeconds can test for 0 before it divides.
float PositiveSpeed(float speed) { return std::isfinite(speed) && speed > 0 ? speed : 0.0f; }

// Drop shelves below a shelf in its column: each one collected lets it fall one shelf height.
int DropsBelow(const std::vector<PlacedShelf>& shelves, const PlacedShelf& shelf) {
  int n = 0;
  for (const PlacedShelf& other : shelves) {
    // The row comparison is strict, so a drop shelf does not count itself. With drop shelves in
    // rows 0 and 1, the shelf in row 3 of that column gets 2 and the drop shelf in row 1 gets 1.
    n += other.column == shelf.column && other.row < shelf.row && other.move == ContainerMoveType::Drop ? 1 : 0;
  }
  return n;
}

// A still shelf's drawn extent stands in the play area where it starts and after every fall.
bool StillShelfFits(const std::vector<PlacedShelf>& shelves, const PlacedShelf& shelf, const ScreenView& view) {
  // Falls only lower a shelf, so testing the start and the lowest position covers every stop
  // between them.
  const float fall = kFall * static_cast<float>(DropsBelow(shelves, shelf));
  return shelf.Drawn().Inside(view.playArea) && Lowered(shelf.Drawn(), fall).Inside(view.playArea);
}

}  // namespace

ScreenView ScreenView::At(float orthographicSize) {
  const float halfWidth = orthographicSize * BoardGeometry::kScreenAspect;
  const float unit = 2 * orthographicSize / engine::Canvas::kHeight;  // world units per canvas unit
  ScreenView view;
  view.view = {-halfWidth, halfWidth, -orthographicSize, orthographicSize};
  // The margins are in canvas units; scaling them by unit makes them take the same share of the
  // screen height at every camera size.
  view.playArea = {-halfWidth, halfWidth, -orthographicSize + unit * PlayAreaMargins::kBottomLineAboveBottom,
                   orthographicSize - unit * PlayAreaMargins::kTopLineBelowTop};
  return view;
}

bool PlacedShelf::RowMover() const {
  return move == ContainerMoveType::Horizontal_Left || move == ContainerMoveType::Horizontal_Right;
}

bool PlacedShelf::ColumnMover() const {
  return move == ContainerMoveType::Vertical_Down || move == ContainerMoveType::Vertical_Up;
}

Rect PlacedShelf::TouchArea() const {
  // x is the middle of the shelf, but y is not: the area's middle lies CONTAINER_TOUCH_RAISE above
  // it.
  const float half = GameConfigs::GetContainerWidth(static_cast<int>(kind)) / 2;
  const float middle = y + GameConfigs::CONTAINER_TOUCH_RAISE;
  const float halfHeight = GameConfigs::CONTAINER_TOUCH_HEIGHT / 2;
  return {x - half, x + half, middle - halfHeight, middle + halfHeight};
}

Rect PlacedShelf::Drawn() const {
  Rect r = TouchArea();
  r.left -= GameConfigs::CONTAINER_END_OVERHANG;
  r.right += GameConfigs::CONTAINER_END_OVERHANG;
  r.bottom -= GameConfigs::CONTAINER_PANEL_MARGIN;
  r.top += GameConfigs::CONTAINER_PANEL_MARGIN;
  return r;
}

BoardMotion::BoardMotion(std::vector<PlacedShelf> shelves, const ScreenView& view)
    : _shelves(std::move(shelves)), _view(view) {
  // Row lines first, then column lines, each in key order: the order the board moves them in.
  std::map<int, std::vector<int>> rows, columns;
  for (const PlacedShelf& shelf : _shelves) {
    if (shelf.RowMover()) rows[shelf.row].push_back(shelf.index);
    if (shelf.ColumnMover()) columns[shelf.column].push_back(shelf.index);
  }
  auto add = [&](std::map<int, std::vector<int>>& lines, bool byColumn) {
    for (auto& [key, line] : lines) {
      // Step and Gap rely on this ascending order: the neighbour at the other end is found by
      // position in the line. The stable sort leaves shelves of the same cell in layout order.
      std::stable_sort(line.begin(), line.end(), [&](int a, int b) {
        return byColumn ? _shelves[a].column < _shelves[b].column : _shelves[a].row < _shelves[b].row;
      });
      _lines.push_back(line);
    }
  };
  add(rows, true);
  add(columns, false);
}

float BoardMotion::Gap(const std::vector<int>& line) const {
  const PlacedShelf& first = _shelves[line[0]];
  const bool row = first.RowMover();
  // A lone mover has no second member to measure from, so it takes a fixed spacing. Otherwise the
  // first two members set the gap for the whole line: columns 1 and 3 give 2 * kUnitX.
  int spacing = GameConfigs::LONE_MOVER_SPACING;
  if (line.size() > 1) {
    const PlacedShelf& second = _shelves[line[1]];
    spacing = std::abs(row ? first.column - second.column : first.row - second.row);
  }
  return (row ? kUnitX : kUnitY) * static_cast<float>(spacing);
}

void BoardMotion::Step(float dt) {
  // Wraps are those of the latest step only, so a caller has to read LastWraps before it steps
  // again.
  _wraps.clear();
  for (const std::vector<int>& line : _lines) {
    const bool row = _shelves[line[0]].RowMover();
    const float gap = Gap(line);
    // A shelf wraps once its centre is more than half a gap beyond the edge. With a gap of 4 and a
    // right edge at 5, the bound is 7.
    const float highBound = (row ? _view.view.right : _view.view.top) + gap / 2;
    const float lowBound = (row ? _view.view.left : _view.view.bottom) - gap / 2;
    const size_t n = line.size();
    for (size_t i = 0; i < n; ++i) {
      PlacedShelf& shelf = _shelves[line[i]];
      float& along = row ? shelf.x : shelf.y;
      // Horizontal_Left and Vertical_Up travel towards smaller coordinates, the other directions
      // towards larger ones.
      const bool back =
          shelf.move == ContainerMoveType::Horizontal_Left || shelf.move == ContainerMoveType::Vertical_Up;
      const float next = along + (back ? -1.0f : 1.0f) * PositiveSpeed(shelf.speed) * dt;
      const PlacedShelf* neighbour = nullptr;
      float offset = 0;
      if (back && next < lowBound) {
        // The first member wraps behind the last; adding n before subtracting 1 keeps the unsigned
        // index from going below zero. In a line of one the neighbour is the shelf itself, which
        // then moves one gap from where it stood.
        neighbour = &_shelves[line[(i + n - 1) % n]];
        offset = gap;
      } else if (!back && next > highBound) {
        neighbour = &_shelves[line[(i + 1) % n]];
        offset = -gap;
      }
      if (neighbour == nullptr) {
        along = next;
        continue;
      }
      Wrap wrap{shelf.index, shelf.TouchArea(), {}};
      // The new place comes from the neighbour, not from next, so this frame's step is dropped.
      // Members are updated in place: a first member going back reads the last one before it has
      // moved this frame, while a last member going forward reads the first one after its move.
      const float nx = neighbour->x + (row ? offset : 0), ny = neighbour->y + (row ? 0 : offset);
      shelf.x = nx;
      shelf.y = ny;
      wrap.entered = shelf.TouchArea();
      _wraps.push_back(wrap);
    }
  }
}

float BoardMotion::CycleSeconds() const {
  float longest = 0;
  for (const std::vector<int>& line : _lines) {
    float slowest = std::numeric_limits<float>::max();
    for (int s : line) slowest = std::min(slowest, PositiveSpeed(_shelves[s].speed));
    const float length = Gap(line) * static_cast<float>(line.size());
    // The slowest member sets the line's time: four members with a gap of 3 and a lowest speed of
    // 2 need 12 / 2 = 6 seconds. A line with a standing member never gets round, so it counts as
    // the longest watch.
    longest = std::max(longest, slowest > 0 ? length / slowest : BoardGeometry::kLongestWatch);
  }
  return longest;
}

bool BoardMotion::OnScreen(int shelf) const { return _shelves[shelf].TouchArea().Inside(_view.view); }

std::vector<PlacedShelf> BoardGeometry::Place(const LevelConfig& config, const ScreenView& view) {
  std::vector<PlacedShelf> shelves;
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool drops = false;
  for (size_t i = 0; i < config.containers.size(); ++i) {
    const ContainerInfo& info = config.containers[i];
    PlacedShelf shelf;
    shelf.index = static_cast<int>(i);
    shelf.column = info.posX;
    shelf.row = info.posY;
    // Numbers outside the enum's range are clamped to its nearest end before the cast.
    shelf.kind = static_cast<ContainerType>(std::clamp(info.containerType, 0, 3));
    shelf.move = static_cast<ContainerMoveType>(std::clamp(info.moveType, 0, 5));
    shelf.speed = info.speed;
    // A one-slot shelf stands two horizontal units left of its column's position. The column field
    // keeps the config value, so grouping by column is unaffected.
    shelf.x = kUnitX * static_cast<float>(info.posX) - (shelf.kind == ContainerType::OneSlot ? 2 * kUnitX : 0.0f);
    shelf.y = kUnitY * static_cast<float>(info.posY);
    drops = drops || shelf.move == ContainerMoveType::Drop;
    const float half = GameConfigs::GetContainerWidth(info.containerType) / 2;
    if (i == 0) {
      minX = shelf.x - half, maxX = shelf.x + half, minY = maxY = shelf.y;
    } else {
      minX = std::min(minX, shelf.x - half), maxX = std::max(maxX, shelf.x + half);
      minY = std::min(minY, shelf.y), maxY = std::max(maxY, shelf.y);
    }
    shelves.push_back(shelf);
  }
  // The board's own centring, formula for formula.
  const float bx = (std::abs(maxX) + std::abs(minX)) / 2 - maxX;
  // With minY and maxY on either side of 0 this centres the rows: 0 and 4 give 2 - 4 = -2, so they
  // span -2 to 2. A board with drop shelves then gets half its height back, which puts the lowest
  // row at 0, and is shifted to stand three vertical units above the play area's bottom. Other
  // boards are raised by 0.5.
  float by = (std::abs(maxY) + std::abs(minY)) / 2 - maxY;
  by += drops ? std::abs(maxY - minY) / 2 - std::abs(view.playArea.bottom) + 3 * kUnitY : 0.5f;
  for (PlacedShelf& shelf : shelves) {
    shelf.x += bx;
    shelf.y += by;
  }
  return shelves;
}

std::vector<std::string> BoardGeometry::Faults(const LevelConfig& config, float orthographicSize) {
  std::vector<std::string> faults;
  const ScreenView view = ScreenView::At(orthographicSize);
  const std::vector<PlacedShelf> shelves = Place(config, view);
  BoardMotion motion(shelves, view);
  // Still shelves keep -1, which marks them as belonging to no line.
  std::vector<int> line(shelves.size(), -1);
  for (size_t l = 0; l < motion.Lines().size(); ++l) {
    for (int s : motion.Lines()[l]) line[s] = static_cast<int>(l);
  }

  // Every still shelf stands in the play area, also after every fall it can make. Each shelf's
  // reach is the area it can ever cover: falls stretch it down, a line's travel along its line.
  std::vector<Rect> reach(shelves.size());
  for (const PlacedShelf& shelf : shelves) {
    Rect& r = reach[shelf.index];
    r = shelf.TouchArea();
    r.bottom -= kFall * static_cast<float>(DropsBelow(shelves, shelf));
    // A row mover may reach any x and a column mover any y, so whatever crosses its path counts as
    // a meeting, whatever the timing.
    if (shelf.RowMover()) r.left = -std::numeric_limits<float>::max(), r.right = std::numeric_limits<float>::max();
    if (shelf.ColumnMover()) r.bottom = -std::numeric_limits<float>::max(), r.top = std::numeric_limits<float>::max();
    // Movers leave the play area as they travel, so they are not held to it; their wraps are
    // checked further down.
    if (shelf.Moves() || StillShelfFits(shelves, shelf, view)) continue;
    faults.push_back(
        fmt::format("{} is not wholly inside the play area at OrthographicSize {}: it spans {}{}, the "
                    "play area {}",
                    Name(shelf), orthographicSize, Describe(shelf.Drawn()),
                    DropsBelow(shelves, shelf) > 0 ? " before its falls" : "", Describe(view.playArea)));
  }

  // Shelves of different columns, and movers, never meet anywhere they can travel or fall to.
  for (size_t a = 0; a < shelves.size(); ++a) {
    for (size_t b = a + 1; b < shelves.size(); ++b) {
      if (line[a] >= 0 && line[a] == line[b]) continue;  // a line's own members: followed below
      // Reach is too coarse for still shelves of one column: a shelf above a drop shelf reaches
      // down into space it enters only once that drop shelf is gone. The loop over collected sets
      // handles these pairs.
      const bool sameColumnStill = shelves[a].column == shelves[b].column && !shelves[a].Moves() && !shelves[b].Moves();
      if (sameColumnStill || !reach[a].Overlaps(reach[b])) continue;
      faults.push_back(
          fmt::format("{} and {} overlap{}", Name(shelves[a]), Name(shelves[b]),
                      shelves[a].Moves() || shelves[b].Moves() ? " as the movers travel or fall" : " when they fall"));
    }
  }

  // Still shelves of one column, for every set of its drop shelves that may have been collected.
  std::map<int, std::vector<int>> columns;
  for (const PlacedShelf& shelf : shelves) {
    if (!shelf.Moves()) columns[shelf.column].push_back(shelf.index);
  }
  for (const auto& [column, members] : columns) {
    std::vector<int> drops;
    for (int s : members) {
      // The cap keeps the sets to at most 4096 per column; further drop shelves are treated as
      // never collected.
      if (shelves[s].move == ContainerMoveType::Drop && drops.size() < 12) drops.push_back(s);
    }
    std::set<std::pair<int, int>> reported;
    // Bit d of gone says whether drops[d] is collected: with drops {4, 7}, gone = 2 means shelf 7
    // is gone and shelf 4 remains. Starting from 0 lets an overlap in the opening layout be
    // reported as such, not as the result of a fall.
    for (unsigned gone = 0; gone < (1u << drops.size()); ++gone) {
      auto collected = [&](int s) {
        for (size_t d = 0; d < drops.size(); ++d) {
          if (drops[d] == s) return ((gone >> d) & 1u) != 0;
        }
        return false;
      };
      auto at = [&](int s) {
        int fallen = 0;
        for (size_t d = 0; d < drops.size(); ++d) {
          // All members share a column, so comparing rows is enough to find the collected shelves
          // below s.
          fallen += ((gone >> d) & 1u) != 0 && shelves[drops[d]].row < shelves[s].row ? 1 : 0;
        }
        return Lowered(shelves[s].TouchArea(), kFall * static_cast<float>(fallen));
      };
      for (size_t i = 0; i < members.size(); ++i) {
        for (size_t j = i + 1; j < members.size(); ++j) {
          const int a = members[i], b = members[j];
          // The insertion comes last, so a pair is recorded only when it really overlaps, and then
          // reported once over all sets.
          if (collected(a) || collected(b) || !at(a).Overlaps(at(b)) || !reported.emplace(a, b).second) continue;
          faults.push_back(fmt::format("{} and {} overlap{}", Name(shelves[a]), Name(shelves[b]),
                                       gone == 0 ? "" : " after drop shelves below them are collected"));
        }
      }
    }
  }

  // The movers' travel: a line's members never meet, and every wrap happens outside the view.
  if (!motion.Lines().empty()) {
    // The extra second carries the watch past a full round: a cycle of 6 seconds is followed for
    // 7, about 420 frames.
    const int frames = static_cast<int>(std::min(motion.CycleSeconds() + 1, kLongestWatch) / kFrameSeconds);
    std::set<int> wrapReported;
    std::set<std::pair<int, int>> meetReported;
    for (int frame = 0; frame < frames; ++frame) {
      motion.Step(kFrameSeconds);
      for (const BoardMotion::Wrap& wrap : motion.LastWraps()) {
        // Either end in view is enough, since the player would see the shelf vanish or appear.
        // Areas that merely touch the view's edge do not count.
        const bool seen = wrap.left.Overlaps(view.view) || wrap.entered.Overlaps(view.view);
        if (!seen || !wrapReported.insert(wrap.shelf).second) continue;
        faults.push_back(
            fmt::format("{} wraps inside the view of OrthographicSize {}: it leaves at {} and "
                        "re-enters at {}; the view is {}",
                        Name(shelves[wrap.shelf]), orthographicSize, Describe(wrap.left), Describe(wrap.entered),
                        Describe(view.view)));
      }
      for (const std::vector<int>& members : motion.Lines()) {
        // Speeds and directions are set per shelf, so members may close in on each other; every
        // pair is compared after each step.
        for (size_t i = 0; i < members.size(); ++i) {
          for (size_t j = i + 1; j < members.size(); ++j) {
            const PlacedShelf& a = motion.Shelves()[members[i]];
            const PlacedShelf& b = motion.Shelves()[members[j]];
            if (!a.TouchArea().Overlaps(b.TouchArea()) || !meetReported.emplace(a.index, b.index).second) continue;
            faults.push_back(fmt::format("{} and {} overlap as they travel", Name(a), Name(b)));
          }
        }
      }
    }
  }
  return faults;
}

float BoardGeometry::RequiredOrthographicSize(const LevelConfig& config) {
  constexpr int kSteps = 800;  // 0.05 to 40
  for (int step = 1; step <= kSteps; ++step) {
    // Multiplying the step number avoids the rounding error that repeated adding would build up.
    const float size = 0.05f * static_cast<float>(step);
    const ScreenView view = ScreenView::At(size);
    // The shelves are placed anew for each size because the height of a board with drop shelves
    // depends on the play area's bottom.
    const std::vector<PlacedShelf> shelves = Place(config, view);
    const bool fits = std::all_of(shelves.begin(), shelves.end(), [&](const PlacedShelf& shelf) {
      return shelf.Moves() || StillShelfFits(shelves, shelf, view);
    });
    // Sizes grow, so the first fit is the smallest. A layout with no still shelves fits at once
    // and gives 0.05.
    if (fits) return size;
  }
  return 0;
}

}  // namespace game
