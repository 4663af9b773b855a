/*
 * Leads the player through a level's authored demonstration moves. The guides come from
 * SetGuideConfigSettings or, failing that, from the JSON that Awake loads; InitGuideData then
 * copies one level's steps, and ShowGuideUI draws the step at _currentGuideStepIndex.
 * NextGuideStep moves that index on until it passes the last step, which hides the layer.
 * InitGuideData leaves the index alone, so ResetGuideData has to be called for a new level to
 * begin at its first step.
 */
#include "guides/LevelGuideManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace game {

// The search resumes one past the line break just written. The four characters a, backslash, n, b
// become three: a, line break, b.
std::string ReplaceLineBreaks(std::string text) {
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text;
}

void LevelGuideManager::Awake() {
  if (!_hasSettings) {
    std::vector<GuideConfigSetting> settings;
    if (auto json = GetEngine().resources.LoadJson(SETTINGS)) {
      try {
        // Both a missing key and a wrong type throw here, before the assignment, so settings stays
        // empty after a failure.
        settings = json->at("guideConfigSettings").get<std::vector<GuideConfigSetting>>();
      } catch (const nlohmann::ordered_json::exception& e) {
        engine::LogError("LevelGuideManager: {} is damaged ({}); no level has a guide", SETTINGS, e.what());
      }
    }
    // Runs after a failed load too; the empty list then makes IsGuideLevel false for every level.
    SetGuideConfigSettings(std::move(settings));
  }
  SetActive(_guideUi, false);
}

void LevelGuideManager::SetGuideConfigSettings(std::vector<GuideConfigSetting> settings) {
  _hasSettings = true;
  _guideConfigSettings = std::move(settings);
  _needGuideLevels.clear();
  for (const GuideConfigSetting& setting : _guideConfigSettings) _needGuideLevels.push_back(setting.level);
}

bool LevelGuideManager::IsGuideLevel(int level) const {
  return std::find(_needGuideLevels.begin(), _needGuideLevels.end(), level) != _needGuideLevels.end();
}

// The first setting of a repeated level wins. An unknown level leaves no steps, so
// GetCurrentGuideStep returns null. Step pointers handed out earlier must not be used after this
// call.
void LevelGuideManager::InitGuideData(int level) {
  _guideItemGuideSteps.clear();
  const auto setting = std::find_if(_guideConfigSettings.begin(), _guideConfigSettings.end(),
                                    [level](const GuideConfigSetting& s) { return s.level == level; });
  if (setting == _guideConfigSettings.end()) return;
  _guideItemGuideSteps = setting->guideSteps;
  _currentGuideConfigSetting = *setting;
}

void LevelGuideManager::SetActive(engine::NodeHandle handle, bool active) {
  if (engine::Node* node = GetEngine().world.Get(handle)) node->SetActive(active);
}

void LevelGuideManager::ShowGuideUI(bool isShow) {
  _isShowHandGuide = isShow;
  SetActive(_guideUi, isShow);
  if (isShow) {
    ShowGuideHandByStep(_currentGuideStepIndex);
    ShowGuideMessage(_currentGuideConfigSetting && _currentGuideConfigSetting->isShowMessage);
  } else {
    KillAllTween();
  }
  NotifyGuideUIShow(isShow);
}

// The index is only logged; the step drawn is the current one, and both callers here pass its
// index.
void LevelGuideManager::ShowGuideHandByStep(int stepIndex) {
  engine::LogInfo("stepIndex : {}", stepIndex);
  if (const GuideStep* step = GetCurrentGuideStep()) UpdateGuideHand(true, step);
}

void LevelGuideManager::ShowGuideMessage(bool isShow) {
  engine::World& world = GetEngine().world;
  if (!world.IsAlive(_guideMessageBar)) return;
  SetActive(_guideMessageBar, isShow);
  if (!_currentGuideConfigSetting) return;
  auto fill = [&](engine::NodeHandle handle, const std::string& text) {
    engine::Node* node = world.Get(handle);
    engine::Text* label = node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
    if (label == nullptr) return;
    label->SetTermOrText(ReplaceLineBreaks(text));
    node->SetActive(!text.empty());
  };
  fill(_guideMessageContentText, _currentGuideConfigSetting->messageContent);
  fill(_guideMessageDescText, _currentGuideConfigSetting->messageDesc);
}

// Null also stands for a finished guide, whose index lies past the last step.
const GuideStep* LevelGuideManager::GetGuideStepByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(_guideItemGuideSteps.size())) return nullptr;
  return &_guideItemGuideSteps[static_cast<size_t>(index)];
}

void LevelGuideManager::UpdateGuideHand(bool isShow, const GuideStep* step) {
  if (!isShow) {
    SetActive(_guideHand, false);
    return;
  }
  if (step == nullptr) return;
  SetActive(_guideUi, true);
  SetActive(_guideHand, true);
  UpdateGuideUI(*step);
}

// With three steps, the call at index 2 makes it 3, which equals the size, and the guide hides.
void LevelGuideManager::NextGuideStep() {
  ++_currentGuideStepIndex;
  if (_currentGuideStepIndex >= static_cast<int>(_guideItemGuideSteps.size())) {
    ShowGuideUI(false);
    return;
  }
  ShowGuideHandByStep(_currentGuideStepIndex);
}

void LevelGuideManager::EndGuide() {
  // Set before hiding, so NotifyGuideUIShow already finds no current step.
  _currentGuideStepIndex = static_cast<int>(_guideItemGuideSteps.size());
  ShowGuideUI(false);
}

bool LevelGuideManager::IsCurrentGuideStartItem(int slot) const {
  const GuideStep* step = GetCurrentGuideStep();
  return step != nullptr && step->guideStartItemIndex == slot;
}

bool LevelGuideManager::IsCurrentGuideEndItem(int slot) const {
  const GuideStep* step = GetCurrentGuideStep();
  return step != nullptr && step->guideEndItemIndex == slot;
}

void LevelGuideManager::KillAllTween() {
  if (_handAnimation) _handAnimation->Kill();
  // Dropping the pointer makes a repeated call harmless.
  _handAnimation.reset();
}

}  // namespace game
