#include "ui/BaseToastView.h"

#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "ui/SlicedImage.h"
#include "ui/Theme.h"
#include "ui/ThemeWidgets.h"

namespace game {

void BaseToastView::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* node = e.world.CreateNode("CommonToastView", parent);
    node->SetLocalPosition({0, -520, 0});
    node->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    ThemeWidgets::MakeBox(node, "Pill", {0, 0}, {600, 96}, Theme::TOAST_FILL, 48);
    ThemeWidgets::MakeText(node, "Text", "", {0, 0}, {560, 90}, Theme::BODY_SIZE, Theme::TEXT_LIGHT, true);
    node->AddComponent<BaseToastView>();
    node->SetActive(false);
    return node;
  });
}

engine::Text* BaseToastView::Label() const {
  engine::Node* text = GetNode().Find("Text");
  return text != nullptr ? text->GetComponent<engine::Text>() : nullptr;
}

std::string BaseToastView::Content() const {
  const engine::Text* label = Label();
  return label != nullptr ? label->text : std::string{};
}

void BaseToastView::Show(const std::string& content) {
  if (engine::Text* label = Label()) label->SetTermOrText(content);
  GetNode().SetActive(true);
  GetNode().SetAsLastSibling();
  if (auto* group = GetNode().GetComponent<engine::CanvasGroup>()) group->alpha = 1;
  _isShow = true;
  StartRoutine(Stay());
}

void BaseToastView::Hide() {
  StopAllRoutines();
  GetEngine().tweens.KillTweensOf(&GetNode());
  GetNode().SetActive(false);
  _isShow = false;
}

engine::Routine BaseToastView::Stay() {
  co_await engine::WaitRealtime(SHOW_SECONDS);
  GetEngine().tweens.Fade(&GetNode(), 0, FADE_SECONDS)->SetUnscaled()->SetLink(&GetNode());
  co_await engine::WaitRealtime(FADE_SECONDS);
  GetNode().SetActive(false);
  _isShow = false;
}

}  // namespace game
