/*
 * Builds a rating dialog that holds both styles at once and lets Init show one of them. A star
 * touched or dragged over goes to ChooseStar, which keeps the index and has DrawStars colour the
 * row. The rating buttons report a star count from 1 to 5 to the rate callback first, then either
 * open the store and close, or close and go on to the feedback form or the thanks. Inside the
 * panel stars are counted from 0, with -1 for none chosen.
 */
#include "dialogs/AppRatePanel.h"

#include <string>

#include "dialogs/AppRateFeedbackPanel.h"
#include "dialogs/AppRateThanksPanel.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "services/AppRateSettings.h"
#include "services/QuorilDataManager.h"
#include "services/QuorilSauce.h"
#include "ui/ClickSound.h"
#include "ui/GlobalToastManager.h"
#include "ui/ManagedPanel.h"
#include "ui/PanelRegistry.h"
#include "ui/RevealAnimations.h"
#include "ui/ThemeWidgets.h"

namespace game {
namespace {

constexpr engine::Color STAR_ON = engine::Color::FromBytes(0xFF, 0xC8, 0x2E);
constexpr engine::Color STAR_OFF{0.55f, 0.5f, 0.45f, 0.4f};

// Index 0 gives "Star1Btn" and index 4 "Star5Btn"; the template and the later lookups both rely on
// it.
std::string StarName(int index) { return "Star" + std::to_string(index + 1) + "Btn"; }

// A star of the row: a touch on it, or a drag that started on any star and moves over it,
// chooses it.
class StarButton : public engine::Button {
 public:
  int index = 0;
  std::function<void(int)> onChoose;

  void OnPointerDown(const engine::Canvas& canvas, engine::Vec2 screen) override {
    Button::OnPointerDown(canvas, screen);
    // Chooses on the press, without waiting for the release. A star that is not interactable
    // ignores it, which is what holds Style2 at five.
    if (interactable && onChoose) onChoose(index);
  }
  void OnPointerDrag(const engine::Canvas& canvas, engine::Vec2 screen, bool inside) override {
    Button::OnPointerDrag(canvas, screen, inside);
    const engine::Node* row = GetNode().Parent();
    if (row == nullptr || !interactable || !onChoose) return;
    // The star receiving the drag tests all the stars of its row and reports the index of the one
    // under the pointer through its own callback. Between or outside the stars nothing is
    // reported, so the last choice stays. The same star may be reported again and again;
    // ChooseStar drops the repeats.
    for (const engine::Node* star : row->Children())
      if (const auto* other = star->GetComponent<StarButton>();
          other != nullptr && other->ContainsScreenPoint(canvas, screen))
        onChoose(other->index);
  }
};

}  // namespace

void AppRatePanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PanelRegistry::PrefabPath(NAME), [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("AppRatePanel", parent);
    ThemeWidgets::Backdrop(panel);
    engine::Node* window = ThemeWidgets::Window(panel, {0, 0}, {620, 720}, "Function/AppRate/Title");
    ThemeWidgets::MakeCloseButton(window, {282, 330});
    ThemeWidgets::MakeText(window, "Question", "Function/AppRate/Question", {0, 235}, {540, 56}, Theme::BODY_SIZE,
                           Theme::TEXT_DARK, true);
    ThemeWidgets::MakeText(window, "Hint", "Function/AppRate/Hint", {0, 175}, {540, 44}, Theme::SMALL_SIZE);
    engine::Node* stars = ThemeWidgets::MakeNode(window, "Stars", {0, 30});
    for (int i = 0; i < STAR_COUNT; ++i) {
      // The x positions are -216, -108, 0, 108 and 216, which centres the row; stars 104 wide
      // leave a gap of 4.
      engine::Node* star = ThemeWidgets::MakeNode(stars, StarName(i), {-216.0f + 108.0f * i, 0});
      auto* button = star->AddComponent<StarButton>();
      button->index = i;
      button->size = {104, 104};
      button->pressedTint = Theme::PRESSED_TINT;
      button->disabledTint = engine::Color::White();  // Style2's fixed stars keep their colours
      ThemeWidgets::MakeIcon(star, "Icon", "Textures/UI/Star", {0, 0}, {96, 96})->color = STAR_OFF;
    }
    engine::Node* style1 = ThemeWidgets::MakeNode(window, "Style1");
    // Its x of 216 is that of the fifth star.
    ThemeWidgets::MakeIcon(style1, "Hand", "Textures/UI/Pointer", {216, 112}, {56, 56});
    ThemeWidgets::MakeButton(style1, "RateBtn", ButtonStyle::Green, {0, -200}, {360, 112}, "Function/AppRate/Rate");
    engine::Node* style2 = ThemeWidgets::MakeNode(window, "Style2");
    ThemeWidgets::MakeButton(style2, "FiveStarBtn", ButtonStyle::Gold, {0, -130}, {420, 112},
                             "Function/AppRate/FiveStars");
    ThemeWidgets::MakeButton(style2, "OtherStarsBtn", ButtonStyle::Blue, {0, -260}, {420, 100},
                             "Function/AppRate/OtherStars");
    panel->AddComponent<AppRatePanel>();
    panel->SetActive(false);
    return panel;
  });
}

AppRatePanel* AppRatePanel::Show(AppRatePanelStyle style, bool isGlobal) {
  AppRatePanel* panel = CreateManagedPanel<AppRatePanel>(NAME, isGlobal);
  if (panel != nullptr) panel->Init(style);
  return panel;
}

// All the buttons outside the star row must be there, whichever style is shown later, or nothing
// is bound at all. A missing star is only skipped.
void AppRatePanel::Awake() {
  engine::Node* window = GetNode().Find("Window");
  engine::Button* rate = ThemeWidgets::FindButton(GetNode(), "Window/Style1/RateBtn");
  engine::Button* five = ThemeWidgets::FindButton(GetNode(), "Window/Style2/FiveStarBtn");
  engine::Button* other = ThemeWidgets::FindButton(GetNode(), "Window/Style2/OtherStarsBtn");
  engine::Button* close = ThemeWidgets::FindButton(GetNode(), "Window/CloseBtn");
  if (window == nullptr || rate == nullptr || five == nullptr || other == nullptr || close == nullptr) {
    engine::LogError("AppRatePanel: the layout lacks its buttons");
    return;
  }
  for (int i = 0; i < STAR_COUNT; ++i)
    if (engine::Node* star = window->Find("Stars/" + StarName(i)))
      if (auto* button = star->GetComponent<StarButton>()) button->onChoose = [this](int index) { ChooseStar(index); };
  ClickSound::Bind(rate, [this] { Rate(); });
  ClickSound::Bind(five, [this] { RateFive(); });
  ClickSound::Bind(other, [this] { RateOther(); });
  ClickSound::Bind(close, [this] { Close(); });
}

void AppRatePanel::Init(AppRatePanelStyle style) {
  _style = style;
  // Style and index are set before ChooseStar is called below: it ignores an index that is already
  // current, and it looks at the style to decide about RateBtn.
  _currentStarIndex = -1;
  const bool first = style == AppRatePanelStyle::Style1;
  GetNode().Find("Window/Style1")->SetActive(first);
  GetNode().Find("Window/Style2")->SetActive(!first);
  GetNode().Find("Window/Style1/Hand")->SetActive(true);
  GetNode().Find("Window/Style1/RateBtn")->SetActive(false);
  if (engine::Text* hint = ThemeWidgets::FindText(GetNode(), "Window/Hint"))
    hint->SetTerm(first ? "Function/AppRate/Hint" : "Function/AppRate/FiveStarsHint");
  // No index is at or below -1, so this turns the whole row off.
  DrawStars(-1);
  // Style2 stands on five stars; its two buttons say what the player means.
  for (int i = 0; i < STAR_COUNT; ++i)
    if (auto* star = ThemeWidgets::FindButton(GetNode(), "Window/Stars/" + StarName(i))) star->interactable = first;
  // Calls the panel directly, so the disabled stars do not stand in the way.
  if (!first) ChooseStar(RATE_INDEX);
  Open();
  engine::Node* window = GetNode().Find("Window");
  RevealAnimations::Prepare(window);
  RevealAnimations::Pop(window, 1.05f, 0.2, 0.1);
}

void AppRatePanel::ChooseStar(int starIndex) {
  if (starIndex < 0 || starIndex >= STAR_COUNT || starIndex == _currentStarIndex) return;
  // True just for the first choice in Style1, since the index does not go back to -1 until the
  // next Init. The hand then gives way to RateBtn.
  if (_currentStarIndex < 0 && _style == AppRatePanelStyle::Style1) {
    GetNode().Find("Window/Style1/Hand")->SetActive(false);
    GetNode().Find("Window/Style1/RateBtn")->SetActive(true);
  }
  engine::LogInfo("_currentStarIndex : {} ; starIndex : {}", _currentStarIndex, starIndex);
  _currentStarIndex = starIndex;
  DrawStars(starIndex);
}

// Lights every star up to and including the index: 2 lights three stars, and -1 none.
void AppRatePanel::DrawStars(int selectedUpTo) {
  for (int i = 0; i < STAR_COUNT; ++i)
    if (engine::Node* icon = GetNode().Find("Window/Stars/" + StarName(i) + "/Icon"))
      icon->GetComponent<engine::Image>()->color = i <= selectedUpTo ? STAR_ON : STAR_OFF;
}

// Index 3 reports 4 stars and leads to feedback or thanks; index 4 reports 5 and opens the store.
// The rated mark is set for any number of stars, before the callback runs.
void AppRatePanel::Rate() {
  if (_currentStarIndex < 0) return;
  QuorilDataManager::SetIsRated(true);
  if (_rateCallback) _rateCallback(_currentStarIndex + 1);
  if (_currentStarIndex < RATE_INDEX) {
    ThanksOrFeedback();
    return;
  }
  engine::LogInfo("去商店评分");
  OpenStore();
  Close();
}

void AppRatePanel::RateFive() {
  if (_rateCallback) _rateCallback(STAR_COUNT);
  OpenStore();
  Close();
}

void AppRatePanel::RateOther() {
  // The player gives no exact number here, so 4, the highest count below five, is reported.
  if (_rateCallback) _rateCallback(STAR_COUNT - 1);
  ThanksOrFeedback();
}

void AppRatePanel::OpenStore() {
  // A failed opening only shows a toast; both callers close the dialog either way.
  if (!QuorilSauce::RateUsApp()) GlobalToastManager::Instance()->ShowToast(STORE_FAILED);
}

void AppRatePanel::ThanksOrFeedback() {
  // The manager choice and the callback are taken out before Close, and the next step is static,
  // so it does not depend on this panel. Passing isGlobal on keeps the next dialog on the same
  // kind of manager.
  const bool isGlobal = IsGlobal();
  FeedbackCallback feedback = _feedbackCallback;
  Close();
  ShowThanksOrFeedback(isGlobal, std::move(feedback));
}

void AppRatePanel::ShowThanksOrFeedback(bool isGlobal, FeedbackCallback feedbackCallback) {
  engine::LogInfo("跳出感谢申明");
  const std::optional<AppRateSettings> settings = AppRateSettings::Load();
  // The thanks are the fallback for three cases: no settings, feedback switched off, or a feedback
  // form that could not be created. The feedback callback is not used then.
  if (settings && settings->IsOpenFeedback) {
    if (AppRateFeedbackPanel* feedback = AppRateFeedbackPanel::Show(isGlobal)) {
      feedback->SetFeedbackCallback(std::move(feedbackCallback));
      return;
    }
  }
  AppRateThanksPanel::Show(isGlobal);
}

}  // namespace game
