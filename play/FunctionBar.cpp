#include "play/FunctionBar.h"

#include "board/GameLevelManager.h"
#include "board/GoodsSortLevel.h"
#include "engine/Engine.h"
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
bool IsAssist(FunctionType type) { return type == FunctionType::Hint || type == FunctionType::Recall; }
}  // namespace

const std::vector<FunctionType>& FunctionBar::Kinds() {
  static const std::vector<FunctionType> kinds{FunctionType::Smash,      FunctionType::MagicStick,
                                               FunctionType::TimeFreeze, FunctionType::Refresh,
                                               FunctionType::Hint,       FunctionType::Recall};
  return kinds;
}

FunctionBar* FunctionBar::Create(engine::Node* parent, engine::Vec2 at) {
  engine::Node* node = ThemeWidgets::MakeNode(parent, NODE_NAME, at);
  for (FunctionType type : Kinds()) SquareFunctionBtn::Create(node, type, {});
  return node->AddComponent<FunctionBar>();
}

void FunctionBar::Awake() {
  for (FunctionType type : Kinds()) {
    engine::Node* node = GetNode().Find(FunctionManager::GetImageNameByType(type));
    auto* button = node != nullptr ? node->GetComponent<SquareFunctionBtn>() : nullptr;
    if (button == nullptr) continue;
    button->SetClickUseCallback([this](FunctionType t) { ClickUseFunctionCallback(t); });
    _buttons.push_back(button);
  }
  _assistListener = FunctionEvents::Instance().AssistFunctionsSwitched.Subscribe([this](bool on) {
    if (on != _assistShown) ResetFunctionBar();
  });
}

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
  const GameManager* flow = GameManager::TryInstance();
  const bool challenge = flow != nullptr && flow->currentLevelType != LevelType::Normal;
  const int playedLevel = flow != nullptr ? flow->currentLevel : 1;
  const bool assist = _assistShown = FunctionDataManager::GetAssistFunctions();
  std::vector<SquareFunctionBtn*> shown;
  for (SquareFunctionBtn* button : _buttons) {
    const FunctionType type = button->Type();
    const int level = FunctionHelper::GetUnlockLevel(type);
    button->SetUnLockedStatus(FunctionHelper::IsFunctionUnlocked(type, playedLevel, challenge), level);
    if (type != FunctionType::Refresh) button->SetClickable(true);
    const bool show = !IsAssist(type) || assist;
    button->GetNode().SetActive(show);
    if (show) shown.push_back(button);
  }
  const float left = -kSpacing * static_cast<float>(shown.size() - 1) / 2;
  for (size_t i = 0; i < shown.size(); ++i)
    shown[i]->GetNode().SetLocalPosition({left + kSpacing * static_cast<float>(i), 0, 0});
}

// Recall is greyed while the last drag cannot be undone; a hint in search cannot be asked again.
void FunctionBar::Update(float) {
  const GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
  if (SquareFunctionBtn* recall = GetButton(FunctionType::Recall))
    recall->SetClickable(board != nullptr && board->CanRecall());
  if (SquareFunctionBtn* hint = GetButton(FunctionType::Hint))
    hint->SetClickable(!HintManager::Instance()->IsSearching());
}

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

void FunctionBar::Perform(FunctionType type) {
  GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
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
    default: break;
  }
}

}  // namespace game
