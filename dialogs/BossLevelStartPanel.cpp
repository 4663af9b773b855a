/*
 * Plays a timed banner as one coroutine: intro clip, hold, fade, then hiding itself, about 1.9 s
 * in all (0.8 + 0.5 + 0.3 + 0.3). Awake registers the intro as a clip on the Content node, and
 * Play waits for that clip to end before it times the rest. The intro moves Content and its emblem
 * while the fade works on the panel node above them. Show and Hide both stop a running sequence
 * first, so the banner can be restarted or cut short midway.
 */
#include "dialogs/BossLevelStartPanel.h"

#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "ui/ThemeWidgets.h"

namespace game {
namespace {

// The banner sweeps in from the left with a slight overshoot while the emblem pops.
engine::TweenPtr BuildIntro(engine::Node& content) {
  engine::TweenManager& tweens = content.GetEngine().tweens;
  // The start pose is set before the tweens are made: the ribbon waits off to the left and the
  // emblem is shrunk to nothing until its pop.
  content.SetLocalPosition({-900, 0, 0});
  engine::Node* emblem = content.Find("Emblem");
  if (emblem != nullptr) emblem->SetLocalScale(0.f);
  auto seq = tweens.MakeSequence();
  // Appended steps run one after the other, so 0.45 s of slide and 0.35 s of pop make up the 0.8 s
  // of ANIMATION_SECONDS; change these together.
  seq->Append(tweens.MoveLocal(&content, {0, 0, 0}, 0.45)->SetEase(engine::Ease::OutBack));
  if (emblem != nullptr) seq->Append(tweens.Scale(emblem, 1.f, 0.35)->SetEase(engine::Ease::OutBack));
  seq->SetLink(&content);
  return seq;
}

}  // namespace

void BossLevelStartPanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("BossLevelStartPanel", parent);
    // Play sets this group's alpha without a check, so the panel must carry it.
    panel->AddComponent<engine::CanvasGroup>();
    ThemeWidgets::Backdrop(panel)->color.a = 0.45f;
    engine::Node* content = ThemeWidgets::MakeNode(panel, "Content");
    ThemeWidgets::MakeBox(content, "RibbonEdge", {0, -8}, {760, 230}, Theme::Colors(ButtonStyle::Red).lip, 0);
    ThemeWidgets::MakeBox(content, "Ribbon", {0, 0}, {760, 220}, Theme::Colors(ButtonStyle::Red).face, 0);
    ThemeWidgets::MakeBox(content, "Stripe", {0, 70}, {760, 14}, {1, 1, 1, 0.25f}, 0);
    ThemeWidgets::MakeIcon(content, "Emblem", "Textures/UI/Boss", {0, 170}, {200, 200});
    ThemeWidgets::MakeOutlinedText(content, "Title", "Game/BossLevel/Title", {0, -10}, {680, 100}, 84);
    ThemeWidgets::MakeOutlinedText(content, "Subtitle", "Game/BossLevel/Subtitle", {0, -80}, {680, 50},
                                   Theme::BODY_SIZE);
    panel->AddComponent<BossLevelStartPanel>();
    panel->SetActive(false);
    return panel;
  });
}

void BossLevelStartPanel::Awake() {
  engine::Node* content = GetNode().Find("Content");
  if (content == nullptr) return;
  auto* animator = content->AddComponent<engine::Animator>();
  animator->AddClip(ANIMATION, ANIMATION_SECONDS, [](engine::Node& node) { return BuildIntro(node); });
}

void BossLevelStartPanel::Show() {
  Open();
  // Ends an earlier Play, whose closing Hide would otherwise cut the new banner short.
  StopAllRoutines();
  StartRoutine(Play());
}

engine::Routine BossLevelStartPanel::Play() {
  engine::Node& node = GetNode();
  engine::Node* content = node.Find("Content");
  auto* group = node.GetComponent<engine::CanvasGroup>();
  // A fade left from an earlier run would keep lowering the alpha, and a finished one leaves it at
  // 0, so the tween is killed before the alpha is restored.
  GetEngine().tweens.KillTweensOf(&node);
  group->alpha = 1;
  auto* animator = content != nullptr ? content->GetComponent<engine::Animator>() : nullptr;
  if (animator != nullptr) {
    animator->Play(ANIMATION);
    co_await engine::WaitUntil([animator] { return !animator->IsPlaying(ANIMATION); });
  }
  co_await engine::Wait(HOLD_SECONDS);
  GetEngine().tweens.Fade(&node, 0, FADE_SECONDS)->SetEase(engine::Ease::Linear)->SetLink(&node);
  // The fade runs by itself, so this wait covers its 0.3 s and the pause after it.
  co_await engine::Wait(FADE_SECONDS + AFTER_FADE_SECONDS);
  Hide();
}

void BossLevelStartPanel::Hide() {
  // The routine stops first so that it can't start a new fade once the tweens are killed.
  StopAllRoutines();
  GetEngine().tweens.KillTweensOf(&GetNode());
  if (engine::Node* content = GetNode().Find("Content"))
    if (auto* animator = content->GetComponent<engine::Animator>()) animator->Stop();
  BasePanel::Hide();
}

}  // namespace game
