#pragma once
// The feedback form after fewer than five stars: one button per offered reason ({Reason}Btn, at
// most one on, and once one is on one always stays on), SubmitBtn (only while a reason is on:
// hands the reason to the callback; "Other" also opens the feedback mail) and CloseBtn.
#include <functional>
#include <vector>

#include "dialogs/AppRateLocalizations.h"
#include "ui/BasePanel.h"

namespace engine {
class Engine;
}

namespace game {

class AppRateFeedbackPanel : public BasePanel {
 public:
  static constexpr const char* NAME = "Panel/AppRateFeedbackPanel";
  static constexpr const char* MAIL_FAILED = "Function/AppRateFeedback/MailFailed";
  static const std::vector<FeedbackReason>& DefaultOptions();
  using FeedbackCallback = std::function<void(FeedbackReason)>;

  static void RegisterPrefab(engine::Engine& engine);
  static AppRateFeedbackPanel* Show(bool isGlobal = false);
  // The feedback mail to the contact address of the settings, with a toast when it cannot open.
  // True when the mail was handed to the system.
  static bool SendFeedbackMail(FeedbackReason reason);

  void SetFeedbackCallback(FeedbackCallback callback) { _feedbackCallback = std::move(callback); }
  void Awake() override;
  // Turns the reason's item on as a press would; nothing for a reason not offered.
  void Choose(FeedbackReason reason);
  FeedbackReason CurrentReason() const { return _currentFeedbackReason; }

 private:
  void Init();
  void Submit();
  void Draw();

  std::vector<FeedbackReason> _feedbackOptions;
  FeedbackReason _currentFeedbackReason = FeedbackReason::None;
  FeedbackCallback _feedbackCallback;
};

}  // namespace game
