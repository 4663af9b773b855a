#pragma once
// The level guides: the authored guide of each guided campaign level, the steps of the level in
// play and the step the player is on. The concrete guide draws the demonstration of a step (the
// hand that carries an item to its target) and hears when the guide layer shows or hides.
// Input asks GetCurrentGuideStep() to allow only the demonstrated move.
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "guides/GuideStep.h"

namespace game {

class LevelGuideManager : public engine::Behaviour {
 public:
  static constexpr const char* SETTINGS = "GuideSettings/LevelGuideSettings";

  // Loads the authored guides (when none were given) and hides the guide layer.
  void Awake() override;
  void OnDestroy() override { KillAllTween(); }

  // Replaces the authored guides (a level designer's or a test's own).
  void SetGuideConfigSettings(std::vector<GuideConfigSetting> settings);
  const std::vector<GuideConfigSetting>& GuideConfigSettings() const { return guideConfigSettings; }

  bool IsGuideLevel(int level) const;
  void ResetGuideData() { currentGuideStepIndex = 0; }
  void InitGuideData(int level);
  void ShowGuideUI(bool isShow);
  void ShowGuideHandByStep(int stepIndex);
  void ShowGuideMessage(bool isShow);
  const GuideStep* GetGuideStepByIndex(int index) const;
  const GuideStep* GetCurrentGuideStep() const { return GetGuideStepByIndex(currentGuideStepIndex); }
  void UpdateGuideHand(bool isShow, const GuideStep* step = nullptr);
  void NextGuideStep();
  // Ends the guide before its last step: no step is current, the layer hides.
  void EndGuide();
  bool IsCurrentGuideStartItem(int slot) const;
  bool IsCurrentGuideEndItem(int slot) const;
  void KillAllTween();

  int CurrentGuideStepIndex() const { return currentGuideStepIndex; }
  bool IsShowHandGuide() const { return isShowHandGuide; }
  bool IsHandAnimating() const { return handAnimation && handAnimation->IsActive(); }
  const GuideConfigSetting* CurrentGuideConfigSetting() const {
    return currentGuideConfigSetting ? &*currentGuideConfigSetting : nullptr;
  }

 protected:
  // Draws the demonstration of a step.
  virtual void UpdateGuideUI(const GuideStep& currentGuideStep) = 0;
  // Told whenever the guide layer is shown or hidden.
  virtual void NotifyGuideUIShow(bool isShow) = 0;

  // The display objects the concrete guide builds: the layer, the hand and the message bar with
  // its two texts.
  engine::NodeHandle guideUI;
  engine::NodeHandle guideHand;
  engine::NodeHandle guideMessageBar;
  engine::NodeHandle guideMessageContentText;
  engine::NodeHandle guideMessageDescText;
  engine::TweenPtr handAnimation;

 private:
  void SetActive(engine::NodeHandle node, bool active);

  std::vector<GuideConfigSetting> guideConfigSettings;
  bool hasSettings = false;
  std::vector<int> needGuideLevels;
  std::vector<GuideStep> guideItemGuideSteps;
  std::optional<GuideConfigSetting> currentGuideConfigSetting;
  int currentGuideStepIndex = 0;
  bool isShowHandGuide = false;
};

}  // namespace game
