#pragma once
// The saved flag of the first-launch tutorial: once finished, it never shows again.
namespace game {

struct GuideDataConstants {
  static constexpr const char* IS_THROUGH_GUIDE = "IsThroughGuide";
};

class GuideDataManager {
 public:
  static bool GetIsThroughGuide();
  static void SetIsThroughGuide(bool isThroughGuide);
};

}  // namespace game
