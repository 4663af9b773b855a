/*
 * Builds the ad panel and runs one ad from ShowAd to CloseAd. ShowAd stores the request, the
 * handlers and the start time, then opens the panel; while it is open, each Update calls Refresh,
 * which works out the countdown, the visible button and the reward from the time elapsed, not from
 * a counter. Both buttons end in CloseAd, so what tells a skipped video from a finished one is
 * whether rewardEarned was called before closed.
 */
#include "dialogs/AdOverlayPanel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "ui/ClickSound.h"
#include "ui/SlicedImage.h"
#include "ui/ThemeWidgets.h"

namespace game {

void AdOverlayPanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(AdOverlay::PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("AdOverlayPanel", parent);
    engine::Image* screen = ThemeWidgets::Backdrop(panel);
    screen->color = Theme::BAR_FILL;
    // Full alpha whatever BAR_FILL carries, so the game does not show through the ad.
    screen->color.a = 1;
    engine::Node* tag = &ThemeWidgets::MakeBox(panel, "AdTag", {-280, 592}, {136, 56}, Theme::RIBBON, 18)->GetNode();
    ThemeWidgets::MakeOutlinedText(tag, "Label", "Ads/Tag", {0, 2}, {130, 50}, 22);
    ThemeWidgets::MakeOutlinedText(panel, "Countdown", "", {0, 592}, {440, 60}, Theme::BODY_SIZE);
    engine::Node* window = ThemeWidgets::Window(panel, {0, 20}, {620, 820}, "");
    // A card's title names a feature ("Tägliche Geschenke"), longer than a dialog's one word.
    if (engine::Text* title = ThemeWidgets::FindText(*window, "Title")) title->fontSize = CARD_TITLE_SIZE;
    ThemeWidgets::MakeBox(window, "Well", {0, 150}, {520, 340}, Theme::WELL_FILL, 34);
    ThemeWidgets::MakeIcon(window, "Icon", "", {0, 150}, {280, 280});
    // Lines sit at y -60, -110 and -160; ShowAd finds them again by the names CardText0 to
    // CardText2.
    for (int line = 0; line < CARD_LINES; ++line)
      ThemeWidgets::MakeText(window, "CardText" + std::to_string(line), "", {0, -60 - 50.0f * line}, {560, 48},
                             Theme::BODY_SIZE);
    ThemeWidgets::MakeText(window, "Brand", "Ads/Overlay/Brand", {0, -300}, {540, 44}, Theme::SMALL_SIZE,
                           Theme::WINDOW_EDGE, true);
    ThemeWidgets::MakeButton(panel, "SkipBtn", ButtonStyle::Blue, {0, -520}, {380, 100}, "Ads/Overlay/Skip");
    ThemeWidgets::MakeCloseButton(panel, {300, 592});
    panel->AddComponent<AdOverlayPanel>();
    panel->SetActive(false);
    return panel;
  });
}

void AdOverlayPanel::Awake() {
  _closeButton = ThemeWidgets::FindButton(GetNode(), "CloseBtn");
  _skipButton = ThemeWidgets::FindButton(GetNode(), "SkipBtn");
  _countdown = ThemeWidgets::FindText(GetNode(), "Countdown");
  if (_closeButton == nullptr || _skipButton == nullptr || _countdown == nullptr) {
    engine::LogError("AdOverlayPanel: the layout lacks its buttons");
    return;
  }
  ClickSound::Bind(_closeButton, [this] { CloseAd(); });
  ClickSound::Bind(_skipButton, [this] { CloseAd(); });
}

void AdOverlayPanel::ShowAd(const AdOverlayRequest& request, AdOverlayHandlers handlers) {
  _request = request;
  _handlers = std::move(handlers);
  _startTime = GetEngine().time.realTime;
  // Left true by an earlier video, this would keep the next one from reporting its reward.
  _rewardEarned = false;
  if (engine::Text* title = ThemeWidgets::FindText(GetNode(), "Window/Title")) title->SetTermOrText(request.card.title);
  for (int line = 0; line < CARD_LINES; ++line)
    if (engine::Text* text = ThemeWidgets::FindText(GetNode(), "Window/CardText" + std::to_string(line)))
      text->SetTermLineOrText(request.card.text, line);
  if (engine::Node* icon = GetNode().Find("Window/Icon")) {
    icon->SetActive(!request.card.icon.empty());
    if (auto* image = icon->GetComponent<engine::Image>()) image->texture = request.card.icon;
  }
  Open();
  // Sets the countdown and buttons for this ad at once, without waiting for the first Update.
  Refresh();
}

double AdOverlayPanel::RemainingSeconds() const {
  // Held at 0 once the time has run out, so the left == 0 test in Refresh stays true however late
  // the frame comes.
  return std::max(0.0, _request.seconds - (GetEngine().time.realTime - _startTime));
}

void AdOverlayPanel::Update(float) {
  if (IsOpen()) Refresh();
}

void AdOverlayPanel::Refresh() {
  if (_countdown == nullptr) return;
  const double elapsed = GetEngine().time.realTime - _startTime;
  const bool skippable = elapsed >= _request.skippableAfter;
  // Rounded up, so 0.2 seconds left still shows 1, and 0 is reached only when the whole time has
  // run.
  const int left = static_cast<int>(std::ceil(RemainingSeconds()));
  if (_request.type == AdType::RewardedVideo) {
    if (!_rewardEarned && left == 0) {
      // Set before the handler runs, so the reward is reported once per ad although Refresh runs
      // every frame.
      _rewardEarned = true;
      if (_handlers.rewardEarned) _handlers.rewardEarned();
    }
    if (_rewardEarned)
      _countdown->SetTerm("Ads/Overlay/RewardEarned");
    else
      _countdown->SetTerm("Ads/Overlay/RewardIn", {left});
    _skipButton->GetNode().SetActive(skippable && !_rewardEarned);
    _closeButton->GetNode().SetActive(_rewardEarned);
    return;
  }
  // With skippableAfter 5 and 3.4 seconds elapsed this is 1.6 rounded up, so the text counts 2.
  const int untilSkip = static_cast<int>(std::ceil(_request.skippableAfter - elapsed));
  if (!skippable)
    _countdown->SetTerm("Ads/Overlay/SkipIn", {untilSkip});
  else if (left > 0)
    _countdown->SetTerm("Ads/Overlay/EndsIn", {left});
  else
    _countdown->SetTermOrText("");
  _skipButton->GetNode().SetActive(false);
  _closeButton->GetNode().SetActive(skippable);
}

void AdOverlayPanel::CloseAd() {
  // A second press after the panel has closed must not report closed again.
  if (!IsOpen()) return;
  Hide();
  // The handlers are moved out and the member emptied before the call, because closed may start
  // the next ad: clearing afterwards would wipe the handlers that ShowAd had just stored.
  AdOverlayHandlers handlers = std::move(_handlers);
  _handlers = {};
  if (handlers.closed) handlers.closed();
}

}  // namespace game
