#pragma once
// The first-launch tutorial's toolkit, on its own layer above the screen and its dialogs: a hand
// that walks a path of points, a message bar that fades its texts in, a focus area that dims all
// but a frame around a place of the screen, and the saved flag "IsThroughGuide". Its authored
// steps each name a place of the in-game screen, a frame size and the two texts; the layer's
// TutorialPanel lists the step's ContinueBtn. The layer catches no touches outside its button,
// so the board stays playable under it.
#include <functional>
#include <string>
#include <vector>

#include "common/JsonRecord.h"
#include "engine/Math.h"
#include "engine/Singleton.h"
#include "engine/Tween.h"
#include "ui/BasePanel.h"

namespace engine {
class Canvas;
}

namespace game {

struct IndependentGuideConfigSetting {
  std::string target;  // the place of the screen: "Board", "TimeBar", "StarBar", "FunctionBar"
  float width = 200;   // the focus frame, in canvas units
  float height = 200;
  float messageOffset = -260;  // the message bar's height above (below when negative) the frame
  std::string messageContent;
  std::string messageDesc;
};
GAME_JSON_RECORD_WITH_DEFAULT(IndependentGuideConfigSetting, target, width, height, messageOffset, messageContent,
                              messageDesc)

// The layer's dialog face: open while the tutorial runs, with ContinueBtn.
class TutorialPanel : public BasePanel {};

class IndependentGuideManager : public engine::SceneSingleton<IndependentGuideManager> {
 public:
  static constexpr const char* SETTINGS = "GuideSettings/FirstLaunchGuideSettings";
  static constexpr int LAYER_ORDER = 25;  // above the top bar, under managed dialogs
  static constexpr const char* FINISH_CONTENT = "Guide/FirstLaunch/Finish/Content";
  static constexpr const char* FINISH_DESC = "Guide/FirstLaunch/Finish/Desc";
  // Where a target lies on the tutorial's layer (canvas units); none for an unknown target.
  using Locator = std::function<std::optional<engine::Vec2>(const std::string& target)>;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Replaces the authored steps (a test's own).
  void SetGuideConfigSettings(std::vector<IndependentGuideConfigSetting> settings);

  bool IsGuideMode() const;
  void PlayGuideAnimation(const std::vector<engine::Vec2>& positions);
  void StopGuideAnimation();
  void ShowMessageBar(engine::Vec2 position, const std::string& content, const std::string& desc);
  void HideMessageBar();
  void ShowGuideFocusArea(engine::Vec2 position, float width, float height);
  void HideGuideFocusArea();
  const IndependentGuideConfigSetting* GetCurrentRecordConfigSetting() const;
  void FinishCurrentGuideStep(std::function<void()> finishCallback, std::function<void()> completeStarCallback = {});

  // The first-launch tutorial: every authored step in turn, each moved on by ContinueBtn. Nothing
  // without steps or once finished.
  void RunTutorial(Locator locate);
  // Hides the layer (the tutorial is left unfinished).
  void StopTutorial();
  bool IsRunning() const { return _isRunning; }
  int CurrentStepIndex() const { return _currentStepIndex; }
  engine::Canvas* Layer() const;

 private:
  void ShowStep();
  void ClickContinue();
  engine::Routine FinishStepIE(bool isFinished, std::function<void()> finishCallback,
                               std::function<void()> completeStarCallback);
  void LayoutFocus(float scale);
  engine::Node* Part(const char* path) const;

  std::vector<IndependentGuideConfigSetting> _guideConfigSettings;
  bool _hasSettings = false;
  engine::Color _contentColor, _descColor;
  engine::Vec2 _focusAt, _focusSize;
  int _currentStepIndex = 0;
  bool _isRunning = false;
  Locator _locate;
  engine::TweenPtr _handAnimation, _messageAnimation, _focusAnimation;
  engine::RoutineHandle _finishing;
};

}  // namespace game
