#pragma once
// The moving reward multiplier: a pointer sweeps over seven slots (x2 x3 x4 x5 x4 x3 x2). The
// slot under the pointer is the multiplier; the boundaries are strict, so a pointer exactly on
// one takes the outer (lower) value. The sweep goes to -rightX in 0.4 s, to +rightX in 0.8 s and
// back to 0 in 0.4 s, forever, until stopped.
#include <array>
#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Tween.h"

namespace engine {
class Node;
}

namespace game {

class MultipleItem;

struct MultipleBarMarkers {
  float fiveRightX = 45;
  float fourRightX = 125;
  float threeRightX = 200;
  float rightX = 265;
};

class MultipleBar : public engine::Behaviour {
 public:
  static constexpr std::array<int, 7> SLOT_VALUES{2, 3, 4, 5, 4, 3, 2};
  static constexpr int START_VALUE = 5;
  static constexpr int START_INDEX = 3;
  static constexpr double EDGE_SECONDS = 0.4;  // centre to one end

  static MultipleBar* Create(engine::Node* parent, engine::Vec2 at, MultipleBarMarkers markers = {});
  // The multiplier at a pointer position, and the slot it lies in (the lower index when x < 0).
  static int MultipleAt(float x, const MultipleBarMarkers& markers);
  static int SlotIndexAt(float x, const MultipleBarMarkers& markers);

  void SetUpdateCallback(std::function<void(int)> callback) { _updateCallback = std::move(callback); }
  // Back to the start (value 5, pointer in the middle) and sweeping.
  void Run();
  void Stop();
  bool IsPointerRunning() const { return _isPointerRunning; }
  int CurrentMultipleValue() const { return _currentMultipleValue; }
  int CurrentPointItemIndex() const { return _currentPointItemIndex; }
  float PointerX() const;
  const MultipleBarMarkers& Markers() const { return _markers; }

 private:
  void Track();
  void Highlight(int index);

  MultipleBarMarkers _markers;
  engine::NodeHandle _pointer;
  std::array<engine::NodeHandle, 7> _items{};
  bool _isPointerRunning = false;
  int _currentMultipleValue = START_VALUE;
  int _currentPointItemIndex = START_INDEX;
  std::function<void(int)> _updateCallback;
  engine::TweenPtr _sweep;
};

}  // namespace game
