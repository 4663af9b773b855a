/*
 * Builds and runs a button whose look and press action both follow the stock that FunctionManager
 * holds for its kind. Create lays out the child nodes, Awake looks them up by name, and later
 * state changes meet in UpdateStateUI, which redraws the faces, the badge and the interactable
 * flag together. Stock events bring the new amount with them, while lock, clickable and cooldown
 * changes read it again through UpdateButtonStatus. IsPressable is the one test shared by the
 * drawing and the click.
 */
#include "play/SquareFunctionBtn.h"

#include <fmt/format.h>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "powerups/FunctionEvents.h"
#include "powerups/FunctionManager.h"
#include "ui/ClickSound.h"
#include "ui/ThemeWidgets.h"

namespace game {

using engine::Color;
using engine::Vec2;

// The node names given here are the paths Awake searches for, so a child must be renamed in both
// places. The children are built before the component is added, so they exist whenever Awake runs.
SquareFunctionBtn* SquareFunctionBtn::Create(engine::Node* parent, FunctionType type, Vec2 at) {
  engine::Node* node = ThemeWidgets::MakeNode(parent, FunctionManager::GetImageNameByType(type), at);
  node->AddComponent<engine::CanvasGroup>();
  auto* button = node->AddComponent<engine::Button>();
  button->size = {kSize, kSize};
  button->pressedTint = Theme::PRESSED_TINT;
  button->disabledTint = Theme::DISABLED_TINT;
  ThemeWidgets::MakeBox(node, "Lip", {0, -6}, {kSize, kSize}, Color::FromHex("6B4226"), 26);
  ThemeWidgets::MakeBox(node, "Face", {}, {kSize, kSize}, Color::FromHex("FFF1D6"), 26);

  engine::Node* unlocked = ThemeWidgets::MakeNode(node, "UnlockedFace");
  ThemeWidgets::MakeIcon(unlocked, "Icon", FunctionManager::GetImageBtnPath(type), {}, {84, 84});
  engine::Node* badge = ThemeWidgets::MakeNode(unlocked, "AmountBadge", {40, 40});
  ThemeWidgets::MakeBox(badge, "Bg", {}, {46, 46}, Color::FromHex("E0483E"), 23);
  ThemeWidgets::MakeOutlinedText(badge, "AmountText", "0", {0, 2}, {44, 40}, 28);
  engine::Node* add = ThemeWidgets::MakeNode(unlocked, "AddSign", {40, 40});
  ThemeWidgets::MakeBox(add, "Bg", {}, {46, 46}, Color::FromHex("4CAF50"), 23);
  ThemeWidgets::MakeOutlinedText(add, "Plus", "+", {0, 3}, {44, 40}, 36);

  engine::Node* locked = ThemeWidgets::MakeNode(node, "LockedFace");
  ThemeWidgets::MakeBox(locked, "Shade", {}, {kSize, kSize}, Color{0.35f, 0.28f, 0.22f, 0.85f}, 26);
  ThemeWidgets::MakeOutlinedText(locked, "LockedText", "", {}, {kSize, 44}, 30);

  auto* mask = ThemeWidgets::MakeIcon(node, "CDMask", "", {}, {kSize, kSize});
  mask->color = Color{0, 0, 0, 0.45f};
  // The mask covers the whole button and takes no part in hit tests; during a cooldown it is
  // IsPressable that blocks the press.
  mask->raycastTarget = false;

  auto* self = node->AddComponent<SquareFunctionBtn>();
  self->functionType = type;
  // The first draw waits for functionType, because it asks for the stock of that kind.
  self->UpdateButtonStatus();
  return self;
}

void SquareFunctionBtn::Awake() {
  engine::Node& node = GetNode();
  _button = node.GetComponent<engine::Button>();
  _lockedFace = node.Find("LockedFace");
  _unlockedFace = node.Find("UnlockedFace");
  _lockedText = ThemeWidgets::FindText(node, "LockedFace/LockedText");
  _amountBadge = node.Find("UnlockedFace/AmountBadge");
  _amountText = ThemeWidgets::FindText(node, "UnlockedFace/AmountBadge/AmountText");
  _addSign = node.Find("UnlockedFace/AddSign");
  if (engine::Node* mask = node.Find("CDMask")) {
    _cdMask = mask->GetComponent<engine::Image>();
    mask->SetActive(false);
  }
  if (_button != nullptr) ClickSound::Bind(_button, [this] { Click(); });
  // functionType is read when the event arrives, not when subscribing, so it does not matter that
  // Create sets it after adding the component.
  _amountListener = FunctionEvents::Instance().FunctionAmountChanged.Subscribe([this](FunctionType type, int amount) {
    if (type == functionType) UpdateStateUI(amount);
  });
}

void SquareFunctionBtn::Update(float dt) {
  if (_cdLeft <= 0) return;
  _cdLeft -= dt;
  // With cdDuration 10 and 6 seconds left the mask is 0.6 full. The last step usually overshoots
  // below zero, hence the clamp.
  if (_cdMask != nullptr) _cdMask->fillAmount = cdDuration > 0 ? std::max(0.0f, _cdLeft / cdDuration) : 0;
  if (_cdLeft <= 0) {
    if (_cdMask != nullptr) _cdMask->GetNode().SetActive(false);
    UpdateButtonStatus();
  }
}

void SquareFunctionBtn::SetUnLockedStatus(bool isUnlocked, int unlockLevel) {
  _isUnlocked = isUnlocked;
  _unlockLevel = unlockLevel;
  UpdateButtonStatus();
}

void SquareFunctionBtn::SetClickable(bool isCanClick) {
  // Asked every frame; the stock shown follows its own event.
  if (_isCanClick == isCanClick) return;
  _isCanClick = isCanClick;
  UpdateButtonStatus();
}

void SquareFunctionBtn::UpdateButtonStatus() {
  UpdateStateUI(FunctionManager::Instance()->GetFunctionAmount(functionType));
}

void SquareFunctionBtn::UpdateStateUI(int amount) {
  if (_lockedFace != nullptr) _lockedFace->SetActive(!_isUnlocked);
  if (_unlockedFace != nullptr) _unlockedFace->SetActive(_isUnlocked);
  if (_lockedText != nullptr) _lockedText->SetTerm(LOCKED_TERM, {_unlockLevel});
  if (_amountBadge != nullptr) _amountBadge->SetActive(amount > 0);
  if (_addSign != nullptr) _addSign->SetActive(amount <= 0);
  if (_amountText != nullptr) _amountText->text = std::to_string(amount);
  // The amount plays no part here: a button with an empty stock must stay pressable to reach the
  // add action.
  if (_button != nullptr) _button->interactable = IsPressable();
}

bool SquareFunctionBtn::IsPressable() const { return _isUnlocked && _isCanClick && _cdLeft <= 0; }

void SquareFunctionBtn::DoCDCountdown() {
  if (cdDuration <= 0) return;
  _cdLeft = cdDuration;
  if (_cdMask != nullptr) {
    _cdMask->fillAmount = 1;
    _cdMask->GetNode().SetActive(true);
  }
  // _cdLeft is already set, so this disables the button at once; Update enables it again when the
  // time has run out.
  UpdateButtonStatus();
}

void SquareFunctionBtn::Click() {
  if (!IsPressable()) return;
  // The stock is read at the moment of the press, not taken from the badge text. Where the
  // matching callback was not set, the press does nothing.
  if (FunctionManager::Instance()->GetFunctionAmount(functionType) <= 0) {
    if (_clickAddCallback) _clickAddCallback(functionType);
  } else if (_clickUseCallback) {
    _clickUseCallback(functionType);
  }
}

}  // namespace game
