/*
 * Builds the feedback form's template and runs a shown form: a press on a reason goes through
 * Choose to Draw, which recolours the items and enables the submit button, and Submit then hands
 * the reason on. The chosen reason is the state Draw works from, so a change of it is followed by
 * a Draw. The mail step is static and needs no open form, which lets the thank-you dialog use it
 * too.
 */
#include "dialogs/AppRateFeedbackPanel.h"

#include <algorithm>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "dialogs/SettingsPanel.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/AppRateSettings.h"
#include "services/QuorilSauce.h"
#include "ui/ClickSound.h"
#include "ui/GlobalToastManager.h"
#include "ui/ManagedPanel.h"
#include "ui/PanelRegistry.h"
#include "ui/RevealAnimations.h"
#include "ui/SlicedImage.h"
#include "ui/ThemeWidgets.h"

namespace game {
namespace {

// TooEasy gives "TooEasyBtn". The template, Awake and Draw all take the node name from here,
// because a lookup that misses is skipped without a log.
std::string ItemName(FeedbackReason reason) { return std::string(AppRateLocalizations::Name(reason)) + "Btn"; }

constexpr float ITEM_TOP = 250;
// Item i sits at 250 - 96 * i, so the six reasons run from 250 down to -230, with 12 units between
// buttons 84 high.
constexpr float ITEM_STEP = 96;

}  // namespace

// Built once, on the first call, so the reference stays valid. The template and each panel's own
// list both come from it, which keeps the buttons drawn and the reasons accepted the same.
const std::vector<FeedbackReason>& AppRateFeedbackPanel::DefaultOptions() {
  // "Other" is offered last: its answer is the one that opens the mail.
  static const std::vector<FeedbackReason> options{FeedbackReason::AppFreeze, FeedbackReason::AppLoadingSlowly,
                                                   FeedbackReason::ToManyAds, FeedbackReason::TooEasy,
                                                   FeedbackReason::TooHard,   FeedbackReason::Other};
  return options;
}

void AppRateFeedbackPanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PanelRegistry::PrefabPath(NAME), [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("AppRateFeedbackPanel", parent);
    ThemeWidgets::Backdrop(panel);
    engine::Node* window = ThemeWidgets::Window(panel, {0, 0}, {620, 1000}, "Function/AppRateFeedback/Title");
    ThemeWidgets::MakeCloseButton(window, {282, 470});
    ThemeWidgets::MakeText(window, "Question", "Function/AppRateFeedback/Question", {0, 350}, {540, 50},
                           Theme::BODY_SIZE, Theme::TEXT_DARK, true);
    engine::Node* items = ThemeWidgets::MakeNode(window, "Items");
    const std::vector<FeedbackReason>& options = DefaultOptions();
    for (size_t i = 0; i < options.size(); ++i) {
      // One selector item per reason, labelled with its term.
      engine::Button* item =
          ThemeWidgets::MakeButton(items, ItemName(options[i]), ButtonStyle::Blue, {0, ITEM_TOP - ITEM_STEP * i},
                                   {520, 84}, AppRateLocalizations::Term(options[i]));
      ThemeWidgets::Label(item)->fontSize = Theme::SMALL_SIZE;
      ThemeWidgets::MakeOutlinedText(&item->GetNode(), "Check", "\xE2\x9C\x93", {-222, 4}, {60, 60},
                                     Theme::BUTTON_TEXT_SIZE);
    }
    ThemeWidgets::MakeButton(window, "SubmitBtn", ButtonStyle::Green, {0, -390}, {360, 112},
                             "Function/AppRateFeedback/Submit");
    panel->AddComponent<AppRateFeedbackPanel>();
    panel->SetActive(false);
    return panel;
  });
}

AppRateFeedbackPanel* AppRateFeedbackPanel::Show(bool isGlobal) {
  AppRateFeedbackPanel* panel = CreateManagedPanel<AppRateFeedbackPanel>(NAME, isGlobal);
  if (panel != nullptr) panel->Init();
  return panel;
}

// Without the submit or close button nothing is bound and the list of options stays empty, so
// Choose then refuses every reason.
void AppRateFeedbackPanel::Awake() {
  engine::Button* submit = ThemeWidgets::FindButton(GetNode(), "Window/SubmitBtn");
  engine::Button* close = ThemeWidgets::FindButton(GetNode(), "Window/CloseBtn");
  if (submit == nullptr || close == nullptr) {
    engine::LogError("AppRateFeedbackPanel: the layout lacks its buttons");
    return;
  }
  _feedbackOptions = DefaultOptions();
  for (FeedbackReason reason : _feedbackOptions)
    if (engine::Button* item = ThemeWidgets::FindButton(GetNode(), "Window/Items/" + ItemName(reason)))
      ClickSound::Bind(item, [this, reason] { Choose(reason); });
  ClickSound::Bind(submit, [this] { Submit(); });
  ClickSound::Bind(close, [this] { Close(); });
}

void AppRateFeedbackPanel::Init() {
  // Cleared before Draw, so the form opens with no item on and submit disabled.
  _currentFeedbackReason = FeedbackReason::None;
  Draw();
  Open();
  engine::Node* window = GetNode().Find("Window");
  RevealAnimations::Prepare(window);
  RevealAnimations::Pop(window, 1.05f, 0.2, 0.1);
}

void AppRateFeedbackPanel::Choose(FeedbackReason reason) {
  // None is not among the options, so a choice cannot be taken back through here.
  if (std::find(_feedbackOptions.begin(), _feedbackOptions.end(), reason) == _feedbackOptions.end()) return;
  _currentFeedbackReason = reason;  // pressing the one that is on keeps it on
  Draw();
}

// Redraws every item from the current reason, so the one that was on before goes off without being
// remembered. A missing node is skipped, but a Face or Lip that exists must carry a SlicedImage.
void AppRateFeedbackPanel::Draw() {
  for (FeedbackReason reason : _feedbackOptions) {
    const bool on = reason == _currentFeedbackReason;
    const ButtonColors colors = Theme::Colors(on ? ButtonStyle::Gold : ButtonStyle::Blue);
    const std::string item = "Window/Items/" + ItemName(reason);
    if (engine::Node* check = GetNode().Find(item + "/Check")) check->SetActive(on);
    if (engine::Node* face = GetNode().Find(item + "/Face")) face->GetComponent<SlicedImage>()->color = colors.face;
    if (engine::Node* lip = GetNode().Find(item + "/Lip")) lip->GetComponent<SlicedImage>()->color = colors.lip;
  }
  if (engine::Button* submit = ThemeWidgets::FindButton(GetNode(), "Window/SubmitBtn"))
    submit->interactable = _currentFeedbackReason != FeedbackReason::None;
}

void AppRateFeedbackPanel::Submit() {
  if (_currentFeedbackReason == FeedbackReason::None) return;
  // The reason and the callback are copied before Close, so nothing after it reads the panel's
  // members. The callback runs before the mail is opened.
  const FeedbackReason reason = _currentFeedbackReason;
  FeedbackCallback callback = _feedbackCallback;
  Close();
  if (callback) callback(reason);
  if (reason == FeedbackReason::Other) SendFeedbackMail(reason);
}

bool AppRateFeedbackPanel::SendFeedbackMail(FeedbackReason reason) {
  const std::optional<AppRateSettings> settings = AppRateSettings::Load();
  // Without settings there is no contact address, and the result is false with no toast.
  if (!settings) return false;
  std::string body = fmt::format("Shelf Trio {}\n", SettingsPanel::AppVersion());
  // The thank-you dialog passes None, which leaves the mail with the version line alone.
  if (reason != FeedbackReason::None)
    body += fmt::format("About: {}\n", engine::Tr(AppRateLocalizations::Term(reason)));
  switch (QuorilSauce::SendFeedbackMail(settings->ContactEmail, body)) {
    case QuorilSauce::MailOutcome::Sent: return true;
    case QuorilSauce::MailOutcome::NotSet: return false;
    // Of the three outcomes, this one alone goes on to the toast.
    case QuorilSauce::MailOutcome::Failed: break;
  }
  GlobalToastManager::Instance()->ShowToast(MAIL_FAILED);
  return false;
}

}  // namespace game
