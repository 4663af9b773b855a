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
  const std::vector<GuideConfigSetting>& GuideConfigSettings() const { return _guideConfigSettings; }

  bool IsGuideLevel(int level) const;
  void ResetGuideData() { _currentGuideStepIndex = 0; }
  void InitGuideData(int level);
  void ShowGuideUI(bool isShow);
  void ShowGuideHandByStep(int stepIndex);
  void ShowGuideMessage(bool isShow);
  const GuideStep* GetGuideStepByIndex(int index) const;
  const GuideStep* GetCurrentGuideStep() const { return GetGuideStepByIndex(_currentGuideStepIndex); }
  void UpdateGuideHand(bool isShow, const GuideStep* step = nullptr);
  void NextGuideStep();
  // Ends the guide before its last step: no step is current, the layer hides.
  void EndGuide();
  bool IsCurrentGuideStartItem(int slot) const;
  bool IsCurrentGuideEndItem(int slot) const;
  void KillAllTween();

  int CurrentGuideStepIndex() const { return _currentGuideStepIndex; }
  bool IsShowHandGuide() const { return _isShowHandGuide; }
  bool IsHandAnimating() const { return _handAnimation && _handAnimation->IsActive(); }
  const GuideConfigSetting* CurrentGuideConfigSetting() const {
    return _currentGuideConfigSetting ? &*_currentGuideConfigSetting : nullptr;
  }

 protected:
  // Draws the demonstration of a step.
  virtual void UpdateGuideUI(const GuideStep& currentGuideStep) = 0;
  // Told whenever the guide layer is shown or hidden.
  virtual void NotifyGuideUIShow(bool isShow) = 0;

  // The display objects the concrete guide builds: the layer, the hand and the message bar with
  // its two texts.
  engine::NodeHandle _guideUi;
  engine::NodeHandle _guideHand;
  engine::NodeHandle _guideMessageBar;
  engine::NodeHandle _guideMessageContentText;
  engine::NodeHandle _guideMessageDescText;
  engine::TweenPtr _handAnimation;

 private:
  void SetActive(engine::NodeHandle node, bool active);

  std::vector<GuideConfigSetting> _guideConfigSettings;
  bool _hasSettings = false;
  std::vector<int> _needGuideLevels;
  std::vector<GuideStep> _guideItemGuideSteps;
  std::optional<GuideConfigSetting> _currentGuideConfigSetting;
  int _currentGuideStepIndex = 0;
  bool _isShowHandGuide = false;
};

}  // namespace game
