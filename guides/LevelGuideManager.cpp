#include "guides/LevelGuideManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace game {

std::string ReplaceLineBreaks(std::string text) {
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text;
}

void LevelGuideManager::Awake() {
  if (!hasSettings) {
    std::vector<GuideConfigSetting> settings;
    if (auto json = GetEngine().resources.LoadJson(SETTINGS)) {
      try {
        settings = json->at("guideConfigSettings").get<std::vector<GuideConfigSetting>>();
      } catch (const nlohmann::ordered_json::exception& e) {
        engine::LogError("LevelGuideManager: {} is damaged ({}); no level has a guide", SETTINGS, e.what());
      }
    }
    SetGuideConfigSettings(std::move(settings));
  }
  SetActive(guideUI, false);
}

void LevelGuideManager::SetGuideConfigSettings(std::vector<GuideConfigSetting> settings) {
  hasSettings = true;
  guideConfigSettings = std::move(settings);
  needGuideLevels.clear();
  for (const GuideConfigSetting& setting : guideConfigSettings) needGuideLevels.push_back(setting.level);
}

bool LevelGuideManager::IsGuideLevel(int level) const {
  return std::find(needGuideLevels.begin(), needGuideLevels.end(), level) != needGuideLevels.end();
}

void LevelGuideManager::InitGuideData(int level) {
  guideItemGuideSteps.clear();
  const auto setting = std::find_if(guideConfigSettings.begin(), guideConfigSettings.end(),
                                    [level](const GuideConfigSetting& s) { return s.level == level; });
  if (setting == guideConfigSettings.end()) return;
  guideItemGuideSteps = setting->guideSteps;
  currentGuideConfigSetting = *setting;
}

void LevelGuideManager::SetActive(engine::NodeHandle handle, bool active) {
  if (engine::Node* node = GetEngine().world.Get(handle)) node->SetActive(active);
}

void LevelGuideManager::ShowGuideUI(bool isShow) {
  isShowHandGuide = isShow;
  SetActive(guideUI, isShow);
  if (isShow) {
    ShowGuideHandByStep(currentGuideStepIndex);
    ShowGuideMessage(currentGuideConfigSetting && currentGuideConfigSetting->isShowMessage);
  } else {
    KillAllTween();
  }
  NotifyGuideUIShow(isShow);
}

void LevelGuideManager::ShowGuideHandByStep(int stepIndex) {
  engine::LogInfo("stepIndex : {}", stepIndex);
  if (const GuideStep* step = GetCurrentGuideStep()) UpdateGuideHand(true, step);
}

void LevelGuideManager::ShowGuideMessage(bool isShow) {
  engine::World& world = GetEngine().world;
  if (!world.IsAlive(guideMessageBar)) return;
  SetActive(guideMessageBar, isShow);
  if (!currentGuideConfigSetting) return;
  auto fill = [&](engine::NodeHandle handle, const std::string& text) {
    engine::Node* node = world.Get(handle);
    engine::Text* label = node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
    if (label == nullptr) return;
    label->SetTermOrText(ReplaceLineBreaks(text));
    node->SetActive(!text.empty());
  };
  fill(guideMessageContentText, currentGuideConfigSetting->messageContent);
  fill(guideMessageDescText, currentGuideConfigSetting->messageDesc);
}

const GuideStep* LevelGuideManager::GetGuideStepByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(guideItemGuideSteps.size())) return nullptr;
  return &guideItemGuideSteps[static_cast<size_t>(index)];
}

void LevelGuideManager::UpdateGuideHand(bool isShow, const GuideStep* step) {
  if (!isShow) {
    SetActive(guideHand, false);
    return;
  }
  if (step == nullptr) return;
  SetActive(guideUI, true);
  SetActive(guideHand, true);
  UpdateGuideUI(*step);
}

void LevelGuideManager::NextGuideStep() {
  ++currentGuideStepIndex;
  if (currentGuideStepIndex >= static_cast<int>(guideItemGuideSteps.size())) {
    ShowGuideUI(false);
    return;
  }
  ShowGuideHandByStep(currentGuideStepIndex);
}

void LevelGuideManager::EndGuide() {
  currentGuideStepIndex = static_cast<int>(guideItemGuideSteps.size());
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
  if (handAnimation) handAnimation->Kill();
  handAnimation.reset();
}

}  // namespace game
