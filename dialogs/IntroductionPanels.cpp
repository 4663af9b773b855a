/*
 * Builds, fills and closes the two introduction dialogs from parts shared in IntroductionPanel.
 * ShowByPanel creates the panel through the PanelManager, notes what it introduces and passes the
 * record's texts and picture to Present, which opens it. It returns the panel, or null if none
 * could be made, so that the caller can then set the callback. The dialog's button leads to
 * Finish, which runs that callback and closes the panel.
 */
#include "dialogs/IntroductionPanels.h"

#include "board/IntroductionPictures.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "guides/GuideStep.h"
#include "powerups/FunctionManager.h"
#include "ui/ClickSound.h"
#include "ui/PanelManager.h"
#include "ui/PanelRegistry.h"
#include "ui/RevealAnimations.h"
#include "ui/ThemeWidgets.h"

namespace game {

namespace {
constexpr int kLayer = 0;
constexpr float kPictureSize = 220;
}  // namespace

void IntroductionPanel::RegisterLayout(engine::Engine& engine, const char* prefab, const char* nodeName,
                                       const char* buttonName, const char* buttonLabel,
                                       std::function<void(engine::Node*)> addComponent) {
  // The capture copies pointers, not text, so nodeName, buttonName and buttonLabel must outlive
  // the registration, as string literals do. The builder does not use prefab, so it is not
  // captured; both callers pass the c_str() of a temporary there.
  engine.resources.RegisterPrefab(prefab, [=](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode(nodeName, parent);
    ThemeWidgets::Backdrop(panel);
    // The title stays empty here and is written by Present, like the name and description.
    engine::Node* window = ThemeWidgets::Window(panel, {0, 0}, {640, 840}, "");
    ThemeWidgets::MakeBox(window, "Well", {0, 150}, {560, 330}, Theme::WELL_FILL, 34);
    ThemeWidgets::MakeNode(window, "Content", {0, 150});
    ThemeWidgets::MakeText(window, "NameText", "", {0, -70}, {560, 60}, Theme::TITLE_SIZE * 0.8f, Theme::TEXT_DARK,
                           true);
    ThemeWidgets::MakeText(window, "DescText", "", {0, -175}, {600, 130}, Theme::SMALL_SIZE);
    ThemeWidgets::MakeButton(window, buttonName, ButtonStyle::Green, {0, -320}, {400, 112}, buttonLabel);
    // The component comes after the layout, so the button its Awake looks for already exists.
    addComponent(panel);
    panel->SetActive(false);
    return panel;
  });
}

// Defined outside the header, so a dialog type added in another source could not call it without a
// link error.
template <class T>
T* IntroductionPanel::Create(const char* panelName) {
  T* panel = PanelManager::Instance()->CreatePanel<T>(panelName, kLayer);
  if (panel != nullptr) panel->SetPanel(true);
  return panel;
}

void IntroductionPanel::Present(const std::string& title, const std::string& name, const std::string& desc,
                                const std::string& content, const std::string& picture) {
  engine::Engine& engine = GetEngine();
  if (engine::Text* text = ThemeWidgets::FindText(GetNode(), "Window/Title"))
    text->SetTermOrText(ReplaceLineBreaks(title));
  if (engine::Text* text = ThemeWidgets::FindText(GetNode(), "Window/NameText"))
    text->SetTermOrText(ReplaceLineBreaks(name));
  if (engine::Text* text = ThemeWidgets::FindText(GetNode(), "Window/DescText"))
    text->SetTermOrText(ReplaceLineBreaks(desc));
  if (engine::Node* well = GetNode().Find("Window/Content")) {
    // Empties the well first, so presenting again on the same panel does not put one picture on
    // top of another.
    for (engine::Node* child : well->Children()) engine.world.Destroy(child);
    // The content template wins over the picture. The picture is used only when the content path
    // is empty, not when instantiating it fails; with both empty the well stays bare.
    if (!content.empty())
      engine.resources.Instantiate(engine, content, well);
    else if (!picture.empty())
      ThemeWidgets::MakeIcon(well, "Picture", picture, {0, 0}, {kPictureSize, kPictureSize});
  }
  Open();
  engine::Node* window = GetNode().Find("Window");
  RevealAnimations::Prepare(window);
  RevealAnimations::Pop(window, 1.05f, 0.2, 0.1);
}

// The callback is a member of the dialog, taken by reference, and closing destroys the dialog, so
// it has to run before Close.
void IntroductionPanel::Finish(const Callback& callback) {
  if (callback) callback();
  Close();
}

void UnlockFunctionPanel::RegisterPrefab(engine::Engine& engine) {
  RegisterLayout(engine, PanelRegistry::PrefabPath(PANEL_NAME).c_str(), "UnlockFunctionPanel", "GetBtn",
                 "Guide/Button/GotIt", [](engine::Node* panel) { panel->AddComponent<UnlockFunctionPanel>(); });
}

// The click handler reads _getCallback when pressed, so a callback set after ShowByPanel has
// returned still counts.
void UnlockFunctionPanel::Awake() {
  if (engine::Button* get = ThemeWidgets::FindButton(GetNode(), "Window/GetBtn"))
    ClickSound::Bind(get, [this] { Finish(_getCallback); });
  else
    engine::LogError("UnlockFunctionPanel: the layout lacks its button");
}

UnlockFunctionPanel* UnlockFunctionPanel::ShowByPanel(const FunctionGuideConfigSetting& setting) {
  auto* panel = Create<UnlockFunctionPanel>(PANEL_NAME);
  if (panel == nullptr) return nullptr;
  panel->_functionType = setting.functionType;
  const FunctionConfig* config = FunctionManager::Instance()->GetFunctionConfigByType(setting.functionType);
  // The picture is a fallback for a record without functionContent: it comes from the function's
  // config, or from the type's button image if there is no config.
  panel->Present(
      setting.title, setting.functionName, setting.functionDesc, setting.functionContent,
      config != nullptr ? config->UseFunctionImage() : FunctionManager::GetImageBtnPath(setting.functionType));
  return panel;
}

void UnlockGameElementPanel::RegisterPrefab(engine::Engine& engine) {
  RegisterLayout(engine, PanelRegistry::PrefabPath(PANEL_NAME).c_str(), "UnlockGameElementPanel", "CloseBtn",
                 "Guide/Button/GotIt", [](engine::Node* panel) { panel->AddComponent<UnlockGameElementPanel>(); });
}

void UnlockGameElementPanel::Awake() {
  if (engine::Button* close = ThemeWidgets::FindButton(GetNode(), "Window/CloseBtn"))
    ClickSound::Bind(close, [this] { Finish(_closeCallback); });
  else
    engine::LogError("UnlockGameElementPanel: the layout lacks its button");
}

UnlockGameElementPanel* UnlockGameElementPanel::ShowByPanel(const GameElementGuideConfigSetting& setting) {
  auto* panel = Create<UnlockGameElementPanel>(PANEL_NAME);
  if (panel == nullptr) return nullptr;
  panel->_element = setting.element;
  // A record without its own content gets the template path that belongs to the element type,
  // which is why no picture is passed to Present.
  const std::string content =
      setting.elementContent.empty() ? IntroductionPictures::PrefabPath(setting.element) : setting.elementContent;
  panel->Present(setting.title, setting.elementName, setting.elementDesc, content, "");
  return panel;
}

}  // namespace game
