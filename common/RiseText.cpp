/*
 * Builds a floating message from a prefab, animates it and destroys it when the animation ends.
 * Create instantiates the node and sets its text; Awake finds the Text and registers the clip, and
 * Start plays it. The clip's completion calls PlayAnimationComplete, which removes the node, so
 * whoever holds the pointer from Create must not count on it after the animation.
 */
#include "common/RiseText.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace game {
namespace {

// Pops up to full size, rises while easing out, and fades over its last third.
engine::TweenPtr BuildRise(engine::Node& node) {
  engine::TweenManager& tweens = node.GetEngine().tweens;
  // The rise is relative to where the node stands when the sequence is built: from the prefab's
  // (0, 40, 0) it ends at (0, 160, 0).
  const engine::Vec3 start = node.LocalPosition();
  node.SetLocalScale(0.6f);
  auto seq = tweens.MakeSequence();
  seq->Append(tweens.Scale(&node, 1.f, 0.18)->SetEase(engine::Ease::OutBack));
  // Inserted at time 0 so that the rise runs alongside the pop; appending it would delay it by the
  // 0.18 seconds of scaling.
  seq->Insert(0, tweens.MoveLocal(&node, start + engine::Vec3{0, RiseText::RISE_HEIGHT, 0}, RiseText::RISE_DURATION)
                     ->SetEase(engine::Ease::OutQuad));
  // With a duration of 1.1 the fade starts at about 0.73 and lasts about 0.37, so it ends together
  // with the rise.
  seq->Insert(RiseText::RISE_DURATION * 2 / 3, tweens.Fade(&node, 0, RiseText::RISE_DURATION / 3));
  seq->SetLink(&node);
  return seq;
}

}  // namespace

void RiseText::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* node = e.world.CreateNode("RiseText", parent);
    node->SetLocalPosition({0, 40, 0});
    auto* text = node->AddComponent<engine::Text>("", 40);
    text->size = {520, 64};
    text->font = "Fonts/DejaVuSans-Bold";
    text->outlineColor = engine::Color::FromHex("5A2A00");
    text->outlineWidth = 3;
    node->AddComponent<engine::Animator>();
    // Added after Text and Animator because Awake looks both of them up on the node.
    node->AddComponent<RiseText>();
    return node;
  });
}

RiseText* RiseText::Create(engine::Engine& engine, engine::Node* parent, const std::string& content) {
  engine::Node* node = engine.resources.Instantiate(engine, PREFAB, parent);
  RiseText* rise = node != nullptr ? node->GetComponent<RiseText>() : nullptr;
  if (rise != nullptr) rise->Init(content);
  return rise;
}

void RiseText::Awake() {
  _text = GetNode().GetComponent<engine::Text>();
  // Applies a colour that SetColor may have stored before the Text was found.
  if (_text != nullptr) _text->color = _color;
  if (auto* animator = GetNode().GetComponent<engine::Animator>()) {
    animator->AddClip(ANIMATION, RISE_DURATION, [this](engine::Node& node) {
      return BuildRise(node)->OnComplete([this] { PlayAnimationComplete(); });
    });
  }
}

void RiseText::Start() {
  if (auto* animator = GetNode().GetComponent<engine::Animator>()) animator->Play(ANIMATION);
}

void RiseText::Init(const std::string& content) {
  if (_text != nullptr) _text->SetTermOrText(content);
}

void RiseText::SetColor(engine::Color color) {
  _color = color;
  if (_text != nullptr) _text->color = color;
}

// Unlike the colour, the size is not remembered: without a Text the call has no effect.
void RiseText::SetFontSize(float size) {
  if (_text != nullptr) _text->fontSize = size;
}

void RiseText::PlayAnimationComplete() {
  if (_text != nullptr) _text->text.clear();
  GetEngine().world.Destroy(&GetNode());
}

}  // namespace game
