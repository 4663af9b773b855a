/*
 * Builds the tutorial layer once in Awake, then walks the authored steps over it. RunTutorial
 * resets the step index and ShowStep lays out one step: focus frame, message bar and hand. A click
 * on ContinueBtn goes through ClickContinue and FinishCurrentGuideStep, which advances the index
 * and starts FinishStepIE; once that routine has faded the step out, its callback shows the next
 * step or stops the tutorial. The hand, message and focus effects each keep one tween, and
 * starting an effect kills its earlier tween. Nodes are looked up by path on each use, so Awake
 * must have run before the other calls.
 */
#include "play/IndependentGuideManager.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "guides/GuideDataManager.h"
#include "guides/GuideStep.h"
#include "play/GuideManager.h"
#include "ui/ClickSound.h"
#include "ui/SlicedImage.h"
#include "ui/ThemeWidgets.h"

namespace game {

namespace {
constexpr float kDimAlpha = 0.7f;
constexpr float kFar = 3000;  // beyond every edge of the canvas
constexpr float kFrameLine = 8;
constexpr float kHandSize = 150;
constexpr float kFocusZoom = 1.4f;  // the frame closes in from a little larger, never across the screen
constexpr double kMessageFade = 0.3;
const char* const kDims[] = {"Top", "Bottom", "Left", "Right"};
}  // namespace

// Builds the layer with its four parts hidden, then loads the steps. The dim and frame pieces are
// created at size 1 by 1 because LayoutFocus sizes and places them for each step.
void IndependentGuideManager::Awake() {
  engine::Engine& e = GetEngine();
  engine::Node* layer = e.world.CreateNode("TutorialPanel", &GetNode());
  layer->AddComponent<engine::Canvas>(LAYER_ORDER);
  engine::Node* dim = ThemeWidgets::MakeNode(layer, "Dim");
  for (const char* name : kDims) {
    engine::Image* part = ThemeWidgets::MakeIcon(dim, name, "", {}, {1, 1});
    part->color = {0, 0, 0, kDimAlpha};
  }
  engine::Node* frame = ThemeWidgets::MakeNode(layer, "Frame");
  for (const char* name : kDims) ThemeWidgets::MakeIcon(frame, name, "", {}, {1, 1})->color = {1, 0.9f, 0.35f, 1};
  engine::Node* hand = ThemeWidgets::MakeNode(layer, "GuideHand");
  ThemeWidgets::MakeIcon(hand, "Picture", GuideManager::HAND_PICTURE, {kHandSize * 0.08f, -kHandSize * 0.4f},
                         {kHandSize, kHandSize});
  engine::Node* bar = ThemeWidgets::MakeNode(layer, "MessageBar");
  // Opaque, so nothing of the screen under the bar shows through its words.
  SlicedImage* back = ThemeWidgets::MakeBox(bar, "Back", {0, 0}, {640, 220}, Theme::BAR_FILL, 30);
  // The bar's background takes no touches, so a tap on it can reach the board underneath.
  back->raycastTarget = false;
  back->color.a = 1;
  // The text colours are remembered here because ShowMessageBar sets the alpha to 0 and needs the
  // original alpha as the target of its fade.
  _contentColor = ThemeWidgets::MakeOutlinedText(bar, "ContentText", "", {0, 62}, {600, 60}, Theme::BODY_SIZE)->color;
  _descColor =
      ThemeWidgets::MakeText(bar, "DescText", "", {0, -4}, {600, 80}, Theme::SMALL_SIZE, Theme::TEXT_LIGHT)->color;
  engine::Button* next =
      ThemeWidgets::MakeButton(bar, "ContinueBtn", ButtonStyle::Green, {200, -74}, {200, 64}, "Guide/Button/Next");
  ClickSound::Bind(next, [this] { ClickContinue(); });
  layer->AddComponent<TutorialPanel>();
  for (const char* part : {"Dim", "Frame", "GuideHand", "MessageBar"}) Part(part)->SetActive(false);

  // Steps set before Awake win over the file. A missing or damaged file leaves the list empty, and
  // RunTutorial then does nothing.
  if (!_hasSettings) {
    std::vector<IndependentGuideConfigSetting> settings;
    if (auto json = e.resources.LoadJson(SETTINGS)) {
      try {
        settings = json->at("guideConfigSettings").get<std::vector<IndependentGuideConfigSetting>>();
      } catch (const nlohmann::ordered_json::exception& error) {
        engine::LogError("IndependentGuideManager: {} is damaged ({})", SETTINGS, error.what());
      }
    }
    SetGuideConfigSettings(std::move(settings));
  }
}

// Outside guide mode the whole layer is switched off; RunTutorial turns it on again when it has
// steps to show.
void IndependentGuideManager::Start() {
  if (engine::Node* layer = Part("")) layer->SetActive(IsGuideMode());
  Part("GuideHand")->SetActive(false);
}

// The focus tweens call back into this object on each update, so they must not outlive it.
void IndependentGuideManager::OnDestroy() {
  for (const auto& tween : {_handAnimation, _messageAnimation, _focusAnimation})
    if (tween) tween->Kill();
}

void IndependentGuideManager::SetGuideConfigSettings(std::vector<IndependentGuideConfigSetting> settings) {
  _hasSettings = true;
  _guideConfigSettings = std::move(settings);
}

// Looks up a node below the layer, such as "MessageBar/ContinueBtn". An empty path gives the layer
// itself, and the result is null while there is no layer.
engine::Node* IndependentGuideManager::Part(const char* path) const {
  engine::Node* layer = GetNode().Find("TutorialPanel");
  return layer == nullptr || *path == '\0' ? layer : layer->Find(path);
}

engine::Canvas* IndependentGuideManager::Layer() const {
  engine::Node* layer = Part("");
  return layer != nullptr ? layer->GetComponent<engine::Canvas>() : nullptr;
}

bool IndependentGuideManager::IsGuideMode() const { return !GuideDataManager::GetIsThroughGuide(); }

void IndependentGuideManager::PlayGuideAnimation(const std::vector<engine::Vec2>& positions) {
  engine::Node* hand = Part("GuideHand");
  engine::Node* picture = Part("GuideHand/Picture");
  hand->SetActive(true);
  if (_handAnimation) _handAnimation->Kill();
  _handAnimation.reset();
  if (positions.empty()) return;
  hand->SetLocalPosition({positions[0].x, positions[0].y, 0});
  hand->SetLocalScale(1.2f);
  picture->GetComponent<engine::Image>()->SetAlpha(0);
  engine::TweenManager& tweens = GetEngine().tweens;
  auto sequence = tweens.MakeSequence();
  sequence->AppendInterval(0.5);
  sequence->Append(tweens.Scale(hand, 1.0f, 0.5));
  sequence->Join(tweens.Fade(picture, 1, 0.5));
  for (size_t i = 1; i < positions.size(); ++i)
    sequence->Append(tweens.MoveLocal(hand, {positions[i].x, positions[i].y, 0}, 0.5)->SetEase(engine::Ease::Linear));
  sequence->AppendInterval(0.3);
  sequence->Append(tweens.Fade(picture, 0, 0.5));
  sequence->Join(tweens.Scale(hand, 1.2f, 0.5));
  sequence->AppendInterval(2);
  sequence->SetLoops(-1);
  sequence->SetLink(hand);
  _handAnimation = sequence;
}

void IndependentGuideManager::StopGuideAnimation() {
  engine::Node* hand = Part("GuideHand");
  if (!hand->ActiveSelf()) return;
  if (_handAnimation) _handAnimation->Kill();
  _handAnimation.reset();
  hand->SetActive(false);
}

// Empty content returns before anything is touched, so a bar already on screen stays as it is. The
// description may be empty.
void IndependentGuideManager::ShowMessageBar(engine::Vec2 position, const std::string& content,
                                             const std::string& desc) {
  if (content.empty()) return;
  engine::Node* bar = Part("MessageBar");
  bar->SetActive(true);
  bar->SetLocalPosition({position.x, position.y, 0});
  engine::Node* contentNode = Part("MessageBar/ContentText");
  engine::Node* descNode = Part("MessageBar/DescText");
  auto* contentText = contentNode->GetComponent<engine::Text>();
  auto* descText = descNode->GetComponent<engine::Text>();
  contentText->SetTermOrText(content);
  descText->SetTermOrText(ReplaceLineBreaks(desc));
  contentText->color = _contentColor, contentText->color.a = 0;
  descText->color = _descColor, descText->color.a = 0;
  // A fade-out from HideMessageBar may still be running; left alive, it would fade these texts
  // away and switch the bar off.
  if (_messageAnimation) _messageAnimation->Kill();
  engine::TweenManager& tweens = GetEngine().tweens;
  // Both lines fade in together and at once, so a step reads as soon as it shows.
  auto sequence = tweens.MakeSequence();
  sequence->Append(tweens.Fade(contentNode, _contentColor.a, kMessageFade)->SetEase(engine::Ease::Linear));
  sequence->Join(tweens.Fade(descNode, _descColor.a, kMessageFade)->SetEase(engine::Ease::Linear));
  sequence->SetLink(bar);
  _messageAnimation = sequence;
}

// Fades both texts out and only then switches the bar off, so the bar's background stays visible
// for the half second.
void IndependentGuideManager::HideMessageBar() {
  engine::Node* bar = Part("MessageBar");
  if (_messageAnimation) _messageAnimation->Kill();
  engine::TweenManager& tweens = GetEngine().tweens;
  auto sequence = tweens.MakeSequence();
  sequence->Append(tweens.Fade(Part("MessageBar/ContentText"), 0, 0.5));
  sequence->Join(tweens.Fade(Part("MessageBar/DescText"), 0, 0.5));
  // The callback runs later, so it holds a handle and looks the node up again instead of keeping a
  // pointer that may have gone stale.
  const engine::NodeHandle handle = bar->Handle();
  engine::Engine& engine = GetEngine();
  sequence->AppendCallback([&engine, handle] {
    if (engine::Node* node = engine.world.Get(handle)) node->SetActive(false);
  });
  sequence->SetLink(bar);
  _messageAnimation = sequence;
}

// The frame at `scale` times its size, and the dim parts around it.
void IndependentGuideManager::LayoutFocus(float scale) {
  // With the focus at (0, 0), size 200 by 200 and scale 1, the edges lie at -100 and 100; at scale
  // 1.4 they lie at -140 and 140.
  const engine::Vec2 half{_focusSize.x * scale / 2, _focusSize.y * scale / 2};
  const float left = _focusAt.x - half.x, right = _focusAt.x + half.x;
  const float bottom = _focusAt.y - half.y, top = _focusAt.y + half.y;
  struct Rect {
    const char* name;
    engine::Vec2 at, size;
  };
  // Top and Bottom span the full width, while Left and Right fill only the band between them. The
  // pieces therefore never overlap, which would darken the screen twice. For a top edge at 100,
  // the Top piece is 3000 - 100 = 2900 high and centred at (100 + 3000) / 2 = 1550.
  const Rect dims[] = {{"Top", {0, (top + kFar) / 2}, {2 * kFar, kFar - top}},
                       {"Bottom", {0, (bottom - kFar) / 2}, {2 * kFar, bottom + kFar}},
                       {"Left", {(left - kFar) / 2, _focusAt.y}, {left + kFar, top - bottom}},
                       {"Right", {(right + kFar) / 2, _focusAt.y}, {kFar - right, top - bottom}}};
  // The lines are centred on the edges, so half of their 8 units lies inside the opening and half
  // outside.
  const Rect frame[] = {{"Top", {_focusAt.x, top}, {right - left, kFrameLine}},
                        {"Bottom", {_focusAt.x, bottom}, {right - left, kFrameLine}},
                        {"Left", {left, _focusAt.y}, {kFrameLine, top - bottom}},
                        {"Right", {right, _focusAt.y}, {kFrameLine, top - bottom}}};
  for (const auto& [group, rects] : {std::pair{"Dim/", dims}, std::pair{"Frame/", frame}})
    for (size_t i = 0; i < 4; ++i) {
      engine::Node* node = Part((std::string(group) + rects[i].name).c_str());
      node->SetLocalPosition({rects[i].at.x, rects[i].at.y, 0});
      // An edge beyond kFar would give a negative size, which is cut to zero.
      node->GetComponent<engine::Image>()->size = {std::max(rects[i].size.x, 0.0f), std::max(rects[i].size.y, 0.0f)};
    }
}

// Opens the dim and closes the frame in from 1.4 times its size over 0.6 seconds; a width of 200
// starts at 280.
void IndependentGuideManager::ShowGuideFocusArea(engine::Vec2 position, float width, float height) {
  _focusAt = position, _focusSize = {width, height};
  Part("Dim")->SetActive(true);
  Part("Frame")->SetActive(true);
  // HideGuideFocusArea fades these pieces out, so their alpha has to be restored before they are
  // shown again.
  for (const char* name : kDims)
    Part((std::string("Dim/") + name).c_str())->GetComponent<engine::Image>()->color.a = kDimAlpha;
  // The first layout is made at once, so the parts do not appear at the previous step's place
  // before the tween updates.
  LayoutFocus(kFocusZoom);
  if (_focusAnimation) _focusAnimation->Kill();
  _focusAnimation = GetEngine().tweens.Value(kFocusZoom, 1, 0.6, [this](float scale) { LayoutFocus(scale); });
  _focusAnimation->SetLink(&GetNode());
}

// Reverses the opening: the frame grows while the dim fades. At t = 0.5 the scale is 1.2 and the
// dim alpha 0.35. An area already hidden is left alone.
void IndependentGuideManager::HideGuideFocusArea() {
  if (!Part("Dim")->ActiveSelf()) return;
  if (_focusAnimation) _focusAnimation->Kill();
  auto grow = GetEngine().tweens.Value(0, 1, 0.6, [this](float t) {
    LayoutFocus(1 + (kFocusZoom - 1) * t);
    for (const char* name : kDims)
      Part((std::string("Dim/") + name).c_str())->GetComponent<engine::Image>()->color.a = kDimAlpha * (1 - t);
  });
  grow->OnComplete([this] {
    Part("Dim")->SetActive(false);
    Part("Frame")->SetActive(false);
  });
  grow->SetLink(&GetNode());
  _focusAnimation = grow;
}

// Null once the index has passed the last step, which ClickContinue reads as the end of the
// tutorial. The pointer goes into the step list, so it must not be kept across
// SetGuideConfigSettings.
const IndependentGuideConfigSetting* IndependentGuideManager::GetCurrentRecordConfigSetting() const {
  if (_currentStepIndex < 0 || _currentStepIndex >= static_cast<int>(_guideConfigSettings.size())) return nullptr;
  return &_guideConfigSettings[static_cast<size_t>(_currentStepIndex)];
}

// The index moves on before the fades begin, so finishCallback already sees the next step. After
// the last step the finished flag is set here, ahead of the closing message, so leaving during
// that message does not bring the tutorial back.
void IndependentGuideManager::FinishCurrentGuideStep(std::function<void()> finishCallback,
                                                     std::function<void()> completeStarCallback) {
  ++_currentStepIndex;
  const bool isFinished = _currentStepIndex >= static_cast<int>(_guideConfigSettings.size());
  if (isFinished) GuideDataManager::SetIsThroughGuide(true);
  _finishing = StartOwnedRoutine(FinishStepIE(isFinished, std::move(finishCallback), std::move(completeStarCallback)));
}

// The callbacks are taken by value because the routine outlives the call that started it. A middle
// step calls finishCallback after 0.5 seconds; the last one calls completeStarCallback at that
// point, shows the closing message and calls finishCallback after 0.5 + 3 + 0.5 = 4 seconds.
engine::Routine IndependentGuideManager::FinishStepIE(bool isFinished, std::function<void()> finishCallback,
                                                      std::function<void()> completeStarCallback) {
  HideMessageBar();
  HideGuideFocusArea();
  co_await engine::Wait(0.5);
  if (isFinished) {
    if (completeStarCallback) completeStarCallback();
    ShowMessageBar({0, 0}, FINISH_CONTENT, FINISH_DESC);
    co_await engine::Wait(3);
    HideMessageBar();
    co_await engine::Wait(0.5);
    Part("")->SetActive(false);
  }
  if (finishCallback) finishCallback();
}

// Starts from the first step on every call. The locator is kept until StopTutorial, since each
// step asks it for its place.
void IndependentGuideManager::RunTutorial(Locator locate) {
  if (!IsGuideMode() || _guideConfigSettings.empty()) return;
  _locate = std::move(locate);
  _currentStepIndex = 0;
  _isRunning = true;
  Part("")->SetActive(true);
  Part("")->GetComponent<TutorialPanel>()->SetOpen(true);
  ShowStep();
}

void IndependentGuideManager::ShowStep() {
  const IndependentGuideConfigSetting* setting = GetCurrentRecordConfigSetting();
  if (setting == nullptr) return;
  // Without a locator, or for a target it does not know, the step is shown around the layer's
  // centre.
  const engine::Vec2 at = (_locate ? _locate(setting->target) : std::nullopt).value_or(engine::Vec2{});
  ShowGuideFocusArea(at, setting->width, setting->height);
  // The bar stays centred across the screen and follows the target only in height: a target at y =
  // 300 with the default offset of -260 puts it at y = 40.
  ShowMessageBar({0, at.y + setting->messageOffset}, setting->messageContent, setting->messageDesc);
  PlayGuideAnimation({at + engine::Vec2{90, -90}, at});
  // ClickContinue hides the button and only this line shows it again, so the closing message
  // appears without one.
  Part("MessageBar/ContinueBtn")->SetActive(true);
}

void IndependentGuideManager::ClickContinue() {
  // While a step is fading out, another click would advance the index a second time and skip a
  // step.
  if (!_isRunning || _finishing.IsRunning()) return;
  Part("MessageBar/ContinueBtn")->SetActive(false);
  StopGuideAnimation();
  FinishCurrentGuideStep([this] {
    if (GetCurrentRecordConfigSetting() != nullptr) {
      ShowStep();
      return;
    }
    StopTutorial();
  });
}

// Leaves the finished flag and the step index as they are; RunTutorial resets the index.
void IndependentGuideManager::StopTutorial() {
  _isRunning = false;
  _locate = nullptr;
  _finishing.Stop();
  if (engine::Node* layer = Part("")) {
    layer->GetComponent<TutorialPanel>()->SetOpen(false);
    layer->SetActive(false);
  }
  // The parts are switched off one by one as well, because each keeps its own active state and
  // would otherwise reappear with the layer on the next run.
  for (const char* part : {"Dim", "Frame", "GuideHand", "MessageBar"}) Part(part)->SetActive(false);
}

}  // namespace game
