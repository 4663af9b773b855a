/*
 * Carries one piece of goods through its states, with the status deciding whether it is drawn at
 * rest or lifted. Init ties the piece to a slot, and the slot position recorded there or by a
 * later move is where a rejected drag returns to. The moves, the collect animation and the flight
 * run as tweens linked to the node. Their callbacks hold a node handle rather than this, and look
 * the item up again in case it went away meanwhile. KillAllTween has to run before new tweens are
 * built, since it stops those on the node.
 */
#include "board/Item.h"

#include <fmt/format.h>

#include "board/BaseContainer.h"
#include "board/ContainerLayer.h"
#include "board/EffectManager.h"
#include "board/GameConfigs.h"
#include "board/GameTextures.h"
#include "board/GoodsSortLevel.h"
#include "common/AudioManager.h"
#include "common/GameAudioClips.h"
#include "content/ConfigManager.h"
#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

// The picture, shadows, collider and animator may each be absent and stay null, which is why later
// code tests them before use.
void Item::Awake() {
  engine::Node& node = GetNode();
  _picture = node.GetComponent<engine::SpriteRenderer>();
  _boxCollider = node.GetComponent<engine::BoxCollider>();
  _animator = node.GetComponent<engine::Animator>();
  if (engine::Node* shadow = node.Find("Shadow")) _shadowPicture = shadow->GetComponent<engine::SpriteRenderer>();
  if (engine::Node* bottom = node.Find("BottomShadow")) _bottomShadow = bottom->GetComponent<engine::SpriteRenderer>();
  _centerPoint = node.Find("CenterPoint");
}

// The index and id come first because SetBelongContainerLayer looks up the slot position by _index
// and InitModel picks the picture by _itemId.
void Item::Init(ContainerLayer* layer, int index, int itemId) {
  _index = index;
  _itemId = itemId;
  SetBelongContainerLayer(layer);
  InitModel();
  SetStatus(ItemStatus::Idle);
}

// Takes the look and touch state from the layer and records the slot as the place to return to,
// but starts no move towards it. When an item changes slot, SetIndex has to come before this call,
// or the old index picks the position.
void Item::SetBelongContainerLayer(ContainerLayer* layer) {
  _belongContainerLayer = layer;
  GetNode().SetParent(&layer->GetNode(), true);
  SetFront(layer->IsFirst());
  const Vec2 slot = layer->GetLocalPositionByIndex(_index);
  _lastPlacedLocalPosition = {slot.x, slot.y, 0};
}

void Item::SetFront(bool isFront) {
  _isFront = isFront;
  ShowDepth(isFront ? 1 : 0);
  // Only front goods keep an enabled collider, so the ones behind cannot be hit through it.
  if (_boxCollider != nullptr) _boxCollider->SetEnabled(isFront);
}

// Changes the tint alone and keeps the alpha; unlike ShowDepth it leaves the size as it is.
void Item::SetLight(bool isLight) {
  if (_picture == nullptr) return;
  const float alpha = _picture->tint.a;
  _picture->tint = isLight ? engine::Color::White() : engine::Color::FromHex(GameConfigs::BACK_LAYER_TINT);
  _picture->tint.a = alpha;
}

// Besides the tint, a back-layer item stands smaller, so a dark item is told from a shaded one.
void Item::ShowDepth(float front) {
  if (_picture == nullptr) return;
  // The scale runs linearly from BACK_LAYER_SCALE at 0 to 1 at front 1. With a back scale of 0.8,
  // for instance, halfway gives 0.95 * (0.8 + 0.2 * 0.5) = 0.855.
  const float size = kSize * (GameConfigs::BACK_LAYER_SCALE + (1 - GameConfigs::BACK_LAYER_SCALE) * front);
  _picture->size = {size, size};
  if (_shadowPicture != nullptr) _shadowPicture->size = {size, size};
  const engine::Color back = engine::Color::FromHex(GameConfigs::BACK_LAYER_TINT);
  _picture->tint = {engine::Lerp(back.r, 1, front), engine::Lerp(back.g, 1, front), engine::Lerp(back.b, 1, front),
                    _picture->tint.a};
}

void Item::ChangeItemId(int itemId) {
  _itemId = itemId;
  InitModel();
}

void Item::InitModel() {
  const auto sprite = ConfigManager::Instance()->GetItemSprite(_itemId);
  // An id without a configured sprite falls back to a path built from the id itself.
  const std::string path = sprite.value_or(fmt::format(fmt::runtime(GameTextures::ItemSprite), _itemId));
  if (_picture != nullptr) _picture->texture = path;
  if (_shadowPicture != nullptr) _shadowPicture->texture = path;
}

void Item::SetStatus(ItemStatus status) {
  _status = status;
  UpdateDrawOrder();
}

void Item::UpdateDrawOrder() {
  // Any status besides these two, so also Collected and FlyToCenter, draws lifted. Code that wants
  // a moving item low must call SetDragging(false) after SetStatus, which would otherwise raise it
  // again.
  const bool resting = _status == ItemStatus::Init || _status == ItemStatus::Idle;
  SetDragging(!resting);
}

// The three orders stay stacked: picture on top, shadow one below, bottom shadow two below.
void Item::SetDragging(bool lifted) {
  const int order = lifted ? GameConfigs::ITEM_ORDER_MOVING : GameConfigs::ITEM_ORDER_AT_REST;
  if (_picture != nullptr) _picture->sortingOrder = order;
  if (_shadowPicture != nullptr) {
    _shadowPicture->sortingOrder = order - 1;
    _shadowPicture->GetNode().SetActive(!lifted);
  }
  if (_bottomShadow != nullptr) {
    _bottomShadow->sortingOrder = order - 2;
    _bottomShadow->GetNode().SetActive(!lifted);
  }
}

bool Item::IsCanTouch() const {
  const ContainerLayer* layer = _belongContainerLayer.Get();
  return _status == ItemStatus::Idle && layer != nullptr && layer->BelongContainer()->IsUnlocked();
}

void Item::ResetAll() {
  KillAllTween();
  if (_animator != nullptr) _animator->Stop();
  SetStatus(ItemStatus::Idle);
}

void Item::KillAllTween() {
  GetEngine().tweens.KillTweensOf(&GetNode());
  ShowDepth(_isFront ? 1 : 0);  // a rise cut short shows its layer's look at once
}

// Lifts the drawing only. _status is not touched, so an Idle item still counts as Idle while the
// finger holds it.
void Item::BePickUp() {
  SetDragging(true);
  AudioManager::Instance()->PlayOneShot(GameAudioClips::PICKUP_ITEM());
  AudioManager::Instance()->Taptic(TapticImpact::Light);
}

void Item::Placed(BaseContainer* container) {
  AudioManager::Instance()->PlayOneShot(GameAudioClips::PUTDOWN_ITEM());
  AudioManager::Instance()->Taptic(TapticImpact::Medium);
  // The container decides what happens to the item here, so the status is read only afterwards.
  container->PlaceItem(this);
  // The glide into the free slot passes under the goods already on the shelf, never over them.
  if (_status != ItemStatus::Moving) return;
  // Entering Moving lifted the item; this returns it to the resting order it shares with its
  // neighbours, and the first sibling place then puts it beneath them.
  SetDragging(false);
  GetNode().SetSiblingIndex(0);
}

void Item::BackToLastPlacedPosition() {
  SetStatus(ItemStatus::Moving);
  AudioManager::Instance()->PlayOneShot(GameAudioClips::BACK_ITEM());
  const engine::NodeHandle self = GetHandle();
  engine::World& world = GetNode().GetWorld();
  GetEngine()
      .tweens.MoveLocal(&GetNode(), _lastPlacedLocalPosition, GameConfigs::ITEM_BACK_DURATION)
      ->SetLink(&GetNode())
      ->OnComplete([self, &world] {
        // The item may be destroyed during the flight, in which case the lookup fails and nothing
        // is touched.
        if (engine::Node* node = world.Get(self))
          if (auto* item = node->GetComponent<Item>()) {
            item->SetStatus(ItemStatus::Idle);
            item->PlayCompletePlaced();
          }
      });
}

void Item::MoveToNewPosition(Vec2 newLocalPosition, std::function<void()> completeCallback, bool isBackToFront) {
  SetStatus(ItemStatus::Moving);
  // Recorded before the move starts, so a later return goes to the new slot even if this glide is
  // cut short. The index and layer are not changed here.
  _lastPlacedLocalPosition = {newLocalPosition.x, newLocalPosition.y, 0};
  const engine::NodeHandle self = GetHandle();
  engine::World& world = GetNode().GetWorld();
  auto& tweens = GetEngine().tweens;
  if (isBackToFront) {
    // The layer behind comes forward under a merge still fading out, growing and brightening as
    // it comes, so it never shows over the leaving goods.
    SetDragging(false);
    // SetFront may already have given the item its front look, so the rise is put back to its
    // start before the first tween step.
    ShowDepth(0);
    // Look and position share one duration but not one curve. At half time InQuad has brought the
    // look to 0.25, while OutCubic has covered 0.875 of the way, so the item is nearly in place
    // while still dark.
    tweens
        .Value(0, 1, GameConfigs::ITEM_MOVE_DURATION,
               [self, &world](float front) {
                 if (engine::Node* node = world.Get(self))
                   if (auto* item = node->GetComponent<Item>()) item->ShowDepth(front);
               })
        ->SetEase(engine::Ease::InQuad)
        ->SetLink(&GetNode());
  }
  tweens.MoveLocal(&GetNode(), _lastPlacedLocalPosition, GameConfigs::ITEM_MOVE_DURATION)
      ->SetEase(engine::Ease::OutCubic)
      ->SetLink(&GetNode())
      ->OnComplete([self, &world, callback = std::move(completeCallback), isBackToFront] {
        engine::Node* node = world.Get(self);
        Item* item = node != nullptr ? node->GetComponent<Item>() : nullptr;
        if (item == nullptr) return;
        // Idle is set before the callback, so the callback finds a settled item and any status it
        // sets is not overwritten. If the item is gone, the callback is not run at all.
        item->SetStatus(ItemStatus::Idle);
        if (callback) callback();
        if (!isBackToFront) item->PlayCompletePlaced();
      });
}

void Item::BeCollect(bool isCenter) {
  SetStatus(ItemStatus::Collected);
  // Stops a move still under way, whose completion would set the status back to Idle. It must stay
  // ahead of the sequence below, or it would stop that too.
  KillAllTween();
  EffectManager::Instance()->PlayItemCollectPs(CenterPointPosition());
  const engine::NodeHandle self = GetHandle();
  engine::World& world = GetNode().GetWorld();
  auto& tweens = GetEngine().tweens;
  auto sequence = tweens.MakeSequence();
  // A swell to 1.1 and a shrink to nothing, 0.1 s each, so the node is switched off after 0.2 s.
  sequence->Append(tweens.Scale(&GetNode(), 1.1f, 0.1));
  sequence->Append(tweens.Scale(&GetNode(), 0.0f, 0.1));
  sequence->SetLink(&GetNode())->OnComplete([self, &world, isCenter] {
    engine::Node* node = world.Get(self);
    if (node == nullptr) return;
    node->SetActive(false);
    auto* item = node->GetComponent<Item>();
    // Just the item marked isCenter reports the merge, so the caller should mark one per merge to
    // have it finished once.
    if (!isCenter || item == nullptr) return;
    if (GoodsSortLevel* level = GoodsSortLevel::Of(*item)) level->FinishMergeItems(item, item->CenterPointPosition());
  });
}

void Item::MoveToScreenCenter(engine::Node* parent, Vec3 centerPosition, bool isNeedVacillate, float delay,
                              std::function<void()> completeCallback) {
  // The second request is dropped whole, its callback included.
  if (_status == ItemStatus::FlyToCenter) return;
  engine::Node& node = GetNode();
  if (parent != nullptr) node.SetParent(parent, true);
  KillAllTween();
  // Set before the delay runs, so the item cannot be touched while it waits.
  SetStatus(ItemStatus::FlyToCenter);
  auto& tweens = GetEngine().tweens;
  auto sequence = tweens.MakeSequence();
  sequence->AppendInterval(delay);
  const engine::NodeHandle self = GetHandle();
  engine::World& world = node.GetWorld();
  sequence->AppendCallback([self, &world] {
    if (engine::Node* n = world.Get(self))
      if (auto* item = n->GetComponent<Item>()) item->SetLight(true);
  });
  if (isNeedVacillate) {
    // Taken after the change of parent and at call time, not after the delay. With a delay of 0.5
    // the flight lasts 0.5 + 0.3 + 0.3 + 0.6 = 1.7 s, or 1.1 s without the sway.
    const Vec3 start = node.Position();
    sequence->Append(tweens.Move(&node, start + Vec3{0, -0.2f, 0}, 0.3));
    sequence->Append(tweens.Move(&node, start + Vec3{0.5f, -0.25f, 0}, 0.3));
  }
  sequence->Append(tweens.Move(&node, centerPosition, 0.6));
  sequence->SetLink(&node)->OnComplete([self, &world, callback = std::move(completeCallback)] {
    engine::Node* n = world.Get(self);
    Item* item = n != nullptr ? n->GetComponent<Item>() : nullptr;
    if (item == nullptr) return;
    // A status set by other code during the flight is kept; the callback runs either way.
    if (item->_status == ItemStatus::FlyToCenter) item->SetStatus(ItemStatus::Idle);
    if (callback) callback();
  });
}

void Item::PlayCompletePlaced() {
  if (_animator != nullptr) _animator->Play(kCompletePlaced);
}

Vec3 Item::CenterPointPosition() const {
  // Prefabs without a CenterPoint child use the node's own position.
  return _centerPoint != nullptr ? _centerPoint->Position() : GetNode().Position();
}

}  // namespace game
