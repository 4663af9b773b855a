/*
 * Builds short scale tweens that reveal a node, and removes them again. Prepare puts the node in
 * the starting state that Pop or FadePop animates away from; neither sets it itself, so Prepare
 * has to run first. Stop works by node, so no tween handle has to be kept for it.
 */
#include "ui/RevealAnimations.h"

#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Node.h"

namespace game {

void RevealAnimations::Prepare(engine::Node* node, bool fade) {
  node->SetLocalScale(0.f);
  // A node without a CanvasGroup ignores the fade request and is hidden by its scale alone.
  if (auto* group = node->GetComponent<engine::CanvasGroup>(); group != nullptr && fade) group->alpha = 0;
}

void RevealAnimations::Stop(engine::Node* node) {
  if (node != nullptr) node->GetEngine().tweens.KillTweensOf(node);
}

// Leaves alpha alone, so a node prepared with fade = true would stay at alpha 0 here.
engine::TweenPtr RevealAnimations::Pop(engine::Node* node, float peak, double grow, double settle) {
  engine::TweenManager& tweens = node->GetEngine().tweens;
  auto seq = tweens.MakeSequence();
  seq->Append(tweens.Scale(node, peak, grow)->SetEase(engine::Ease::OutQuad));
  seq->Append(tweens.Scale(node, 1.f, settle)->SetEase(engine::Ease::InOutSine));
  seq->SetLink(node);
  return seq;
}

engine::TweenPtr RevealAnimations::FadePop(engine::Node* node, float peak, double grow, double settle) {
  engine::TweenManager& tweens = node->GetEngine().tweens;
  auto seq = tweens.MakeSequence();
  seq->Append(tweens.Scale(node, peak, grow)->SetEase(engine::Ease::OutQuad));
  // Join runs the fade beside the growth just appended, so grow 0.2 and settle 0.1 take 0.3 in
  // all.
  seq->Join(tweens.Fade(node, 1.f, grow)->SetEase(engine::Ease::Linear));
  seq->Append(tweens.Scale(node, 1.f, settle)->SetEase(engine::Ease::InOutSine));
  seq->SetLink(node);
  return seq;
}

}  // namespace game
