#pragma once
// The shared rules of unlockable content: when an item is offered (its open rule), what unlocking
// it costs (its unlock rule), and the record every unlockable style is built from.
#include <string>

#include "content/StyleDesign.h"

namespace game {

enum class OpenType : int { Default = 0, Level = 1, HardLevel = 2 };
enum class UnlockType : int { Default = 0, Currency = 1, Video = 2 };

struct BaseUnlockInfo {
  int id = 0;
  int sortId = 0;
  std::string name;
  std::string desc;
  UnlockType unlockType = UnlockType::Default;
  int unlockCondition = 0;
  OpenType openType = OpenType::Default;
  int openCondition = 0;

  static BaseUnlockInfo FromDesign(const StyleDesign& row);
};

class UnlockRules {
 public:
  // Styles accept Default and Level; HardLevel and unknown values are never open for them.
  // Challenge levels pass their completed hard-level count to accept HardLevel too.
  static bool IsOpen(OpenType openType, int openCondition, int campaignLevel, int completedHardLevels = -1);
  // A price or a number of videos below 0 is a data error (the item would pay the player or
  // unlock for nothing); rows with one are left out, logged.
  static bool HasValidCost(UnlockType unlockType, int unlockCondition);
};

}  // namespace game
