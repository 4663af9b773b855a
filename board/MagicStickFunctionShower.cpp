/*
 * Plays the stick's show as one timed coroutine over a list of items. Show keeps the items as
 * handles, and ShowIE resolves them only after the entry and the wave, when it draws. Lines and
 * sparkles are child nodes kept in two pools; PutAwayLines frees them by deactivating them. The
 * event fires about 2.0 seconds after the start and the finish about 0.2 seconds later.
 */
#include "board/MagicStickFunctionShower.h"

#include <cmath>

#include "board/Item.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"

namespace game {

namespace {
constexpr const char* kLineTexture = "Textures/Board/Bar";
constexpr const char* kSparkleTexture = "Textures/Board/Sparkle";
constexpr float kSoftLineWidth = 0.22f;
constexpr float kLineWidth = 0.07f;
const engine::Vec3 kTipOffset{0.85f, 0.85f, 0};  // the stick's tip from the picture's centre
}  // namespace

void MagicStickFunctionShower::Show(const std::vector<Item*>& items, Action eventCallback, Action finishCallback) {
  engine::LogInfo("_items : {}", items.size());
  _items.clear();
  for (Item* item : items) _items.push_back(item->GetHandle());
  // The list is filled before this call because ShowIE reads _items.
  Show(std::move(eventCallback), std::move(finishCallback));
}

int MagicStickFunctionShower::ActiveLineCount() const {
  int n = 0;
  for (const engine::Node* node : _lines) n += node->ActiveSelf() ? 1 : 0;
  return n;
}

// An inactive node counts as free. Texture and order apply only when a node is created, so each
// pool must be used with one texture.
engine::Node* MagicStickFunctionShower::TakeFromPool(std::vector<engine::Node*>& pool, const char* texture, int order) {
  for (engine::Node* node : pool)
    if (!node->ActiveSelf()) {
      node->SetActive(true);
      return node;
    }
  engine::Node* node = GetEngine().world.CreateNode(texture, &GetNode());
  node->AddComponent<engine::SpriteRenderer>(texture)->sortingOrder = order;
  pool.push_back(node);
  return node;
}

// A bar sprite stretched and turned between two world points.
void MagicStickFunctionShower::DrawLine(engine::Vec3 from, engine::Vec3 to, float width, float alpha) {
  engine::Node* line = TakeFromPool(_lines, kLineTexture, kSortingOrder - 1);
  const float dx = to.x - from.x, dy = to.y - from.y;
  line->SetPosition({(from.x + to.x) / 2, (from.y + to.y) / 2, from.z});
  // The angle is turned from radians into degrees. From (0,0) to (3,4) the bar sits at (1.5,2), is
  // 5 long and turns about 53 degrees.
  line->SetLocalRotation(std::atan2(dy, dx) * 180.0f / 3.14159265f);
  line->SetLocalScale(1);
  auto* sprite = line->GetComponent<engine::SpriteRenderer>();
  sprite->size = {std::hypot(dx, dy), width};
  sprite->tint = engine::Color::FromHex("FFF3A0");
  sprite->tint.a = alpha;
}

void MagicStickFunctionShower::PutAwayLines() {
  for (engine::Node* node : _lines) node->SetActive(false);
  for (engine::Node* node : _sparkles) node->SetActive(false);
}

engine::Routine MagicStickFunctionShower::ShowIE() {
  auto& tweens = GetEngine().tweens;
  PutAwayLines();
  ShowPicture(LocalViewportPoint(1, 0) + engine::Vec3{5, -5, 0});
  tweens.MoveLocal(_picture, {1.8f, 1.8f, 0}, kEnterDuration);
  co_await engine::Wait(kEnterDuration + kEnterWait);
  auto wave = tweens.MakeSequence();
  wave->Append(tweens.Rotate(_picture, 20, kWaveDuration / 2));
  wave->Append(tweens.Rotate(_picture, 0, kWaveDuration / 2));
  co_await engine::Wait(kWaveDuration);
  // kTipOffset does not turn with the picture, so the tip is taken after the wave has brought the
  // angle back to 0.
  const engine::Vec3 tip = _picture->Position() + kTipOffset;
  for (const engine::NodeHandle handle : _items) {
    engine::Node* node = GetEngine().world.Get(handle);
    auto* item = node != nullptr ? node->GetComponent<Item>() : nullptr;
    // A handle that no longer leads to an Item is skipped, and the others still get their lines.
    if (item == nullptr) continue;
    const engine::Vec3 center = item->CenterPointPosition();
    DrawLine(tip, center, kSoftLineWidth, 0.45f);
    DrawLine(tip, center, kLineWidth, 1.0f);
    engine::Node* sparkle = TakeFromPool(_sparkles, kSparkleTexture, kSortingOrder - 1);
    sparkle->SetPosition({center.x, center.y, tip.z});
    sparkle->SetLocalScale(0.8f);
  }
  co_await engine::Wait(kLineWait);
  // The event fires while the lines still show; they are put away right after it.
  FireEvent();
  PutAwayLines();
  tweens.Scale(_picture, 0.0f, kShrinkDuration);
  co_await engine::Wait(kShrinkDuration);
  HideShower();
  FireFinish();
}

}  // namespace game
