/*
 * Builds one slot of a multiplier bar as a node with a face box and an outlined text, and switches
 * it between the highlighted and the dimmed look. SetSelected finds both children by name, so
 * "Face" and "Value" must match in the two methods.
 */
#include "dialogs/MultipleItem.h"

#include <fmt/format.h>

#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/SlicedImage.h"
#include "ui/ThemeWidgets.h"

namespace game {

MultipleItem* MultipleItem::Create(engine::Node* bar, int index, int value, float left, float right,
                                   engine::Color face) {
  engine::Node* node = ThemeWidgets::MakeNode(bar, fmt::format("MultipleItem{}", index), {(left + right) / 2, 0});
  // The face is 4 narrower than the slot, so neighbours show a gap: edges -100 and -40 give a
  // centre of -70 and a face 56 wide.
  ThemeWidgets::MakeBox(node, "Face", {0, 0}, {right - left - 4, 76}, face, 14);
  ThemeWidgets::MakeOutlinedText(node, "Value", fmt::format("x{}", value), {0, 0}, {right - left, 70}, 32);
  auto* item = node->AddComponent<MultipleItem>();
  item->multipleValue = value;
  item->SetSelected(false);
  return item;
}

void MultipleItem::SetSelected(bool selected) {
  _selected = selected;
  if (engine::Node* text = GetNode().Find("Value")) {
    auto* t = text->GetComponent<engine::Text>();
    t->color = {1, 1, 1, selected ? 1.f : OTHER_ALPHA};
    text->SetLocalScale(selected ? 1.25f : 1.f);
  }
  if (engine::Node* face = GetNode().Find("Face")) {
    auto* box = face->GetComponent<SlicedImage>();
    box->color.a = selected ? 1.f : 0.72f;
  }
}

}  // namespace game
