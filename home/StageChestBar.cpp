/*
 * Builds a chest widget and turns stage progress into what the player sees and can press.
 * UpdateProgress reads the current value and the threshold, then sets the text, the fill, the
 * button's lock and the breathing from that one reading. Within this class only Click calls it, so
 * the owner has to call it for the first display and after outside changes. The owner's reward
 * callback has to be in place before a press, because Click hands it on to the pending payout and
 * to the dialog.
 */
#include "home/StageChestBar.h"

#include <fmt/format.h>
#include <algorithm>

#include "dialogs/UnlockChestRewardPanel.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "features/StageChestDataManager.h"
#include "features/StageChestHelper.h"
#include "features/StageChestManager.h"
#include "ui/ClickSound.h"
#include "ui/ThemeWidgets.h"

namespace game {
namespace {

constexpr float kFillWidth = 170;
constexpr double kBreatheSeconds = 0.6;

}  // namespace

StageChestBar* StageChestBar::Create(engine::Node* parent, StageChestType type, engine::Vec2 at) {
  const bool level = type == StageChestType::Level;
  engine::Node* bar = ThemeWidgets::MakeNode(parent, level ? "LevelChest" : "StarChest", at);
  ThemeWidgets::MakeBox(bar, "Bg", {40, -8}, {250, 56}, Theme::BAR_FILL, 28);
  ThemeWidgets::MakeBar(bar, {58, -8}, {kFillWidth, 22}, {kFillWidth, 22}, {0, 0, 0, 0.35f},
                       Theme::Colors(level ? ButtonStyle::Green : ButtonStyle::Gold).face);
  ThemeWidgets::MakeOutlinedText(bar, "ProgressText", "", {58, -8}, {200, 36}, Theme::SMALL_SIZE);
  engine::Button* button = ThemeWidgets::MakeButton(bar, level ? "LevelChestBtn" : "StarChestBtn", ButtonStyle::Orange,
                                                    {-80, 0}, {110, 110}, "", "Textures/UI/Chest");
  if (!level) ThemeWidgets::MakeIcon(&button->GetNode(), "Kind", "Textures/UI/Star", {40, 40}, {44, 44});
  ThemeWidgets::MakeOutlinedText(&button->GetNode(), "Caption",
                                 level ? "Home/Button/LevelChest" : "Home/Button/StarChest", {0, -66}, {140, 34},
                                 Theme::SMALL_SIZE);
  // The type is set only after the component is added, so Awake does not rely on it: it finds the
  // button by component, which works under either button name.
  auto* chest = bar->AddComponent<StageChestBar>();
  chest->_stageChestType = type;
  return chest;
}

void StageChestBar::Awake() {
  _button = GetNode().GetComponentInChildren<engine::Button>();
  if (engine::Node* text = GetNode().Find("ProgressText")) _progressText = text->GetComponent<engine::Text>();
  if (engine::Node* fill = GetNode().Find("Fill")) _fill = fill->GetComponent<engine::Image>();
  if (_button != nullptr) ClickSound::Bind(_button, [this] { Click(); });
}

void StageChestBar::SetRewardMultiple(int multiple, int dailyVideoLimit) {
  _rewardMultiple = multiple;
  _dailyVideoLimit = dailyVideoLimit;
  StageChestHelper::CheckAndResetStageChestData(false);
}

// A negative limit skips the count. With a limit of 3, a count of 2 keeps the set multiple and a
// count of 3 brings it down to 1.
int StageChestBar::CurrentMultiple() const {
  if (_dailyVideoLimit >= 0 && StageChestDataManager::GetTodayAdsCount() >= _dailyVideoLimit) return 1;
  return _rewardMultiple;
}

void StageChestBar::UpdateProgress() {
  _currentValue = StageChestHelper::GetCurrentValue(_stageChestType);
  _conditionValue = StageChestManager::Instance()->GetChestCondition(_stageChestType);
  engine::LogInfo("当前类型{}， {}/{}", _stageChestType == StageChestType::Level ? "Level" : "Star", _currentValue,
                  _conditionValue);
  // Past the threshold the chest is simply full: "5/5", never "12/5".
  if (_progressText != nullptr)
    _progressText->text = fmt::format("{}/{}", std::min(_currentValue, _conditionValue), _conditionValue);
  // The casts keep the fraction: 3 of 5 gives 0.6, where whole numbers would give 0. A threshold
  // of 0 counts as full, which avoids the division and agrees with the unlocked test below.
  const float ratio =
      _conditionValue > 0
          ? std::clamp(static_cast<float>(_currentValue) / static_cast<float>(_conditionValue), 0.f, 1.f)
          : 1.f;
  if (_fill != nullptr) _fill->fillAmount = ratio;
  const bool unlocked = _currentValue >= _conditionValue;
  if (_button == nullptr) return;
  _button->interactable = unlocked;
  engine::Node& chest = _button->GetNode();
  // The handle tells whether the breathing already runs, so repeated updates neither restart it
  // nor add another.
  if (unlocked && !_breathe) {
    // "StageChestBreathe": the chest swells and settles while it can be opened.
    auto breathe = GetEngine().tweens.MakeSequence();
    // Up in 0.6 seconds and down in 0.6, so one breath takes 1.2 seconds and repeats until killed.
    breathe->Append(GetEngine().tweens.Scale(&chest, 1.1f, kBreatheSeconds)->SetEase(engine::Ease::InOutSine));
    breathe->Append(GetEngine().tweens.Scale(&chest, 1.0f, kBreatheSeconds)->SetEase(engine::Ease::InOutSine));
    breathe->SetLoops(-1);
    breathe->SetLink(&chest);
    _breathe = breathe;
  } else if (!unlocked && _breathe) {
    _breathe->Kill();
    _breathe.reset();
    // The kill may catch the chest at a scale between 1.0 and 1.1, so the normal size is restored.
    chest.SetLocalScale({1, 1, 1});
  }
}

void StageChestBar::Click() {
  // The button's lock is only as fresh as the last UpdateProgress, so the condition is asked again
  // at the press.
  if (!StageChestHelper::CanOpenChest(_stageChestType)) return;
  const std::vector<RewardInfo> rewards =
      StageChestManager::Instance()->GetChestRewardListByRandom().value_or(std::vector<RewardInfo>{});
  // Rewards another chest left pending (its dialog gone without a take) are paid first.
  StageChestHelper::TakePendingRewards(StageChestHelper::PendingRewards(), _rewardCallback);
  // Recorded before the dialog opens, so the opening does not depend on how the dialog ends.
  StageChestHelper::OpenChest(_stageChestType, rewards);
  // The day's chest video count is only read (for a limit) and reset each day: a doubled take
  // does not raise it.
  UnlockChestRewardPanel::ShowByPanel(rewards, CurrentMultiple(), _rewardCallback);
  // Reads both numbers again after the opening, so the text, lock and breathing match the new
  // state.
  UpdateProgress();
}

}  // namespace game
