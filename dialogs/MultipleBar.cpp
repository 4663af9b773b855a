/*
 * Builds a bar of seven value slots and sweeps a pointer across it in an endless tween. Each tween
 * update turns the pointer's position into a multiplier, and only a change of value moves the
 * highlight and reaches the callback. The position-to-value functions are static and depend on the
 * markers alone, so the drawn slots and the computed value agree as long as both use the same
 * markers.
 */
#include "dialogs/MultipleBar.h"

#include <cmath>

#include "dialogs/MultipleItem.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "ui/Theme.h"
#include "ui/ThemeWidgets.h"

namespace game {

MultipleBar* MultipleBar::Create(engine::Node* parent, engine::Vec2 at, MultipleBarMarkers markers) {
  engine::Node* node = ThemeWidgets::MakeNode(parent, "MultipleBar", at);
  node->AddComponent<engine::CanvasGroup>();
  // The outer slots reach 20 past the sweep's turning point; with the default markers that is 265
  // + 20 = 285, so the pointer turns inside them.
  const float end = markers.rightX + 20;
  ThemeWidgets::MakeBox(node, "Track", {0, 0}, {2 * end + 16, 96}, Theme::OUTLINE, 22);
  // Slot edges from left to right, mirrored about the middle.
  const float edges[8] = {-end,
                          -markers.threeRightX,
                          -markers.fourRightX,
                          -markers.fiveRightX,
                          markers.fiveRightX,
                          markers.fourRightX,
                          markers.threeRightX,
                          end};
  const engine::Color faces[4] = {engine::Color::FromHex("3C9DF2"), engine::Color::FromHex("45C25E"),
                                  engine::Color::FromHex("FF8A3D"), engine::Color::FromHex("F2554E")};
  auto* bar = node->AddComponent<MultipleBar>();
  bar->_markers = markers;
  for (int i = 0; i < 7; ++i) {
    // Values run from 2 to 5, so value - 2 picks one of the four faces, and slots of equal value
    // share a colour.
    const int value = SLOT_VALUES[static_cast<size_t>(i)];
    bar->_items[static_cast<size_t>(i)] =
        MultipleItem::Create(node, i, value, edges[i], edges[i + 1], faces[value - 2])->GetNode().Handle();
  }
  bar->_pointer = ThemeWidgets::MakeIcon(node, "Pointer", "Textures/UI/Pointer", {0, 62}, {52, 52})->GetNode().Handle();
  bar->Highlight(START_INDEX);
  return bar;
}

// The bands are nested, so the narrowest is tested first. With the default markers x = 45 fails
// the first test and gives 4.
int MultipleBar::MultipleAt(float x, const MultipleBarMarkers& m) {
  if (-m.fiveRightX < x && x < m.fiveRightX) return 5;
  if (-m.fourRightX < x && x < m.fourRightX) return 4;
  if (-m.threeRightX < x && x < m.threeRightX) return 3;
  return 2;
}

int MultipleBar::SlotIndexAt(float x, const MultipleBarMarkers& m) {
  // At x = -130 the value is 3, so the distance from the middle is 2 and the slot is 3 - 2 = 1.
  const int fromMiddle = 5 - MultipleAt(x, m);  // 0 in the middle band, 3 outside
  return x < 0 ? START_INDEX - fromMiddle : START_INDEX + fromMiddle;
}

float MultipleBar::PointerX() const {
  const engine::Node* pointer = GetEngine().world.Get(_pointer);
  return pointer != nullptr ? pointer->LocalPosition().x : 0;
}

void MultipleBar::Run() {
  engine::Node* pointer = GetEngine().world.Get(_pointer);
  if (pointer == nullptr) return;
  if (_sweep) _sweep->Kill();
  engine::Vec3 p = pointer->LocalPosition();
  p.x = 0;
  pointer->SetLocalPosition(p);
  // The value is reset directly, so the callback isn't told about the return to 5.
  _currentMultipleValue = START_VALUE;
  Highlight(START_INDEX);
  engine::TweenManager& tweens = GetEngine().tweens;
  const float r = _markers.rightX;
  auto sweep = tweens.MakeSequence();
  sweep->Append(tweens.MoveLocal(pointer, {-r, p.y, p.z}, EDGE_SECONDS)->SetEase(engine::Ease::Linear));
  sweep->Append(tweens.MoveLocal(pointer, {r, p.y, p.z}, 2 * EDGE_SECONDS)->SetEase(engine::Ease::Linear));
  sweep->Append(tweens.MoveLocal(pointer, {0, p.y, p.z}, EDGE_SECONDS)->SetEase(engine::Ease::Linear));
  // One loop ends at 0, where it began, so the repeat shows no jump. The middle leg is twice as
  // long in both distance and time, which keeps the speed even.
  sweep->SetLoops(-1)->SetLink(pointer)->OnUpdate([this] { Track(); });
  _sweep = sweep;
  _isPointerRunning = true;
}

void MultipleBar::Stop() {
  if (!_isPointerRunning) return;
  _isPointerRunning = false;
  if (_sweep) _sweep->Kill();
  _sweep.reset();
  // A last reading makes the value match the place where the pointer rests; it can still fire the
  // callback.
  Track();
}

void MultipleBar::Track() {
  const float x = PointerX();
  const int value = MultipleAt(x, _markers);
  if (value == _currentMultipleValue) return;
  _currentMultipleValue = value;
  Highlight(SlotIndexAt(x, _markers));
  if (_updateCallback) _updateCallback(value);
}

void MultipleBar::Highlight(int index) {
  _currentPointItemIndex = index;
  for (size_t i = 0; i < _items.size(); ++i)
    if (engine::Node* item = GetEngine().world.Get(_items[i]))
      item->GetComponent<MultipleItem>()->SetSelected(static_cast<int>(i) == index);
}

}  // namespace game
