/*
 * Lays out the row of function buttons and carries a press to the board. A press has to pass
 * CanAct and then the stock check: without stock it goes to the add callback, with stock Perform
 * starts the function. ResetFunctionBar decides which buttons are unlocked and shown and spaces
 * them, while Update keeps Recall and Hint in step with the board and the hint search every frame.
 * Awake gathers the buttons, so the add callback must be set after it to reach them.
 */
#include "play/FunctionBar.h"

#include <algorithm>

#include "board/GameLevelManager.h"
#include "board/GoodsSortLevel.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "play/GameManager.h"
#include "play/HintManager.h"
#include "play/SquareFunctionBtn.h"
#include "powerups/FunctionDataManager.h"
#include "powerups/FunctionEvents.h"
#include "powerups/FunctionHelper.h"
#include "powerups/FunctionManager.h"
#include "ui/ThemeWidgets.h"

namespace game {

namespace {
// The two kinds that appear only while the assist setting is on.
bool IsAssist(FunctionType type) { return type == FunctionType::Hint || type == FunctionType::Recall; }

// What the greyed Recall button says: the rules keep no drop that brought the layers behind
// forward, and none after a merge or another change of its shelves.
std::string_view RecallBlockTerm(RecallBlock why) {
  switch (why) {
    case RecallBlock::RowCameForward: return "Function/Recall/Blocked/RowCameForward";
    case RecallBlock::Merged: return "Function/Recall/Blocked/Merged";
    case RecallBlock::BoardChanged: return "Function/Recall/Blocked/BoardChanged";
    // Both give an empty term, which hides the plate: with nothing to undo, Recall is greyed
    // without a reason.
    case RecallBlock::None:
    case RecallBlock::NothingToUndo: break;
  }
  return {};
}
}  // namespace

// This order is also the order on screen from left to right, because Awake and ResetFunctionBar
// both keep it.
const std::vector<FunctionType>& FunctionBar::Kinds() {
  static const std::vector<FunctionType> kinds{FunctionType::Smash,      FunctionType::MagicStick,
                                               FunctionType::TimeFreeze, FunctionType::Refresh,
                                               FunctionType::Hint,       FunctionType::Recall};
  return kinds;
}

FunctionBar* FunctionBar::Create(engine::Node* parent, engine::Vec2 at) {
  engine::Node* node = ThemeWidgets::MakeNode(parent, NODE_NAME, at);
  // The buttons all start at the same point; ResetFunctionBar spreads them out.
  for (FunctionType type : Kinds()) SquareFunctionBtn::Create(node, type, {});
  // Why Recall is greyed, on a plate above it (outside the button, so not greyed itself).
  engine::Node* reason = ThemeWidgets::MakeNode(node, "RecallReason");
  ThemeWidgets::MakeBox(reason, "Bg", {}, kReasonSize, Theme::BAR_FILL, 18);
  ThemeWidgets::MakeText(reason, "Text", "", {0, 1}, {kReasonSize.x - 16, kReasonSize.y - 6}, 22)->color =
      engine::Color::White();
  reason->SetActive(false);
  return node->AddComponent<FunctionBar>();
}

void FunctionBar::Awake() {
  for (FunctionType type : Kinds()) {
    // The node is looked up by the kind's image name. A kind without such a node is left out, and
    // GetButton then returns null for it.
    engine::Node* node = GetNode().Find(FunctionManager::GetImageNameByType(type));
    auto* button = node != nullptr ? node->GetComponent<SquareFunctionBtn>() : nullptr;
    if (button == nullptr) continue;
    button->SetClickUseCallback([this](FunctionType t) { ClickUseFunctionCallback(t); });
    _buttons.push_back(button);
  }
  _recallReason = GetNode().Find("RecallReason");
  _assistListener = FunctionEvents::Instance().AssistFunctionsSwitched.Subscribe([this](bool on) {
    if (on != _assistShown) ResetFunctionBar();
  });
}

// The buttons receive the bar's own method instead of the callback itself, so an add press also
// has to pass CanAct.
void FunctionBar::SetClickAddCallback(std::function<void(FunctionType)> callback) {
  _clickAddCallback = std::move(callback);
  for (SquareFunctionBtn* button : _buttons)
    button->SetClickAddCallback([this](FunctionType type) { ClickAddFunctionCallback(type); });
}

void FunctionBar::ClickAddFunctionCallback(FunctionType type) {
  if (CanAct() && _clickAddCallback) _clickAddCallback(type);
}

SquareFunctionBtn* FunctionBar::GetButton(FunctionType type) const {
  for (SquareFunctionBtn* button : _buttons)
    if (button->Type() == type) return button;
  return nullptr;
}

void FunctionBar::ResetFunctionBar() {
  // Without a game manager the bar acts as if level 1 of the normal track were played.
  const GameManager* flow = GameManager::TryInstance();
  const bool challenge = flow != nullptr && flow->currentLevelType != LevelType::Normal;
  const int playedLevel = flow != nullptr ? flow->currentLevel : 1;
  const bool assist = _assistShown = FunctionDataManager::GetAssistFunctions();
  std::vector<SquareFunctionBtn*> shown;
  for (SquareFunctionBtn* button : _buttons) {
    const FunctionType type = button->Type();
    const int level = FunctionHelper::GetUnlockLevel(type);
    button->SetUnLockedStatus(FunctionHelper::IsFunctionUnlocked(type, playedLevel, challenge), level);
    // Refresh keeps the state it has. Recall and Hint are switched on here too, but the next
    // Update sets them from the board and the search.
    if (type != FunctionType::Refresh) button->SetClickable(true);
    const bool show = !IsAssist(type) || assist;
    button->GetNode().SetActive(show);
    if (show) shown.push_back(button);
  }
  // Centres the row on the bar: six buttons run from -2.5 to 2.5 spacings, and the four left
  // without the assist kinds from -1.5 to 1.5.
  const float left = -kSpacing * static_cast<float>(shown.size() - 1) / 2;
  for (size_t i = 0; i < shown.size(); ++i)
    shown[i]->GetNode().SetLocalPosition({left + kSpacing * static_cast<float>(i), 0, 0});
}

// Recall is greyed, saying why, while the last drag cannot be undone; a hint in search cannot be
// asked again.
void FunctionBar::Update(float) {
  const GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
  if (SquareFunctionBtn* recall = GetButton(FunctionType::Recall)) {
    const RecallBlock why = board != nullptr ? board->WhyNoRecall() : RecallBlock::NothingToUndo;
    recall->SetClickable(why == RecallBlock::None);
    // A hidden or locked Recall shows no reason, even when the board has one.
    const bool shown = recall->GetNode().ActiveSelf() && recall->IsUnlocked();
    ShowRecallReason(shown ? RecallBlockTerm(why) : std::string_view{}, *recall);
  }
  if (SquareFunctionBtn* hint = GetButton(FunctionType::Hint))
    hint->SetClickable(!HintManager::Instance()->IsSearching());
}

void FunctionBar::ShowRecallReason(std::string_view term, const SquareFunctionBtn& recall) {
  // Asked every frame; the plate changes only with the reason.
  if (_recallReason == nullptr || term == _recallReasonTerm) return;
  _recallReasonTerm = term;
  _recallReason->SetActive(!term.empty());
  if (term.empty()) return;
  if (engine::Text* text = ThemeWidgets::FindText(*_recallReason, "Text")) text->SetTerm(_recallReasonTerm);
  // Above the button, its right edge kept inside the screen.
  const float x = std::min(recall.GetNode().LocalPosition().x,
                           engine::Canvas::kWidth / 2 - kReasonSize.x / 2 - 8 - GetNode().LocalPosition().x);
  // The x above is in the bar's own coordinates, which is why the bar's position is taken off the
  // screen limit. The height adds half the button, a gap of 6 and half the plate.
  _recallReason->SetLocalPosition({x, SquareFunctionBtn::kSize / 2 + 6 + kReasonSize.y / 2, 0});
}

// The common gate for use and add presses: the flow must be idle or playing, and a board must
// exist in its normal status.
bool FunctionBar::CanAct() {
  const GameManager* flow = GameManager::TryInstance();
  const GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
  return flow != nullptr && flow->IsIdleOrPlaying() && board != nullptr && board->IsNormalStatus();
}

bool FunctionBar::IsUsableNow(FunctionType type) const {
  const SquareFunctionBtn* button = GetButton(type);
  if (button == nullptr || !button->GetNode().ActiveInHierarchy() || !button->IsPressable() || !CanAct()) return false;
  // With stock the press asks the board, which waits for a function or booster still running.
  const GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
  // Without stock the answer is yes, since such a press goes to the add callback and does not need
  // the board. Hint is exempt as well because it runs through HintManager. CanAct has already
  // ruled out a null board.
  return type == FunctionType::Hint || !FunctionManager::Instance()->CanAfford(type, 1) || board->CanUseFunction();
}

void FunctionBar::ClickUseFunctionCallback(FunctionType type) {
  if (!CanAct()) return;
  if (!FunctionManager::Instance()->CanAfford(type, 1)) {
    if (_clickAddCallback) _clickAddCallback(type);
    return;
  }
  Perform(type);
}

// Uses the board without a null check, so the caller must have passed CanAct first.
void FunctionBar::Perform(FunctionType type) {
  GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
  // A unit is spent only when success is reported, so a refused use costs nothing. The type is
  // captured by value, so the callback stays valid after Perform has returned.
  auto spend = [type](bool success) {
    if (success) FunctionManager::Instance()->SpendFunctionAmount(type, 1);
  };
  switch (type) {
    case FunctionType::TimeFreeze: board->DoTimeFreeze(spend); break;
    case FunctionType::Smash: board->DoSmash(spend); break;
    case FunctionType::Refresh: board->DoRefresh(spend); break;
    case FunctionType::MagicStick: board->DoMagicStick(spend); break;
    case FunctionType::Recall: board->DoRecall(spend); break;
    case FunctionType::Hint: HintManager::Instance()->RequestHint(spend); break;
    // Other kinds start nothing and therefore spend nothing.
    default: break;
  }
}

}  // namespace game
