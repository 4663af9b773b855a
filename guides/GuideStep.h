#pragma once
// One demonstrated move of a level guide, and the authored guide of one level.
#include <string>
#include <vector>

#include "common/JsonRecord.h"

namespace game {

struct ItemGridPosition {
  int row = 0;
  int column = 0;
  ItemGridPosition() = default;
  ItemGridPosition(int column, int row) : row(row), column(column) {}
  bool operator==(const ItemGridPosition&) const = default;
};
GAME_JSON_RECORD_WITH_DEFAULT(ItemGridPosition, row, column)

// Slot and container indexes of the move; -1 for none. Container indexes are positions in the
// board's container list.
struct GuideStep {
  int guideStartItemIndex = -1;
  int guideEndItemIndex = -1;
  int guideStartContainerIndex = -1;
  int guideEndContainerIndex = -1;
  ItemGridPosition startGridPosition;  // carried, not read
  ItemGridPosition endGridPosition;
  GuideStep() = default;
  GuideStep(int startItem, int endItem, int startContainer, int endContainer, ItemGridPosition startGrid,
            ItemGridPosition endGrid)
      : guideStartItemIndex(startItem),
        guideEndItemIndex(endItem),
        guideStartContainerIndex(startContainer),
        guideEndContainerIndex(endContainer),
        startGridPosition(startGrid),
        endGridPosition(endGrid) {}
  bool operator==(const GuideStep&) const = default;
};
GAME_JSON_RECORD_WITH_DEFAULT(GuideStep, guideStartItemIndex, guideEndItemIndex, guideStartContainerIndex,
                              guideEndContainerIndex, startGridPosition, endGridPosition)

// The authored guide of one campaign level; in the texts, backslash-n stands for a line break.
struct GuideConfigSetting {
  int level = 0;
  std::vector<GuideStep> guideSteps;
  bool isShowMessage = false;
  std::string messageContent;
  std::string messageDesc;
};
GAME_JSON_RECORD_WITH_DEFAULT(GuideConfigSetting, level, guideSteps, isShowMessage, messageContent, messageDesc)

// Authored texts use the two characters backslash and n for a line break.
std::string ReplaceLineBreaks(std::string text);

}  // namespace game
