/*
 * Offers a failed player to go on for coins or a video, or to give up. Show fills the dialog,
 * opens it and starts Reveal, a routine that pops the parts in one after another. Holding the
 * backdrop makes the whole dialog transparent until release. Hide stops the routine and the
 * animations and ends the transparency, so nothing of one showing carries over into the next. The
 * picture copied into the content well is remembered by handle and replaced on each Show.
 */
#include "dialogs/KeepPlayingPanel.h"

#include "dialogs/FailLoseItemBar.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "ui/ClickSound.h"
#include "ui/HoldArea.h"
#include "ui/RevealAnimations.h"
#include "ui/ThemeWidgets.h"
#include "ui/VideoStatusIcon.h"

namespace game {
namespace {
// The parts that Reveal prepares and Hide stops; a part that gets a pop of its own belongs in this
// list too. LoseText and the loss list are not in it and so do not wait for a turn.
constexpr const char* kParts[] = {"Window/Title", "Window/Content", "Window/ReviveByCoinBtn", "Window/ReviveByVideoBtn",
                                  "Window/CloseBtn"};
}  // namespace

void KeepPlayingPanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("KeepPlayingPanel", parent);
    // Sits on the root, so one alpha value covers backdrop, window and buttons alike.
    panel->AddComponent<engine::CanvasGroup>();
    ThemeWidgets::Backdrop(panel)->GetNode().AddComponent<HoldArea>()->size = ThemeWidgets::FULL_SCREEN;
    engine::Node* window = ThemeWidgets::Window(panel, {0, 0}, {620, 860}, KeepPlayingPanel::DEFAULT_TITLE);
    ThemeWidgets::MakeCloseButton(window, {282, 400});
    engine::Node* content = ThemeWidgets::MakeNode(window, "Content", {0, 250});
    ThemeWidgets::MakeBox(content, "Well", {0, 0}, {560, 170}, Theme::WELL_FILL, 34);
    ThemeWidgets::MakeText(content, "Message", "", {0, -58}, {540, 48}, MESSAGE_SIZE);
    ThemeWidgets::MakeNode(content, "Picture", {0, 20});
    ThemeWidgets::MakeText(window, "LoseText", "Game/KeepPlaying/LoseText", {0, 110}, {540, 50}, Theme::BODY_SIZE);
    FailLoseItemBar::Create(window, -20);
    ThemeWidgets::MakeButton(window, "ReviveByCoinBtn", ButtonStyle::Gold, {0, -190}, {440, 112}, "",
                             "Textures/UI/Coin");
    engine::Button* video = ThemeWidgets::MakeButton(window, "ReviveByVideoBtn", ButtonStyle::Blue, {0, -330},
                                                     {440, 112}, "Game/KeepPlaying/FreeRevive");
    VideoStatusIcon::AddToButton(video, 70);
    panel->AddComponent<KeepPlayingPanel>();
    panel->SetActive(false);
    return panel;
  });
}

void KeepPlayingPanel::Awake() {
  engine::Node& node = GetNode();
  _coinButton = ThemeWidgets::FindButton(node, "Window/ReviveByCoinBtn");
  _videoButton = ThemeWidgets::FindButton(node, "Window/ReviveByVideoBtn");
  _closeButton = ThemeWidgets::FindButton(node, "Window/CloseBtn");
  if (engine::Node* bar = node.Find("Window/FailLoseItemBar")) _loseItems = bar->GetComponent<FailLoseItemBar>();
  if (_coinButton == nullptr || _videoButton == nullptr || _closeButton == nullptr || _loseItems == nullptr) {
    engine::LogError("KeepPlayingPanel: the layout lacks its buttons or its loss list");
    return;
  }
  ClickSound::Bind(_coinButton, [this] { ClickReviveByCurrency(); });
  ClickSound::Bind(_videoButton, [this] { ClickReviveByVideo(); });
  ClickSound::Bind(_closeButton, [this] { ClickClose(); });
  if (engine::Node* backdrop = node.Find("Backdrop")) {
    auto* hold = backdrop->GetComponent<HoldArea>();
    hold->onPress = [this] { SetSeeThrough(true); };
    hold->onRelease = [this] { SetSeeThrough(false); };
  }
}

void KeepPlayingPanel::Show(const LevelFailedKeepPlayingInfo& info, const std::vector<FailLoseItemInfo>& loseItems,
                            int reviveCurrencyCount) {
  if (_loseItems == nullptr) return;
  engine::Node& node = GetNode();
  _reviveCurrencyCount = reviveCurrencyCount;
  ThemeWidgets::FindText(node, "Window/Title")->SetTermOrText(info.title.empty() ? DEFAULT_TITLE : info.title);
  engine::Node* content = node.Find("Window/Content");
  content->SetActive(info.isShowContent);
  // The last showing's picture goes even when this one has no content. Clearing the handle matters
  // as well, because the message's position below depends on whether it is null.
  GetEngine().world.Destroy(_contentCopy);
  _contentCopy = {};
  if (info.isShowContent) {
    if (!info.contentObj.empty()) {
      engine::Node* copy = GetEngine().resources.Instantiate(GetEngine(), info.contentObj, content->Find("Picture"));
      if (copy != nullptr) _contentCopy = copy->Handle();
    }
    // Without a picture the message sits in the middle of the well.
    engine::Text* message = ThemeWidgets::FindText(*content, "Message");
    message->SetTermOrText(info.message);
    // With a picture the message moves 58 down to leave room for it. A template that could not be
    // instantiated counts as no picture, so the message is centred then too.
    message->GetNode().SetLocalPosition({0, _contentCopy.IsNull() ? 0.f : -58.f, 0});
  }
  // Lists the losses just as passed in: no entry is filtered out, and a single life gets an
  // ordinary item.
  _loseItems->Show(loseItems);
  ThemeWidgets::Label(_coinButton)->text = std::to_string(reviveCurrencyCount);
  SetSeeThrough(false);
  Open();
  // Showing the dialog again during a reveal would otherwise leave two routines popping the same
  // parts.
  StopAllRoutines();
  StartRoutine(Reveal(info.isShowContent));
}

// Title, content, the two revive buttons together and last the close button. Without content its
// pop and the BUTTONS_AFTER wait are both skipped, so the buttons follow the title after
// CONTENT_AFTER alone.
engine::Routine KeepPlayingPanel::Reveal(bool withContent) {
  engine::Node& node = GetNode();
  for (const char* part : kParts) RevealAnimations::Prepare(node.Find(part));
  RevealAnimations::Pop(node.Find("Window/Title"), POP_PEAK, POP_GROW, TITLE_SETTLE);
  co_await engine::Wait(CONTENT_AFTER);
  if (withContent) {
    RevealAnimations::Pop(node.Find("Window/Content"), POP_PEAK, POP_GROW, POP_SETTLE);
    co_await engine::Wait(BUTTONS_AFTER);
  }
  RevealAnimations::Pop(&_coinButton->GetNode(), POP_PEAK, POP_GROW, POP_SETTLE);
  RevealAnimations::Pop(&_videoButton->GetNode(), POP_PEAK, POP_GROW, POP_SETTLE);
  co_await engine::Wait(CLOSE_AFTER);
  RevealAnimations::Pop(&_closeButton->GetNode(), POP_PEAK, POP_GROW, POP_SETTLE);
}

void KeepPlayingPanel::ClickReviveByCurrency() {
  // Uses the count that Show stored and wrote on the button, so the price paid is the price read.
  PayCoinsThenHide(_reviveCurrencyCount, _coinButton, _reviveByCurrencyCallback);
}

void KeepPlayingPanel::ClickReviveByVideo() {
  // The wrapper looks at _reviveByVideoCallback when it runs, not at the click, and accepts that
  // none is set.
  WatchVideoThenHide(PLACEMENT, [this] {
    if (_reviveByVideoCallback) _reviveByVideoCallback();
  });
}

void KeepPlayingPanel::ClickClose() {
  // Hiding comes first: if the give-up action showed this panel again, a later Hide would close it
  // at once.
  Hide();
  if (_giveUpCallback) _giveUpCallback();
}

void KeepPlayingPanel::Hide() {
  StopAllRoutines();
  for (const char* part : kParts) RevealAnimations::Stop(GetNode().Find(part));
  // The dialog may close while the backdrop is still held; without this the alpha could stay at 0.
  SetSeeThrough(false);
  BasePanel::Hide();
}

// Changes only the alpha; the panel stays active and open, so the backdrop's HoldArea is still
// there to report the release.
void KeepPlayingPanel::SetSeeThrough(bool seeThrough) {
  if (auto* group = GetNode().GetComponent<engine::CanvasGroup>()) group->alpha = seeThrough ? 0.f : 1.f;
}

bool KeepPlayingPanel::IsSeeThrough() const {
  const auto* group = GetNode().GetComponent<engine::CanvasGroup>();
  // Comparing floats exactly works here because SetSeeThrough writes exactly 0 or 1 and nothing in
  // between.
  return group != nullptr && group->alpha == 0.f;
}

}  // namespace game
