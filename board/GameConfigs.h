#pragma once
// Fixed numbers of the board: grid units, container widths, combo windows, times.
#include "board/LevelConfig.h"

namespace game {

class GameConfigs {
 public:
  static constexpr float EACH_CONTAINER_HORIZONAL_UNIT_DISTANCE = 0.593f;
  static constexpr float EACH_CONTAINER_VERTICAL_UNIT_DISTANCE = 0.61f;
  static constexpr float CONTAINER_NORMAL_WIDTH = 3.36f;
  static constexpr float CONTAINER_MOVE_WIDTH = 3.36f;
  static constexpr float CONTAINER_SINGLE_WIDTH = 1.29f;
  static constexpr float CONTAINER_ONESLOT_WIDTH = 1.29f;
  // A shelf's touch area is CONTAINER_TOUCH_HEIGHT high and centred CONTAINER_TOUCH_RAISE above the
  // shelf's position; its back panel reaches CONTAINER_PANEL_MARGIN further up and down, its end
  // pieces CONTAINER_END_OVERHANG beyond its width on each side.
  static constexpr float CONTAINER_TOUCH_HEIGHT = 1.5f;
  static constexpr float CONTAINER_TOUCH_RAISE = 0.1f;
  static constexpr float CONTAINER_PANEL_MARGIN = 0.1f;
  static constexpr float CONTAINER_END_OVERHANG = 0.11f;
  static constexpr int LONE_MOVER_SPACING = 5;  // grid steps between a lone mover and itself

  static constexpr float COMBO_COUNTDOWN_1 = 27;
  static constexpr float COMBO_COUNTDOWN_2 = 26;
  static constexpr float COMBO_COUNTDOWN_3 = 25;
  static constexpr float COMBO_COUNTDOWN_4 = 23;
  static constexpr float COMBO_COUNTDOWN_5 = 21;
  static constexpr float COMBO_COUNTDOWN_6 = 18;
  static constexpr float COMBO_COUNTDOWN_7 = 16;
  static constexpr float COMBO_COUNTDOWN_8 = 15;
  static constexpr float COMBO_COUNTDOWN_9 = 13;
  static constexpr float COMBO_COUNTDOWN_10 = 11;
  static constexpr float COMBO_COUNTDOWN_11 = 9;
  static constexpr float COMBO_COUNTDOWN_12 = 7;
  static constexpr float COMBO_COUNTDOWN_13 = 5;

  static constexpr int REVEVE_ADD_DURATION = 30;
  static constexpr int BOOSTER_ADD_TIME = 30;  // seconds the add-time booster adds to the countdown and the total
  static constexpr int ALERT_REMINDER_SECONDS = 20;
  static constexpr float TIME_FREEZE_DURATION = 10;
  static constexpr float MOVE_SMOOTHING = 0.05f;

  static constexpr double ITEM_BACK_DURATION = 0.1;  // a dropped item gliding back
  static constexpr double ITEM_MOVE_DURATION = 0.2;  // placement and back-to-front moves
  static constexpr double MERGE_REFILL_WAIT = 0.3;   // merge to refill
  static constexpr float BACK_LAYER_RAISE = 0.2f;    // back layers stand this much higher
  static constexpr float LAYER_DEPTH_STEP = 0.1f;    // z step between depth layers
  static constexpr const char* BACK_LAYER_TINT = "414141";
  static constexpr float BACK_LAYER_SCALE = 0.78f;  // back-layer goods are drawn this much smaller

  static constexpr int ITEM_ORDER_AT_REST = 1000;
  static constexpr int ITEM_ORDER_MOVING = 2010;

  static float GetContainerWidth(int containerType);
  // The window of a chain of comboCount merges.
  static float GetComboCountdown(int comboCount);
};

}  // namespace game
