#pragma once
// The two introduction dialogs, made by the scene's panel manager when a level first presents a
// new function or board element and destroyed when closed: a window with the record's title, a
// picture of the function or element, its name and its description (backslash-n is a line
// break). The function dialog closes with GetBtn, the element dialog with CloseBtn.
#include <functional>
#include <string>

#include "guides/FunctionGuideManager.h"
#include "guides/GameElementGuideManager.h"
#include "ui/BasePanel.h"

namespace engine {
class Engine;
}

namespace game {

class IntroductionPanel : public BasePanel {
 protected:
  // Registers the dialog's template: the window, the picture well, the texts and one button.
  static void RegisterLayout(engine::Engine& engine, const char* prefab, const char* nodeName, const char* buttonName,
                             const char* buttonLabel, std::function<void(engine::Node*)> addComponent);
  template <class T>
  static T* Create(const char* panelName);
  // Fills the texts, places a copy of the content template in the well and opens the dialog.
  void Present(const std::string& title, const std::string& name, const std::string& desc, const std::string& content,
               const std::string& picture);
  void Finish(const Callback& callback);
};

class UnlockFunctionPanel : public IntroductionPanel {
 public:
  static constexpr const char* PANEL_NAME = "Panel/UnlockFunctionPanel";
  static void RegisterPrefab(engine::Engine& engine);
  static UnlockFunctionPanel* ShowByPanel(const FunctionGuideConfigSetting& setting);
  void Awake() override;
  void SetGetCallback(Callback callback) { _getCallback = std::move(callback); }
  FunctionType Type() const { return _functionType; }

 private:
  Callback _getCallback;
  FunctionType _functionType = FunctionType::None;
};

class UnlockGameElementPanel : public IntroductionPanel {
 public:
  static constexpr const char* PANEL_NAME = "Panel/UnlockGameElementPanel";
  static void RegisterPrefab(engine::Engine& engine);
  static UnlockGameElementPanel* ShowByPanel(const GameElementGuideConfigSetting& setting);
  void Awake() override;
  void SetCloseCallback(Callback callback) { _closeCallback = std::move(callback); }
  GameElementType Element() const { return _element; }

 private:
  Callback _closeCallback;
  GameElementType _element = GameElementType::BackLayer;
};

}  // namespace game
