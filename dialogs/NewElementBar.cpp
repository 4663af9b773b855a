/*
 * Builds a progress bar for the next element guide and animates it when a level is passed. Create
 * lays out the nodes and Show finds them again by name, so the names must agree. Show asks the
 * guide manager for the next element and the progress, hides the bar if either is absent, and
 * otherwise sets picture and text and starts the fill tween. That tween is kept in _fill so that a
 * later Show or OnDestroy can kill it.
 */
#include "dialogs/NewElementBar.h"

#include <algorithm>

#include "board/IntroductionPictures.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "guides/GameElementGuideManager.h"
#include "ui/SlicedImage.h"
#include "ui/ThemeWidgets.h"

namespace game {

namespace {
constexpr float kTrackWidth = 300;
}  // namespace

NewElementBar* NewElementBar::Create(engine::Node* parent, engine::Vec2 at) {
  engine::Node* node = ThemeWidgets::MakeNode(parent, NODE_NAME, at);
  ThemeWidgets::MakeBox(node, "Back", {0, 0}, {560, 76}, Theme::BAR_FILL, 26)->raycastTarget = false;
  ThemeWidgets::MakeNode(node, "Icon", {-205, 0});
  ThemeWidgets::MakeBox(node, "Track", {30, -16}, {kTrackWidth, 22}, Theme::WELL_FILL, 13)->raycastTarget = false;
  // The fill is 8 narrower than the track, which leaves a margin of 4 at each end.
  engine::Image* fill = ThemeWidgets::MakeIcon(node, "Fill", "", {30, -16}, {kTrackWidth - 8, 14});
  fill->color = engine::Color::FromHex("7BD35A");
  fill->fillAmount = 0;
  ThemeWidgets::MakeOutlinedText(node, "ProgressText", "", {30, 14}, {200, 34}, Theme::SMALL_SIZE);
  return node->AddComponent<NewElementBar>();
}

void NewElementBar::Show(int passLevel) {
  const GameElementGuideManager* elements = GameElementGuideManager::Instance();
  const GameElementGuideConfigSetting* next = elements->GetNextGameElementGuideConfigSetting(passLevel);
  const std::optional<GameElementUnlockProgress> progress = elements->GetCurrentGameElementUnlockProgress(passLevel);
  // Activity is set before the early return, so a bar shown for an earlier level is hidden once
  // nothing lies ahead.
  GetNode().SetActive(next != nullptr && progress.has_value());
  if (next == nullptr || !progress) return;

  engine::Engine& engine = GetEngine();
  if (engine::Node* icon = GetNode().Find("Icon")) {
    for (engine::Node* child : icon->Children()) engine.world.Destroy(child);
    // A path in the setting wins; an empty one falls back to the path derived from the element.
    const std::string prefab =
        next->elementIcon.empty() ? IntroductionPictures::PrefabPath(next->element) : next->elementIcon;
    if (engine::Node* picture = engine.resources.Instantiate(engine, prefab, icon)) picture->SetLocalScale(ICON_SCALE);
  }
  if (engine::Text* text = ThemeWidgets::FindText(GetNode(), "ProgressText"))
    text->text = std::to_string(progress->current) + "/" + std::to_string(progress->total);

  engine::Node* fillNode = GetNode().Find("Fill");
  auto* fill = fillNode != nullptr ? fillNode->GetComponent<engine::Image>() : nullptr;
  if (fill == nullptr) return;
  // At least 1, so a total of 0 cannot divide by zero.
  const float total = static_cast<float>(std::max(progress->total, 1));
  // Starts one level back: with current 3 of 5 the bar runs from 0.4 to 0.6. A current of 0 starts
  // at 0 instead of -0.2, and both ends are capped at a full bar.
  const float from = std::min(static_cast<float>(std::max(progress->current - 1, 0)) / total, 1.0f);
  const float to = std::min(static_cast<float>(progress->current) / total, 1.0f);
  fill->fillAmount = from;
  // Two tweens alive at once would both write fillAmount, so the earlier one goes first.
  if (_fill) _fill->Kill();
  // The callback keeps a handle and looks the node up at each step, since a raw pointer would
  // dangle if the node were destroyed during the tween.
  const engine::NodeHandle handle = fillNode->Handle();
  _fill = engine.tweens.Value(from, to, FILL_DURATION, [&engine, handle](float value) {
    if (engine::Node* n = engine.world.Get(handle)) n->GetComponent<engine::Image>()->fillAmount = value;
  });
  _fill->SetLink(fillNode);
}

void NewElementBar::OnDestroy() {
  if (_fill) _fill->Kill();
}

float NewElementBar::Fill() const {
  // Reads the amount drawn now, so during the tween it gives a value between the two ends.
  const engine::Node* node = GetNode().Find("Fill");
  return node != nullptr ? node->GetComponent<engine::Image>()->fillAmount : 0;
}

}  // namespace game
