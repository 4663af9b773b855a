/*
 * Shows the number of remaining layers as a row of bars and as digit pictures. Awake collects the
 * sprites, Init fixes how many bars take part, and UpdateRemainStatus then changes only their
 * alpha and the digits. Awake must therefore run before Init.
 */
#include "board/OneSlotContainer.h"

#include <fmt/format.h>

#include "board/GameTextures.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"

namespace game {

void OneSlotContainer::Awake() {
  BaseContainer::Awake();
  _bars.clear();
  if (engine::Node* bar = GetNode().Find("Bar"))
    for (engine::Node* child : bar->Children())
      if (auto* sprite = child->GetComponent<engine::SpriteRenderer>()) _bars.push_back(sprite);
  _digits.clear();
  if (engine::Node* text = GetNode().Find("Text"))
    for (engine::Node* child : text->Children())
      if (auto* sprite = child->GetComponent<engine::SpriteRenderer>()) _digits.push_back(sprite);
}

void OneSlotContainer::Init(const ContainerInfo& containerInfo, int index) {
  BaseContainer::Init(containerInfo, index);
  _layerCount = static_cast<int>(containerInfo.itemsInLayer.size());
  // Bars beyond the starting layer count are switched off here and stay off during later updates.
  for (size_t i = 0; i < _bars.size(); ++i) _bars[i]->GetNode().SetActive(static_cast<int>(i) < _layerCount);
  UpdateRemainStatus(_layerCount);
}

void OneSlotContainer::UpdateRemainStatus(int remaining) {
  // With 5 layers and 3 remaining, bars 4 and 3 turn transparent and 2 to 0 stay white. White is
  // set first, so a bar reappears if the count rises again.
  for (int i = std::min<int>(_layerCount, static_cast<int>(_bars.size())) - 1; i >= 0; --i) {
    engine::SpriteRenderer* bar = _bars[static_cast<size_t>(i)];
    bar->tint = engine::Color::White();
    if (i >= remaining) bar->tint.a = 0;
  }
  _remainText = fmt::format("{}", remaining);
  // Right-aligned digits; unused digit places stay empty.
  for (size_t place = 0; place < _digits.size(); ++place) {
    // With three places and "12", place 0 is hidden, place 1 shows 1 and place 2 shows 2.
    const size_t fromRight = _digits.size() - 1 - place;
    engine::SpriteRenderer* digit = _digits[place];
    const bool shown = fromRight < _remainText.size();
    digit->GetNode().SetActive(shown);
    if (shown)
      digit->texture = fmt::format("{}{}", GameTextures::Digit, _remainText[_remainText.size() - 1 - fromRight]);
  }
}

int OneSlotContainer::VisibleBarCount() const {
  int count = 0;
  for (const auto* bar : _bars)
    if (bar->GetNode().ActiveSelf() && bar->tint.a > 0) ++count;
  return count;
}

}  // namespace game
