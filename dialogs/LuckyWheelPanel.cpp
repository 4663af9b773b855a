/*
 * Builds the prize wheel dialog's node tree in code, then runs it as a small state machine that
 * moves from Initializing to Idle when the wheel is built and to Rotating for the length of a
 * spin. Both spin buttons lead to one routine that draws, pays and grants before any animation
 * starts; the turning pointer then drives the border mark and the lamps from its own angle. The
 * status gates every press, so it has to be back at Idle before the buttons are refreshed at the
 * end of a turn. The slide in and the slide out share one tween slot, and starting either stops
 * the other.
 */
#include "dialogs/LuckyWheelPanel.h"

#include <cmath>
#include <string>

#include "economy/RewardHelper.h"
#include "economy/RewardManager.h"
#include "economy/SaturatingAdd.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "features/LuckyWheelConstants.h"
#include "features/LuckyWheelDataManager.h"
#include "features/LuckyWheelHelper.h"
#include "features/LuckyWheelManager.h"
#include "ui/ClickSound.h"
#include "ui/CoinBar.h"
#include "ui/RevealAnimations.h"
#include "ui/RewardIcon.h"
#include "ui/SlicedImage.h"
#include "ui/ThemeWidgets.h"
#include "ui/VideoStatusIcon.h"

namespace game {
namespace {

constexpr float kWheelRadius = 280;
constexpr float kSlotRadius = 190;
constexpr float kMarkRadius = 240;  // inside the rim, past the prize pictures
constexpr float kLampRadius = 262;
constexpr float kIconSize = 78;
const engine::Color kLampLit = engine::Color::FromHex("FFF07A");
const engine::Color kLampDark = engine::Color::FromHex("7A4A1C");

// fmod keeps the sign of its input, so a negative remainder is lifted by one turn: -4725 leaves
// -45, which becomes 315.
float Normalized(float degrees) {
  const float d = std::fmod(degrees, 360.0f);
  return d < 0 ? d + 360.0f : d;
}

std::string SlotName(int k) { return "Slot" + std::to_string(k); }
std::string LampName(int k) { return "Lamp" + std::to_string(k); }

}  // namespace

// Registers a builder that makes the dialog inactive. The node names are a contract: the methods
// below find their parts by paths such as "Wheel/Lamps" or "Window/FreeSpinBtn", so a rename here
// must be repeated there.
void LuckyWheelPanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("LuckyWheelPanel", parent);
    ThemeWidgets::Backdrop(panel);
    engine::Node* window = ThemeWidgets::Window(panel, {0, -50}, {660, 960}, "Function/LuckyWheel/Title");
    ThemeWidgets::MakeCloseButton(window, {302, 450});
    engine::Node* wheel = ThemeWidgets::MakeNode(window, "Wheel", {0, 70});
    // The disc's colour sectors start at the slot edges, so it turns by half a slot.
    ThemeWidgets::MakeIcon(wheel, "Disc", "Textures/UI/Wheel", {}, {2 * kWheelRadius + 40, 2 * kWheelRadius + 40})
        ->GetNode()
        .SetLocalRotation(LuckyWheelConstants::SLOT_DEGREES / 2);
    // The mark sits 240 up from the centre of a node that has no offset of its own, so turning the
    // node carries the mark round the rim.
    engine::Node* border = ThemeWidgets::MakeNode(wheel, "Border");
    ThemeWidgets::MakeBox(border, "Mark", {0, kMarkRadius}, {56, 14}, engine::Color::FromHex("FFFFFF"), 7);
    ThemeWidgets::MakeNode(wheel, "Rewards");
    engine::Node* lamps = ThemeWidgets::MakeNode(wheel, "Lamps");
    for (int k = 0; k < LuckyWheelConstants::LAMP_COUNT; ++k) {
      engine::Node* lamp = ThemeWidgets::MakeNode(lamps, LampName(k));
      // Each lamp node stays at the wheel's centre and only turns; its bulb, 262 + 20 = 282 up,
      // thereby lands on a circle. The disc's radius is 300, so a bulb of half size 11 still fits
      // inside its edge.
      lamp->SetLocalRotation(LuckyWheelConstants::LAMP_DEGREES * static_cast<float>(k));
      ThemeWidgets::MakeBox(lamp, "Bulb", {0, kLampRadius + 20}, {22, 22}, kLampDark, 11);
    }
    engine::Node* pointer = ThemeWidgets::MakeNode(wheel, "Pointer");
    // Short enough to end inside the prizes' labels, which it would cover.
    ThemeWidgets::MakeIcon(pointer, "Arrow", "Textures/UI/Pointer", {0, 78}, {56, 68})
        ->GetNode()
        .SetLocalRotation(180);
    ThemeWidgets::MakeBox(wheel, "Hub", {}, {96, 96}, engine::Color::FromHex("FFC83D"), 48);
    ThemeWidgets::MakeOutlinedText(wheel, "HubText", "Function/LuckyWheel/Go", {}, {90, 50}, Theme::SMALL_SIZE);
    // Both spin buttons take the same place, because RefreshButtons leaves just one of them
    // active.
    ThemeWidgets::MakeButton(window, "FreeSpinBtn", ButtonStyle::Green, {0, -355}, {360, 110},
                             "Function/LuckyWheel/FreeSpin");
    engine::Button* video = ThemeWidgets::MakeButton(window, "VideoSpinBtn", ButtonStyle::Blue, {0, -355}, {360, 110},
                                                     "Function/LuckyWheel/Spin");
    VideoStatusIcon::AddToButton(video, 56);
    ThemeWidgets::MakeText(window, "SpinsText", "", {0, -430}, {560, 40}, Theme::SMALL_SIZE);
    ThemeWidgets::MakeText(window, "WonText", "", {0, -268}, {600, 50}, Theme::BODY_SIZE, Theme::TEXT_DARK, true)
        ->GetNode()
        .SetActive(false);
    // Added after all the children, so the tree that Awake searches is complete.
    panel->AddComponent<LuckyWheelPanel>();
    panel->SetActive(false);
    return panel;
  });
}

void LuckyWheelPanel::SetFlyTarget(CoinBar* target) { _flyTarget = target; }

// Slots run against the direction of positive rotation. With slots of 45 degrees, slot 3 gives
// -135, which is returned as 225.
float LuckyWheelPanel::SlotAngle(int index) {
  return Normalized(-LuckyWheelConstants::SLOT_DEGREES * static_cast<float>(index));
}

void LuckyWheelPanel::Awake() {
  _window = GetNode().Find("Window");
  _freeButton = ThemeWidgets::FindButton(GetNode(), "Window/FreeSpinBtn");
  _videoButton = ThemeWidgets::FindButton(GetNode(), "Window/VideoSpinBtn");
  _closeButton = ThemeWidgets::FindButton(GetNode(), "Window/CloseBtn");
  if (_window == nullptr || _freeButton == nullptr || _videoButton == nullptr || _closeButton == nullptr) {
    engine::LogError("LuckyWheelPanel: the layout lacks its buttons");
    return;
  }
  _pointer = _window->Find("Wheel/Pointer");
  _border = _window->Find("Wheel/Border");
  if (engine::Node* dim = GetNode().Find("Backdrop")) _backdrop = dim->GetComponent<engine::Image>();
  // The hidden position lies a whole canvas height from the parent's origin; the resting position
  // is whatever the layout gave the window.
  _starPositionY = engine::Canvas::kHeight;
  _endPositionY = _window->LocalPosition().y;
  ClickSound::Bind(_freeButton, [this] { ClickFreeSpin(); });
  ClickSound::Bind(_videoButton, [this] { ClickVideoSpin(); });
  ClickSound::Bind(_closeButton, [this] { Close(); });
  BuildWheel();
}

// Once, when the dialog is made: one prize item per slot, turned to its angle.
void LuckyWheelPanel::BuildWheel() {
  // The panel keeps its own copy of the list. The pictures, the draw and the won text all index
  // this copy, so a slot number means the same prize in each of them.
  _rewards = LuckyWheelManager::Instance()->GetSettings().rewards;
  engine::Node* holder = _window->Find("Wheel/Rewards");
  for (size_t k = 0; k < _rewards.size(); ++k) {
    engine::Node* slot = ThemeWidgets::MakeNode(holder, SlotName(static_cast<int>(k)));
    slot->SetLocalRotation(SlotAngle(static_cast<int>(k)));
    // The prize itself stands upright wherever its slot points.
    RewardIcon::Make(slot, "Item", _rewards[k].type, "+" + std::to_string(_rewards[k].rewardCount), {0, kSlotRadius},
                     kIconSize)
        ->SetLocalRotation(-SlotAngle(static_cast<int>(k)));
  }
  // The status is still Initializing here. RefreshButtons blocks presses only for Rotating, so the
  // buttons come out usable, though IsIdle turns true only with the next line.
  RefreshButtons();
  _status = LuckyWheelPanelStatus::Idle;
}

void LuckyWheelPanel::Show() {
  if (_window == nullptr) return;
  // A closing slide may still be under way, and it must not go on to hide the dialog that is being
  // reopened. For the same reason the closing flag is cleared here and not left to that slide's
  // callback.
  if (_showing) _showing->Kill();
  _isClosing = false;
  Open();
  ResetWheel();
  RefreshButtons();
  engine::Engine& e = GetEngine();
  _window->SetLocalPosition({0, _starPositionY, 0});
  auto show = e.tweens.MakeSequence();
  show->Append(e.tweens.MoveLocal(_window, {0, _endPositionY, 0}, SHOW_SECONDS)->SetEase(engine::Ease::OutQuad));
  if (_backdrop != nullptr) {
    // The fade holds a Ref and looks the image up at each step, so it does nothing once the image
    // is gone.
    const engine::Ref<engine::Image> dim = _backdrop;
    show->Join(e.tweens.Value(0, BACKDROP_ALPHA, SHOW_SECONDS, [dim](float a) {
      if (engine::Image* image = dim.Get()) image->color.a = a;
    }));
  }
  show->SetLink(&GetNode());
  _showing = show;
}

// Closing slides the dialog away; it leaves the open dialogs at once and hides when it is gone.
void LuckyWheelPanel::Close() {
  // Refused during a spin, and refused again while a slide out is already running, so a second
  // press cannot restart it.
  if (!IsIdle() || !IsOpen() || _isClosing) return;
  _isClosing = true;
  SetOpen(false);
  engine::Engine& e = GetEngine();
  if (_showing) _showing->Kill();
  auto hide = e.tweens.MakeSequence();
  hide->Append(e.tweens.MoveLocal(_window, {0, _starPositionY, 0}, SHOW_SECONDS)->SetEase(engine::Ease::InQuad));
  if (_backdrop != nullptr) {
    const engine::Ref<engine::Image> dim = _backdrop;
    hide->Join(e.tweens.Value(BACKDROP_ALPHA, 0, SHOW_SECONDS, [dim](float a) {
      if (engine::Image* image = dim.Get()) image->color.a = a;
    }));
  }
  // The callback tests the node's handle before it touches any member, since the panel may have
  // been destroyed by then. Hide waits until the slide ends; hiding earlier would cut the movement
  // short.
  const engine::NodeHandle self = GetHandle();
  hide->AppendCallback([&e, self, this] {
    if (!e.world.IsAlive(self)) return;
    _isClosing = false;
    Hide();
  });
  hide->SetLink(&GetNode());
  _showing = hide;
}

// Puts the pointer, the border and the lamp pattern back together. _wheelBorderZ has to match the
// border's real rotation, because FollowPointer compares against it to decide whether a step is
// due.
void LuckyWheelPanel::ResetWheel() {
  _pointer->SetLocalRotation(0);
  _border->SetLocalRotation(0);
  _window->Find("WonText")->SetActive(false);
  _wheelBorderZ = 0;
  _isLightOddPoint = true;
  LightLamps();
}

void LuckyWheelPanel::RefreshButtons() {
  const LuckyWheelSettings& settings = LuckyWheelManager::Instance()->GetSettings();
  const bool free = LuckyWheelHelper::IsExistFreeCount();
  _freeButton->GetNode().SetActive(free);
  _videoButton->GetNode().SetActive(!free);
  // An empty optional shows no count at all, whereas a value of zero shows the come-back text. A
  // waiting free spin hides both.
  const auto left = LuckyWheelHelper::VideoSpinsLeft(settings);
  // Nothing is pressable while the wheel turns.
  const bool idle = _status != LuckyWheelPanelStatus::Rotating;
  // An empty prize list disables both spin buttons, as there would be nothing to draw.
  _videoButton->interactable = idle && LuckyWheelHelper::CanSpinByVideo(settings) && !_rewards.empty();
  _freeButton->interactable = idle && !_rewards.empty();
  _closeButton->interactable = idle;
  engine::Text* spins = ThemeWidgets::FindText(*_window, "SpinsText");
  if (free || !left)
    spins->SetTermOrText("");
  else if (*left > 0)
    spins->SetTerm("Function/LuckyWheel/VideoSpinsLeft", {*left});
  else
    spins->SetTerm("Function/LuckyWheel/ComeBackTomorrow");
}

void LuckyWheelPanel::ClickFreeSpin() {
  if (!IsIdle() || !IsOpen() || _isClosing || !LuckyWheelHelper::IsExistFreeCount()) return;
  // Paying writes zero and does not subtract one, so a press clears the whole saved count.
  Spin([] { LuckyWheelDataManager::SetLuckyWheelCount(0); });
}

void LuckyWheelPanel::ClickVideoSpin() {
  const LuckyWheelSettings& settings = LuckyWheelManager::Instance()->GetSettings();
  if (!IsIdle() || !IsOpen() || _isClosing || !LuckyWheelHelper::CanSpinByVideo(settings)) return;
  WatchVideo(LuckyWheelConstants::VIDEO_PLACEMENT, [this] {
    // The settings are fetched and the conditions tested again, because the state may have changed
    // between the press and the end of the video. The video is counted only inside Spin, together
    // with the prize.
    const LuckyWheelSettings& now = LuckyWheelManager::Instance()->GetSettings();
    if (!IsIdle() || _isClosing || !LuckyWheelHelper::CanSpinByVideo(now)) return;
    Spin([] {
      LuckyWheelDataManager::SetTodayVideoCount(SaturatingAdd(LuckyWheelDataManager::GetTodayVideoCount(), 1));
    });
  });
}

float LuckyWheelPanel::PointerAngle() const { return Normalized(_pointer->LocalRotation()); }

// The prize is drawn and granted at the press, in one commit with the spin it costs; the turn
// only shows it, so leaving during the turn loses nothing.
void LuckyWheelPanel::Spin(const std::function<void()>& paySpin) {
  const auto slot = LuckyWheelHelper::DrawSlot(_rewards, GetEngine().random);
  // With no slot drawn it leaves before anything is paid, and the status stays Idle.
  if (!slot) return;
  const LuckyWheelSlot& won = _rewards[static_cast<size_t>(*slot)];
  {
    engine::PreferenceStore::Transaction spin(GetEngine().prefs);
    paySpin();
    LuckyWheelManager::Instance()->SetLastSlot(*slot);
    if (_rewardCallback) _rewardCallback(RewardInfo(won.type, won.rewardCount));
  }
  // Set before the buttons are refreshed, which read it, and before the tween exists. From here
  // until EndSpin any further press fails the IsIdle test.
  _status = LuckyWheelPanelStatus::Rotating;
  _window->Find("WonText")->SetActive(false);
  engine::LogInfo("开始旋转");
  engine::LogInfo("奖品为：{}", RewardHelper::TypeName(won.type));
  RefreshButtons();
  const float target = SlotAngle(*slot);
  // Starting from the normalized angle keeps the travel bounded. From 90 to a slot at 315 the
  // tween runs to 315 - 5040 = -4725, which is 4815 degrees of turning and normalizes to 315
  // again.
  const float from = PointerAngle();
  _pointer->SetLocalRotation(from);
  if (_spin) _spin->Kill();
  // The relative turn (target - 5040 - from) from `from` ends exactly on the slot's angle.
  _spin = GetEngine()
              .tweens.Rotate(_pointer, target - LuckyWheelConstants::SPIN_DEGREES, LuckyWheelConstants::SPIN_SECONDS)
              ->SetDelay(LuckyWheelConstants::SPIN_DELAY)
              ->SetEase(engine::Ease::OutQuad)
              ->OnUpdate([this] { FollowPointer(); })
              ->OnComplete([this, s = *slot] { EndSpin(s); });
}

// The border steps to the slot under the pointer and the lamps swap at every step.
void LuckyWheelPanel::FollowPointer() {
  // Rounds to the nearest slot angle by adding half a slot before the floor. At 100 degrees, (100
  // + 22.5) / 45 is 2.72, so the border goes to 2 * 45 = 90.
  const float z =
      std::floor((PointerAngle() + LuckyWheelConstants::SLOT_DEGREES / 2) / LuckyWheelConstants::SLOT_DEGREES) *
      LuckyWheelConstants::SLOT_DEGREES;
  if (z == _wheelBorderZ) return;
  _wheelBorderZ = z;
  _border->SetLocalRotation(z);
  _isLightOddPoint = !_isLightOddPoint;
  LightLamps();
}

void LuckyWheelPanel::LightLamps() {
  engine::Node* lamps = _window->Find("Wheel/Lamps");
  for (int k = 0; k < LuckyWheelConstants::LAMP_COUNT; ++k) {
    // With the flag true the even indexes are lit (lamps 0, 2, 4 and so on), otherwise the odd
    // ones. Flipping the flag therefore swaps the two halves.
    const bool lit = (k % 2 == 0) == _isLightOddPoint;
    if (engine::Node* bulb = lamps->Find(LampName(k) + "/Bulb"))
      if (auto* box = bulb->GetComponent<SlicedImage>()) box->color = lit ? kLampLit : kLampDark;
  }
}

// Sets the exact slot angle first, so no rounding left by the tween remains, then lets the border
// catch up with it. Idle must come before RefreshButtons, or the buttons would stay disabled.
void LuckyWheelPanel::EndSpin(int slot) {
  _pointer->SetLocalRotation(SlotAngle(slot));
  FollowPointer();
  _status = LuckyWheelPanelStatus::Idle;
  FlyReward(slot);
  ShowWon(slot);
  RefreshButtons();
}

// "You won 50 Coins!" under the wheel until the next spin.
void LuckyWheelPanel::ShowWon(int slot) {
  const LuckyWheelSlot& won = _rewards[static_cast<size_t>(slot)];
  // A prize type without a config still shows its count, with an empty name.
  const RewardConfig* config = RewardManager::FindRewardConfig(won.type);
  engine::Text* text = ThemeWidgets::FindText(*_window, "WonText");
  text->SetPhrase(engine::Phrase::Term(
      "Function/LuckyWheel/Won",
      {won.rewardCount, config != nullptr ? engine::Phrase::Term(config->Name()) : engine::Phrase(std::string())}));
  text->GetNode().SetActive(true);
  RevealAnimations::Prepare(&text->GetNode());
  RevealAnimations::Pop(&text->GetNode(), 1.2f, 0.25, 0.1);
}

// The prize's picture flies from its slot to the fly target, where the coin display refreshes.
void LuckyWheelPanel::FlyReward(int slot) {
  engine::Engine& e = GetEngine();
  engine::Node* item = _window->Find("Wheel/Rewards/" + SlotName(slot) + "/Item/Icon");
  // The flying copy hangs on the dialog's parent. The wheel is idle again by now, so the player
  // may close the dialog during the flight, and a child of the dialog would vanish with it.
  engine::Node* parent = GetNode().Parent();
  if (item == nullptr || parent == nullptr) return;
  engine::Node* fly = ThemeWidgets::MakeNode(parent, "FlyReward");
  fly->SetPosition(item->Position());
  const auto* picture = item->GetComponent<engine::Image>();
  if (picture != nullptr) ThemeWidgets::MakeIcon(fly, "Icon", picture->texture, {}, {kIconSize, kIconSize});
  const CoinBar* bar = _flyTarget.Get();
  // Without a coin bar the picture flies to the world origin.
  const engine::Vec3 target = bar != nullptr ? bar->CoinIconPosition() : engine::Vec3{};
  const engine::Ref<CoinBar> coinBar = _flyTarget;
  // The flight can outlast both the bar and the copy, so the end looks each of them up and skips
  // whichever is gone.
  const engine::NodeHandle handle = fly->Handle();
  e.tweens.Move(fly, target, FLY_SECONDS)->SetEase(engine::Ease::InQuad)->OnComplete([&e, handle, coinBar] {
    if (CoinBar* counter = coinBar.Get()) counter->UpdateUI();
    if (engine::Node* node = e.world.Get(handle)) e.world.Destroy(node);
  });
}

}  // namespace game
