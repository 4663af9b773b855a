/*
 * Draws one reward as a small node tree: a container, then a picture or a substitute text, then
 * the amount. The configuration found for the type decides which of the first two is made.
 */
#include "ui/RewardIcon.h"

#include "economy/RewardManager.h"
#include "engine/Node.h"
#include "ui/ThemeWidgets.h"

namespace game {

engine::Node* RewardIcon::Make(engine::Node* parent, const std::string& name, RewardType type, const std::string& count,
                               engine::Vec2 at, float size) {
  engine::Node* node = ThemeWidgets::MakeNode(parent, name, at);
  const RewardConfig* config = RewardManager::FindRewardConfig(type);
  // A type without configuration shows "?", one without a picture shows its name.
  if (config != nullptr && !config->RewardImage().empty()) {
    ThemeWidgets::MakeIcon(node, "Icon", config->RewardImage(), {0, size * 0.12f}, {size, size});
  } else {
    ThemeWidgets::MakeOutlinedText(node, "Icon", config != nullptr ? config->Name() : "?", {0, size * 0.12f},
                                   {size * 1.6f, size * 0.5f}, Theme::SMALL_SIZE);
  }
  // The offsets follow size: at 100 the picture sits 12 above the node's origin and the amount 52
  // below it.
  ThemeWidgets::MakeOutlinedText(node, "CountText", count, {0, -size * 0.52f}, {size * 1.6f, 40}, Theme::SMALL_SIZE);
  return node;
}

}  // namespace game
