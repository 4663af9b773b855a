/*
 * Lays out a seven-day reward calendar and pays out one claim at a time. Show reads how many days
 * of the cycle are claimed and whether a claim is open, and Refresh draws the days and the foot of
 * the window from those two values. Update repeats that about once a second while no claim is
 * running. Both claim buttons end in the Claim routine, the multiplied one after a video, and
 * _signInStatus keeps clicks and Update out until that routine has finished.
 */
#include "dialogs/DailySignInPanel.h"

#include "economy/SaturatingAdd.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "features/DailySignInConstants.h"
#include "features/DailySignInDataManager.h"
#include "features/DailySignInHelper.h"
#include "ui/ClickSound.h"
#include "ui/PanelManager.h"
#include "ui/RevealAnimations.h"
#include "ui/RewardIcon.h"
#include "ui/ThemeWidgets.h"
#include "ui/VideoStatusIcon.h"

namespace game {
namespace {

constexpr int kDays = DailySignInConstants::DAYS_IN_CYCLE;
constexpr float kIconSize = 84;

std::string DayName(int day) { return "Day" + std::to_string(day); }

// Where day `day` (1..7) stands: three a row, the seventh wide under them.
engine::Vec2 DayPosition(int day) {
  if (day == kDays) return {0, -190};
  // The zero-based index gives column and row: day 5 has index 4, so column 1 and row 1, at x 0
  // and y 25.
  const int index = day - 1;
  return {-200.0f + 200.0f * static_cast<float>(index % 3), 250.0f - 225.0f * static_cast<float>(index / 3)};
}

// The seventh day's width of 580 equals the span of the three columns above it, from -290 to 290.
engine::Vec2 DaySize(int day) { return day == kDays ? engine::Vec2{580, 190} : engine::Vec2{180, 205}; }

void MakeDay(engine::Node* window, int day) {
  engine::Node* item = ThemeWidgets::MakeNode(window, DayName(day), DayPosition(day));
  const engine::Vec2 size = DaySize(day);
  // The frame is 8 larger than the day on each side, so a gold rim shows around Bg; Refresh turns
  // it on for one day at most.
  ThemeWidgets::MakeBox(item, "Current", {}, {size.x + 16, size.y + 16}, Theme::Colors(ButtonStyle::Gold).face, 30);
  ThemeWidgets::MakeBox(item, "Bg", {}, size, day == kDays ? engine::Color::FromHex("FFE9A8") : Theme::WELL_FILL, 26);
  engine::Text* label =
      ThemeWidgets::MakeOutlinedText(item, "DayText", "", {0, size.y / 2 - 28}, {170, 40}, Theme::SMALL_SIZE);
  label->SetTerm("Function/DailySignIn/Day", {day});
  // The seventh day is drawn in gold; its outline and shadow share one colour.
  label->color = engine::Color::FromHex(day == kDays ? "F1FF00" : "FFFFFF");
  label->outlineColor = engine::Color::FromHex(day == kDays ? "B43A00" : "3C3C3C");
  label->shadowColor = label->outlineColor;
  // Stays empty in the layout; SetUpDays fills it once the reward list is known.
  ThemeWidgets::MakeNode(item, "Reward", {0, -14});
  engine::Node* claimed = ThemeWidgets::MakeNode(item, "Claimed");
  ThemeWidgets::MakeBox(claimed, "Dim", {}, size, {0.1f, 0.1f, 0.1f, 0.45f}, 26);
  ThemeWidgets::MakeOutlinedText(claimed, "Tick", "\xE2\x9C\x94", {0, -6}, {120, 110}, 96)->color =
      Theme::Colors(ButtonStyle::Green).face;
}

}  // namespace

void DailySignInPanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("DailySignInPanel", parent);
    ThemeWidgets::Backdrop(panel);
    engine::Node* window = ThemeWidgets::Window(panel, {0, 0}, {660, 1010}, "Function/DailySignIn/Title");
    ThemeWidgets::MakeCloseButton(window, {302, 475});
    for (int day = 1; day <= kDays; ++day) MakeDay(window, day);
    ThemeWidgets::MakeText(window, "DescText", "", {0, -322}, {600, 44}, Theme::BODY_SIZE);
    // Unclaimed and ClaimedView take the same place at the foot, and Refresh shows one or the
    // other.
    engine::Node* open = ThemeWidgets::MakeNode(window, "Unclaimed", {0, -420});
    ThemeWidgets::MakeButton(open, "GetBtn", ButtonStyle::Green, {-145, 0}, {260, 104}, "Function/DailySignIn/Get");
    engine::Button* multiple =
        ThemeWidgets::MakeButton(open, "GetMultipleBtn", ButtonStyle::Blue, {145, 0}, {260, 104}, "");
    VideoStatusIcon::AddToButton(multiple, 44);
    ThemeWidgets::Label(multiple)->fontSize = Theme::BODY_SIZE;  // "Take x2" beside the icon
    engine::Node* done = ThemeWidgets::MakeNode(window, "ClaimedView", {0, -410});
    ThemeWidgets::MakeText(done, "Hint", "Function/DailySignIn/NextIn", {0, 30}, {500, 40}, Theme::BODY_SIZE);
    ThemeWidgets::MakeText(done, "CountdownText", "", {0, -24}, {400, 56}, Theme::TITLE_SIZE, Theme::TEXT_DARK, true);
    panel->AddComponent<DailySignInPanel>();
    panel->SetActive(false);
    return panel;
  });
}

DailySignInPanel* DailySignInPanel::ShowByPanel(bool isShowClose) {
  auto* panel = PanelManager::Instance()->CreatePanel<DailySignInPanel>(PANEL_NAME, 1);
  if (panel == nullptr) return nullptr;
  panel->SetPanel(true, false);
  panel->Show(isShowClose);
  return panel;
}

void DailySignInPanel::Awake() {
  _getButton = ThemeWidgets::FindButton(GetNode(), "Window/Unclaimed/GetBtn");
  _getMultipleButton = ThemeWidgets::FindButton(GetNode(), "Window/Unclaimed/GetMultipleBtn");
  _closeButton = ThemeWidgets::FindButton(GetNode(), "Window/CloseBtn");
  if (_getButton == nullptr || _getMultipleButton == nullptr || _closeButton == nullptr) {
    engine::LogError("DailySignInPanel: the layout lacks its buttons");
    return;
  }
  ClickSound::Bind(_getButton, [this] { ClickGet(); });
  ClickSound::Bind(_getMultipleButton, [this] { ClickGetMultiple(); });
  ClickSound::Bind(_closeButton, [this] { ClickClose(); });
}

void DailySignInPanel::Show(bool isShowClose) {
  if (_getButton == nullptr) return;
  Open();
  _currentDayIndex = DailySignInDataManager::GetWeekDayCount();
  _isCanSignIn = DailySignInHelper::IsCanDailySignIn();
  engine::LogInfo("_isCanSignIn :{}", _isCanSignIn ? "True" : "False");
  // SetUpDays adds icon nodes to the day items, so a second run would put another set on top of
  // the first.
  if (!_isInited) {
    _isInited = true;
    _isShowClose = isShowClose;
    SetUpDays();
    _closeButton->GetNode().SetActive(_isShowClose);
  }
  SetButtonsPressable(true);
  Refresh();
  engine::Node* window = GetNode().Find("Window");
  RevealAnimations::Prepare(window);
  RevealAnimations::Pop(window, 1.05f, 0.2, 0.1);
}

void DailySignInPanel::SetUpDays() {
  _settings = DailySignInRewardSettings::Load(GetEngine().resources);
  // The list is chosen by the total day count, while _currentDayIndex counts within the cycle.
  // When the settings fail to load, the list stays empty and the days have no icon.
  if (_settings) _rewards = _settings->ChooseRewardList(DailySignInDataManager::GetTotalDayCount());
  engine::Node& window = *GetNode().Find("Window");
  for (int day = 1; day <= kDays; ++day) {
    // A list shorter than the cycle leaves the later days blank: with five rewards, days 6 and 7
    // get no icon.
    if (static_cast<size_t>(day) > _rewards.size()) break;
    const DailySignInRewardInfo& reward = _rewards[static_cast<size_t>(day - 1)];
    engine::Node* holder = window.Find(DayName(day) + "/Reward");
    // A skin with its own picture is shown without a count; a skin lacking one falls through to
    // the common icon.
    if (reward.type == RewardType::RoleSkin && !reward.extraImage.empty()) {
      ThemeWidgets::MakeIcon(holder, "Icon", reward.extraImage, {}, {kIconSize, kIconSize});
    } else if (reward.type != RewardType::None) {
      RewardIcon::Make(holder, "Icon", reward.type, std::to_string(reward.count), {}, kIconSize);
    }
  }
}

void DailySignInPanel::SetButtonsPressable(bool pressable) {
  for (engine::Button* button : {_getButton, _getMultipleButton, _closeButton}) button->interactable = pressable;
}

const DailySignInRewardInfo* DailySignInPanel::CurrentReward() const {
  // The count of claimed days is also the zero-based index of the next reward: after 3 claims,
  // index 3 is day 4. An index past the list, such as 7 in a list of seven, gives null.
  const auto index = static_cast<size_t>(_currentDayIndex);
  return index < _rewards.size() ? &_rewards[index] : nullptr;
}

void DailySignInPanel::Refresh() {
  engine::Node& window = *GetNode().Find("Window");
  for (int day = 1; day <= kDays; ++day) {
    engine::Node* item = window.Find(DayName(day));
    // With 3 days claimed, days 1 to 3 are ticked and day 4 is framed; with 7, all are ticked and
    // none is framed.
    item->Find("Current")->SetActive(day == _currentDayIndex + 1);
    item->Find("Claimed")->SetActive(day <= _currentDayIndex);
  }
  RefreshCurrentDay();
  window.Find("Unclaimed")->SetActive(_isCanSignIn);
  window.Find("DescText")->SetActive(_isCanSignIn);
  window.Find("ClaimedView")->SetActive(!_isCanSignIn);
  ThemeWidgets::FindText(window, "ClaimedView/CountdownText")->text =
      DailySignInHelper::GetNextDailySignInCountdownShow();
}

void DailySignInPanel::RefreshCurrentDay() {
  const DailySignInRewardInfo* reward = CurrentReward();
  engine::Text* desc = ThemeWidgets::FindText(*GetNode().Find("Window"), "DescText");
  const bool skin = reward != nullptr && reward->type == RewardType::RoleSkin;
  // A skin is never multiplied, and a multiplier below 2 would not raise the reward, so neither
  // offers the video.
  const bool multiple = reward != nullptr && !skin && reward->videoMultipleCount >= 2;
  ThemeWidgets::Label(_getButton)->SetTerm("Function/DailySignIn/Get");
  _getMultipleButton->GetNode().SetActive(multiple);
  // A lone button moves to the centre; beside the video button it stands at -145.
  _getButton->GetNode().SetLocalPosition({multiple ? -145.0f : 0.0f, 0, 0});
  // Reset first, because only a skin or a multiplied coin reward sets a line below and other
  // rewards must not keep an earlier one.
  desc->SetTermOrText("");
  if (skin) desc->SetTerm("Function/DailySignIn/SkinDesc");
  if (multiple) {
    ThemeWidgets::Label(_getMultipleButton)->SetTerm("Function/DailySignIn/GetMultiple", {reward->videoMultipleCount});
    if (reward->type == RewardType::Coin) desc->SetTerm("Function/DailySignIn/GoldDesc", {reward->videoMultipleCount});
  }
}

// About once a second the countdown follows the clock, and the views switch when a claim opens.
void DailySignInPanel::Update(float dt) {
  _timer += dt;
  if (_timer <= 1.0f || _signInStatus != DailySignInStatus::Idle) return;
  _timer = 0;
  const bool canSignIn = DailySignInHelper::IsCanDailySignIn();
  // The day count is read again only when the claim state flips, so the frame and ticks move on
  // together with the buttons.
  if (canSignIn != _isCanSignIn) _currentDayIndex = DailySignInDataManager::GetWeekDayCount();
  _isCanSignIn = canSignIn;
  Refresh();
}

void DailySignInPanel::ClickGet() {
  if (_signInStatus != DailySignInStatus::Idle || !_isCanSignIn || !IsOpen()) return;
  StartRoutine(Claim(false));
}

void DailySignInPanel::ClickGetMultiple() {
  if (_signInStatus != DailySignInStatus::Idle || !_isCanSignIn) return;
  WatchVideo(DailySignInConstants::MULTIPLE_REWARD_PLACEMENT, [this] {
    // Checked again because Update may have changed the state between the press and the end of the
    // video.
    if (_signInStatus == DailySignInStatus::Idle && _isCanSignIn) StartRoutine(Claim(true));
  });
}

void DailySignInPanel::ClickClose() {
  if (_signInStatus != DailySignInStatus::Idle) return;
  Close();
}

engine::Routine DailySignInPanel::Claim(bool isMultiple) {
  // Set before the wait, so that a second press cannot start another claim and Update does not
  // redraw the days midway.
  _signInStatus = DailySignInStatus::InSignIn;
  SetButtonsPressable(false);  // nothing answers while the claim plays out
  // With the whole cycle claimed there is no item to animate, so the routine goes on without
  // waiting.
  if (_currentDayIndex < kDays) {
    engine::Node* item = GetNode().Find("Window")->Find(DayName(_currentDayIndex + 1));
    item->Find("Claimed")->SetActive(true);
    RevealAnimations::Pop(item, 1.15f, 0.2, 0.2);  // "SignInSuccess"
    co_await engine::Wait(CLAIM_SECONDS);
  }
  // A copy, so multiplying the count leaves _rewards as it was: 50 with a multiplier of 3 pays 150
  // and the list still says 50. Without a reward for the day, a default one goes to the callback.
  DailySignInRewardInfo reward = CurrentReward() != nullptr ? *CurrentReward() : DailySignInRewardInfo{};
  if (isMultiple) reward.count = SaturatingMultiply(reward.count, reward.videoMultipleCount);
  {
    // The grant and the record of the claim land together or not at all; a claim that another
    // dialog or a moved clock has already closed pays nothing.
    engine::PreferenceStore::Transaction claim(GetEngine().prefs);
    if (DailySignInHelper::IsCanDailySignIn()) {
      if (_rewardCallback) _rewardCallback(reward);
      DailySignInHelper::DailySignIn();
    }
  }
  // Idle again before Close, so the dialog accepts presses when it is next shown.
  _signInStatus = DailySignInStatus::Idle;
  SetButtonsPressable(true);
  Close();
}

}  // namespace game
