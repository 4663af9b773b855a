#pragma once
// The pictures of one goods kind, from the "ItemConfig" record. Pictures are resource paths
// ("Textures/NewItems/7"); empty when the record names none.
#include <string>
#include <vector>

#include "common/JsonRecord.h"

#include "content/ItemColor.h"
#include "content/ItemKind.h"

namespace game {

struct ItemAssetConfig {
  int id = 0;
  std::string sprite;
  std::string spriteNew;
  std::string spriteHidden;
  ItemKind kind = ItemKind::Fruit;
  std::vector<ItemColor> colors;
};
GAME_JSON_RECORD_WITH_DEFAULT(ItemAssetConfig, id, sprite, spriteNew, spriteHidden, kind, colors)

}  // namespace game
