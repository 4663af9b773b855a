/*
 * Builds and drives one booster tile, where each change of level, selection or stock ends in a
 * single redraw. The prefab factory creates the picture, lock text, badges and mark together, and
 * later code only switches them on and off by node name. Awake finds the button and listens for
 * stock changes; Init then ties the tile to a booster type and its unlock level. Init has to come
 * after Awake, because the redraw in UpdateStateUI writes to the button that Awake looked up.
 */
#include "dialogs/BoosterItem.h"

#include <fmt/format.h>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "dialogs/BoosterItemBar.h"
#include "powerups/BoosterConfig.h"
#include "powerups/BoosterConstants.h"
#include "powerups/BoosterEvents.h"
#include "powerups/BoosterManager.h"
#include "ui/ClickSound.h"
#include "ui/SlicedImage.h"
#include "ui/ThemeWidgets.h"

namespace game {
namespace {
constexpr engine::Vec2 kSize{170, 170};
constexpr engine::Color kNormal = engine::Color::FromBytes(0x7C, 0xC4, 0xF2);
constexpr engine::Color kSelected = engine::Color::FromBytes(0x6B, 0xD1, 0x5A);
constexpr engine::Color kDisabled = engine::Color::FromBytes(0xB8, 0xB0, 0xA4);

// A round badge with a text, at the item's top-right corner.
void Badge(engine::Node* item, const char* name, const char* text, engine::Color color) {
  engine::Node* badge = ThemeWidgets::MakeNode(item, name, {62, 62});
  ThemeWidgets::MakeBox(badge, "Bg", {}, {84, 52}, color, 24);
  ThemeWidgets::MakeOutlinedText(badge, "Text", text, {}, {80, 46}, Theme::SMALL_SIZE);
}
}  // namespace

void BoosterItem::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* node = e.world.CreateNode("BoosterItem", parent);
    auto* button = node->AddComponent<engine::Button>();
    button->size = kSize;
    button->pressedTint = Theme::PRESSED_TINT;
    // The lip is 5 taller than the face and sits 5 lower, so its bottom edge lies at -92.5 against
    // -85 and 7.5 units show below.
    ThemeWidgets::MakeBox(node, "Lip", {0, -5}, {kSize.x, kSize.y + 5}, Theme::OUTLINE, 30);
    ThemeWidgets::MakeBox(node, "Bg", {}, kSize, kNormal, 30);
    ThemeWidgets::MakeIcon(node, "Picture", "", {0, 6}, {120, 120});
    ThemeWidgets::MakeOutlinedText(node, "LockText", "", {0, 0}, {150, 60}, Theme::BODY_SIZE);
    // Tiles stand SPACING apart, so a width 8 smaller keeps neighbouring names from touching.
    ThemeWidgets::MakeText(node, "NameText", "", {0, -NAME_BELOW}, {BoosterItemBar::SPACING - 8, 36}, 24,
                           Theme::TEXT_DARK, true);
    Badge(node, "FreeBadge", "Game/BoosterSelector/FreeBadge", engine::Color::FromBytes(0xEF, 0x47, 0x6F));
    Badge(node, "AmountBadge", "", engine::Color::FromBytes(0x2B, 0x2F, 0x4A));
    Badge(node, "AddSign", "+", engine::Color::FromBytes(0x06, 0xA0, 0x6E));
    Badge(node, "SelectedMark", "\u2713", engine::Color::FromBytes(0x06, 0xA0, 0x6E));
    // Added after the button and Bg, which Awake looks up on this node.
    node->AddComponent<BoosterItem>();
    return node;
  });
}

void BoosterItem::Awake() {
  _button = GetNode().GetComponent<engine::Button>();
  if (engine::Node* bg = GetNode().Find("Bg")) _background = bg->GetComponent<SlicedImage>();
  ClickSound::Bind(_button, [this] { Click(); });
  _amountListener = BoosterEvents::Instance().BoosterAmountChanged.Subscribe([this](BoosterType type, int) {
    // The new amount is ignored because UpdateStateUI reads both the free and the paid stock
    // again.
    if (type == _boosterType) UpdateStateUI();
  });
}

void BoosterItem::Init(BoosterType type, int currentLevel) {
  _boosterType = type;
  const auto name = BoosterConstants::TypeName(type);
  GetNode().SetName(fmt::format("{}Btn", name ? *name : "Booster"));
  _unlockLevel = BoosterManager::Instance()->GetBoosterUnlockLevelByType(type);
  if (engine::Node* picture = GetNode().Find("Picture"))
    picture->GetComponent<engine::Image>()->texture = BoosterManager::GetImageBtnPath(type);
  const BoosterConfig* config = BoosterManager::Instance()->GetBoosterConfigByType(type);
  ThemeWidgets::FindText(GetNode(), "NameText")->SetTermOrText(config != nullptr ? config->Name() : "");
  // Comes last because it compares with _unlockLevel and redraws for _boosterType, both set above.
  UpdateCurrentLevel(currentLevel);
}

void BoosterItem::UpdateCurrentLevel(int currentLevel) {
  // The unlock level itself counts as open: with 10, level 9 is locked and level 10 is not.
  _isUnlocked = currentLevel >= _unlockLevel;
  if (!_isUnlocked) _isSelected = false;
  UpdateStateUI();
}

void BoosterItem::SetSelected(bool isSelected) {
  // A locked booster can't be selected, whatever the caller asks for.
  _isSelected = isSelected && _isUnlocked;
  UpdateStateUI();
}

void BoosterItem::Show(const char* part, bool shown) {
  if (engine::Node* node = GetNode().Find(part)) node->SetActive(shown);
}

// Free uses hide the paid stock: 2 free and 5 paid show FreeBadge, 0 and 5 show AmountBadge with
// "5", and 0 and 0 show AddSign. A selected or locked tile shows none of the three.
void BoosterItem::UpdateStateUI() {
  const BoosterManager* boosters = BoosterManager::Instance();
  const int free = boosters->GetFreeBoosterAmount(_boosterType);
  const int paid = boosters->GetBoosterAmount(_boosterType);
  const bool open = _isUnlocked, badges = open && !_isSelected;
  _button->interactable = open;
  if (_background != nullptr) _background->color = !open ? kDisabled : _isSelected ? kSelected : kNormal;
  Show("Picture", open);
  Show("LockText", !open);
  if (!open) ThemeWidgets::FindText(GetNode(), "LockText")->SetTerm("Common/Level/Locked", {_unlockLevel});
  Show("SelectedMark", open && _isSelected);
  Show("FreeBadge", badges && free > 0);
  Show("AmountBadge", badges && free <= 0 && paid > 0);
  Show("AddSign", badges && free <= 0 && paid <= 0);
  ThemeWidgets::FindText(GetNode(), "AmountBadge/Text")->text = std::to_string(paid);
}

void BoosterItem::Click() {
  if (!_isUnlocked) return;
  if (BoosterManager::Instance()->IsOwned(_boosterType)) {
    // The flag flips before the callback runs, so the listener reads the new state from
    // IsSelected. No stock is spent here.
    SetSelected(!_isSelected);
    if (_selectCallback) _selectCallback(_boosterType);
  } else if (_addCallback) {
    _addCallback(_boosterType);
  }
}

}  // namespace game
