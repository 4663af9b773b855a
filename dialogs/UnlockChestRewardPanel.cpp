/*
 * Shows the rewards of an opened chest and hands them over. ShowByPanel creates the panel and
 * passes the rewards, multiple and callback to Show, which stores them and starts the Reveal
 * routine. Both take buttons and CloseBtn end in Take, the double one by way of a video. _isTaken
 * is cleared by Show and set by Take, so one showing gives its rewards at most once whichever way
 * it ends.
 */
#include "dialogs/UnlockChestRewardPanel.h"

#include <fmt/format.h>

#include "economy/SaturatingAdd.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "features/StageChestConstants.h"
#include "features/StageChestHelper.h"
#include "ui/ClickSound.h"
#include "ui/PanelManager.h"
#include "ui/RevealAnimations.h"
#include "ui/RewardIcon.h"
#include "ui/ThemeWidgets.h"
#include "ui/VideoStatusIcon.h"

namespace game {
namespace {

constexpr float kIconSize = 100;
// The chest and the rewards' parent node share this point, so an icon at local zero starts at the
// chest.
const engine::Vec2 kChestAt{0, -20};

}  // namespace

void UnlockChestRewardPanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("UnlockChestRewardPanel", parent);
    ThemeWidgets::Backdrop(panel);
    engine::Node* window = ThemeWidgets::Window(panel, {0, 0}, {620, 760}, "Function/StageChest/Title");
    ThemeWidgets::MakeCloseButton(window, {282, 350});
    ThemeWidgets::MakeIcon(window, "Chest", "Textures/UI/Chest", kChestAt, {220, 220});
    ThemeWidgets::MakeNode(window, "Rewards", kChestAt);
    ThemeWidgets::MakeText(window, "EmptyText", "Function/StageChest/Empty", {0, 200}, {540, 44}, Theme::BODY_SIZE);
    ThemeWidgets::MakeButton(window, "TakeBtn", ButtonStyle::Green, {-140, -270}, {250, 104},
                             "Function/StageChest/Take");
    engine::Button* doubled = ThemeWidgets::MakeButton(window, "DoubleTakeBtn", ButtonStyle::Blue, {140, -270},
                                                       {250, 104}, "Function/StageChest/TakeDouble");
    VideoStatusIcon::AddToButton(doubled, 44);
    ThemeWidgets::Label(doubled)->fontSize = Theme::BODY_SIZE;  // "Take x2" beside the icon
    panel->AddComponent<UnlockChestRewardPanel>();
    panel->SetActive(false);
    return panel;
  });
}

// When no panel can be created, nothing is shown and the callback is not kept; the caller learns
// it from the nullptr.
UnlockChestRewardPanel* UnlockChestRewardPanel::ShowByPanel(std::vector<RewardInfo> rewards, int rewardMultiple,
                                                            RewardCallback callback) {
  auto* panel = PanelManager::Instance()->CreatePanel<UnlockChestRewardPanel>(PANEL_NAME, 1);
  if (panel == nullptr) return nullptr;
  panel->SetPanel(true, false);
  panel->Show(std::move(rewards), rewardMultiple, std::move(callback));
  return panel;
}

void UnlockChestRewardPanel::Awake() {
  _takeButton = ThemeWidgets::FindButton(GetNode(), "Window/TakeBtn");
  _doubleTakeButton = ThemeWidgets::FindButton(GetNode(), "Window/DoubleTakeBtn");
  engine::Button* close = ThemeWidgets::FindButton(GetNode(), "Window/CloseBtn");
  // Binding is all or nothing: a layout lacking one of the three buttons gets no click handlers.
  if (_takeButton == nullptr || _doubleTakeButton == nullptr || close == nullptr) {
    engine::LogError("UnlockChestRewardPanel: the layout lacks its buttons");
    return;
  }
  ClickSound::Bind(_takeButton, [this] { Take(false); });
  ClickSound::Bind(_doubleTakeButton, [this] { ClickDoubleTake(); });
  ClickSound::Bind(close, [this] { Take(false); });  // closing takes the rewards once
}

void UnlockChestRewardPanel::Show(std::vector<RewardInfo> rewards, int rewardMultiple, RewardCallback callback) {
  // Awake must have found the buttons first, since Reveal uses them without a check.
  if (_takeButton == nullptr) return;
  _rewards = std::move(rewards);
  _rewardMultiple = rewardMultiple;
  _callback = std::move(callback);
  _isTaken = false;
  Open();
  engine::Node* window = GetNode().Find("Window");
  RevealAnimations::Prepare(window);
  RevealAnimations::Pop(window, 1.05f, 0.2, 0.1);
  // A reveal still running from an earlier Show would go on placing icons and showing buttons
  // beside the new one.
  StopAllRoutines();
  StartRoutine(Reveal());
}

// The chest opens, then each reward rises out of it: two rewards go 100 units left and right
// and 200 up. The take buttons show once they stand.
engine::Routine UnlockChestRewardPanel::Reveal() {
  engine::Engine& e = GetEngine();
  engine::Node* window = GetNode().Find("Window");
  // The take buttons stay hidden while the chest opens. CloseBtn is not hidden and already hands
  // the rewards over.
  _takeButton->GetNode().SetActive(false);
  _doubleTakeButton->GetNode().SetActive(false);
  window->Find("EmptyText")->SetActive(false);
  engine::Node* holder = window->Find("Rewards");
  // The list is copied because destroying the items may change the holder's own child list during
  // the loop.
  const std::vector<engine::Node*> old = holder->Children();
  for (engine::Node* item : old) e.world.Destroy(item);
  engine::Node* chest = window->Find("Chest");
  // The two halves of 0.3 s add up to the 0.6 s waited next.
  RevealAnimations::Pop(chest, 1.25f, OPEN_SECONDS / 2, OPEN_SECONDS / 2);  // "RewardChestOpen"
  co_await engine::Wait(OPEN_SECONDS);
  const int n = static_cast<int>(_rewards.size());
  for (int k = 0; k < n; ++k) {
    const RewardInfo& reward = _rewards[static_cast<size_t>(k)];
    engine::Node* item = RewardIcon::Make(holder, "Reward" + std::to_string(k), reward.Type(),
                                          std::to_string(reward.RewardCount()), {}, kIconSize);
    // The row is centred on the chest: one reward gets x 0, three get -200, 0 and 200. Targets are
    // local to the holder, so y 200 is 180 in the window.
    e.tweens.MoveLocal(item, {200.0f * k - 100.0f * (n - 1), 200, 0}, RISE_SECONDS)->SetEase(engine::Ease::OutQuad);
  }
  // The moves all start in the same pass without a wait between them, so one wait covers any
  // number of rewards.
  co_await engine::Wait(RISE_SECONDS);
  window->Find("EmptyText")->SetActive(n == 0);
  _takeButton->GetNode().SetActive(true);
  // Doubling needs at least one reward and a multiple above 1. TakeBtn appears even for an empty
  // chest, beside the empty text.
  _doubleTakeButton->GetNode().SetActive(n > 0 && _rewardMultiple > 1);
}

void UnlockChestRewardPanel::ClickDoubleTake() {
  // This check spares the player a video for rewards already taken. Take checks again, because the
  // dialog may have been closed by the time the video's callback runs.
  if (_isTaken) return;
  WatchVideo(StageChestConstants::MULTIPLE_REWARD_PLACEMENT, [this] { Take(true); });
}

// Hands the rewards over once; the doubled ones are copies, the pool keeps its counts.
void UnlockChestRewardPanel::Take(bool isMultiple) {
  if (_isTaken || !IsOpen()) return;
  // Set before the rewards go out, so that a further call during the hand-over returns at once.
  _isTaken = true;
  std::vector<RewardInfo> taken = _rewards;
  // With a multiple of 2 a count of 50 is handed over as 100. _rewards itself keeps the drawn
  // counts.
  if (isMultiple)
    for (RewardInfo& reward : taken) reward.SetRewardCount(SaturatingMultiply(reward.RewardCount(), _rewardMultiple));
  StageChestHelper::TakePendingRewards(taken, _callback);
  Close();
}

}  // namespace game
