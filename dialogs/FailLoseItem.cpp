/*
 * Builds the template of one loss entry and fills copies of it. The template's icon and amount
 * start empty; Show picks the texture by the name of the loss type and writes the amount behind a
 * minus sign.
 */
#include "dialogs/FailLoseItem.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/Theme.h"
#include "ui/ThemeWidgets.h"

namespace game {

void FailLoseItem::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* node = e.world.CreateNode("FailLoseItem", parent);
    ThemeWidgets::MakeBox(node, "Well", {0, 10}, {WIDTH - 14, 136}, Theme::WELL_FILL, 30);
    // The picture and its amount both inside the well.
    ThemeWidgets::MakeIcon(node, "Icon", "", {0, 30}, {80, 80});
    ThemeWidgets::MakeOutlinedText(node, "Amount", "", {0, -32}, {WIDTH - 24, 46}, Theme::BODY_SIZE);
    node->AddComponent<FailLoseItem>();
    return node;
  });
}

// May be called again on a reused item: record, picture and text are overwritten, and the node is
// switched back on because the bar switches surplus items off.
void FailLoseItem::Show(const FailLoseItemInfo& info) {
  _info = info;
  GetNode().SetActive(true);
  if (engine::Node* icon = GetNode().Find("Icon"))
    icon->GetComponent<engine::Image>()->texture =
        fmt::format("FailLoseItemBar/Textures/{}", FailLoseItemTypeName(info.itemType));
  if (engine::Node* amount = GetNode().Find("Amount"))
    amount->GetComponent<engine::Text>()->text = fmt::format("-{}", info.amount);
}

}  // namespace game
