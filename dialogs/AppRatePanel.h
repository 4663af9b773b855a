#pragma once
// The rating dialog. Style1: the player picks the stars (a touch or a drag over them), then
// RateBtn appears; five stars open the store page, fewer lead to the feedback form or the
// thank-you dialog. Style2: five stars preselected, FiveStarBtn (the store page) and
// OtherStarsBtn (the feedback step). The stars are Star1Btn ... Star5Btn; CloseBtn closes
// without rating.
#include <functional>

#include "dialogs/AppRateLocalizations.h"
#include "ui/BasePanel.h"

namespace engine {
class Engine;
}

namespace game {

enum class AppRatePanelStyle { Style1 = 0, Style2 = 1 };

class AppRatePanel : public BasePanel {
 public:
  static constexpr const char* NAME = "Panel/AppRatePanel";
  static constexpr int STAR_COUNT = 5;
  static constexpr int RATE_INDEX = 4;  // the fifth star
  static constexpr const char* STORE_FAILED = "Function/AppRate/StoreFailed";
  using RateCallback = std::function<void(int stars)>;
  using FeedbackCallback = std::function<void(FeedbackReason)>;

  static void RegisterPrefab(engine::Engine& engine);
  // The dialog on the scene's (or the process-wide) panel manager; nullptr without its template.
  static AppRatePanel* Show(AppRatePanelStyle style = AppRatePanelStyle::Style1, bool isGlobal = false);
  // After fewer than five stars: the feedback form when the settings allow it, else the thanks.
  static void ShowThanksOrFeedback(bool isGlobal, FeedbackCallback feedbackCallback);

  void SetRateCallback(RateCallback callback) { _rateCallback = std::move(callback); }
  void SetFeedbackCallback(FeedbackCallback callback) { _feedbackCallback = std::move(callback); }

  void Awake() override;
  // Chooses the star at that index (0 to 4) as a touch would.
  void ChooseStar(int starIndex);
  int CurrentStarIndex() const { return _currentStarIndex; }
  AppRatePanelStyle Style() const { return _style; }

 private:
  void Init(AppRatePanelStyle style);
  void Rate();
  void RateFive();
  void RateOther();
  void OpenStore();
  void ThanksOrFeedback();
  void DrawStars(int selectedUpTo);

  AppRatePanelStyle _style = AppRatePanelStyle::Style1;
  int _currentStarIndex = -1;
  RateCallback _rateCallback;
  FeedbackCallback _feedbackCallback;
};

}  // namespace game
