/*
 * Leads the player through a guided level with a moving hand, ghost goods and a message bar, and
 * ends the guide once its current step can't be made any more. Awake builds the overlay once under
 * a node that outlives the scenes, and its pieces are kept as handles that are looked up again at
 * each use. UpdateGuideUI checks a step against the board and starts a looping animation for it,
 * CheckGuide moves on to the next step, and Update compares the current step with the settled
 * board.
 */
#include "play/GuideManager.h"

#include "board/BaseContainer.h"
#include "board/ContainerLayer.h"
#include "board/GameLevelManager.h"
#include "board/GamePrefabs.h"
#include "board/GameTextures.h"
#include "board/GoodsSortLevel.h"
#include "board/Item.h"
#include "content/ConfigManager.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "play/GameManager.h"
#include "play/IndependentGuideManager.h"
#include "ui/SlicedImage.h"
#include "ui/ThemeWidgets.h"

namespace game {

namespace {
constexpr float kHandSize = 150;
constexpr float kBoardDepth = 10;  // the board's distance from the camera
}  // namespace

void GuideManager::RegisterPrefab(engine::Engine& engine) {
  // The ghost goods: the goods picture and its shadow, above the board.
  engine.resources.RegisterPrefab(GamePrefabs::GuideItem, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* node = e.world.CreateNode("GuideItem", parent);
    auto* picture = node->AddComponent<engine::SpriteRenderer>("", engine::Vec2{Item::kSize, Item::kSize});
    picture->sortingOrder = GUIDE_ITEM_ORDER;
    picture->tint = {1, 1, 1, 0.75f};
    engine::Node* shadow = e.world.CreateNode("Shadow", node);
    shadow->SetLocalPosition({0.05f, -0.04f, 0});
    auto* shade = shadow->AddComponent<engine::SpriteRenderer>("", engine::Vec2{Item::kSize, Item::kSize});
    // One order below the picture, so the shadow is drawn behind it.
    shade->sortingOrder = GUIDE_ITEM_ORDER - 1;
    shade->tint = {0, 0, 0, 0.22f};
    return node;
  });
}

GuideManager* GuideManager::TryInstance() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  return engine != nullptr ? engine->world.FindSingleton<GuideManager>() : nullptr;
}

// Creates the manager on first use and makes it persistent; later calls find that one through
// TryInstance, in whichever scene they come.
GuideManager* GuideManager::Instance() {
  if (GuideManager* existing = TryInstance()) return existing;
  engine::World& world = engine::Engine::Current().world;
  engine::Node* node = world.CreateNode("GuideManager");
  world.MakePersistent(node);
  return node->AddComponent<GuideManager>();
}

void GuideManager::Awake() {
  engine::World& world = GetEngine().world;
  engine::Node* layer = world.CreateNode("GuideUI", &GetNode());
  layer->AddComponent<engine::Canvas>(GUIDE_ORDER);
  _guideUi = layer->Handle();

  engine::Node* hand = ThemeWidgets::MakeNode(layer, "GuideHand");
  // The fingertip of the picture is at the hand's origin.
  engine::Image* picture = ThemeWidgets::MakeIcon(hand, "Picture", HAND_PICTURE, {kHandSize * 0.08f, -kHandSize * 0.4f},
                                                  {kHandSize, kHandSize});
  // The hand lies over the goods it points to, so it must not catch the touches meant for them.
  // The bar's box below is set the same way.
  picture->raycastTarget = false;
  _guideHand = hand->Handle();

  engine::Node* bar = ThemeWidgets::MakeNode(layer, "GuideMessageBar", {0, 235});
  ThemeWidgets::MakeBox(bar, "Back", {0, 0}, {660, 180}, Theme::BAR_FILL, 30)->raycastTarget = false;
  _guideMessageContentText =
      ThemeWidgets::MakeOutlinedText(bar, "ContentText", "", {0, 45}, {640, 60}, Theme::BODY_SIZE)->GetNode().Handle();
  _guideMessageDescText =
      ThemeWidgets::MakeText(bar, "DescText", "", {0, -30}, {620, 90}, Theme::SMALL_SIZE, Theme::TEXT_LIGHT)
          ->GetNode()
          .Handle();
  _guideMessageBar = bar->Handle();
  // Comes last so that the overlay's handles are set before the base class does its part.
  LevelGuideManager::Awake();
}

engine::Canvas* GuideManager::Layer() const {
  engine::Node* node = GetEngine().world.Get(_guideUi);
  return node != nullptr ? node->GetComponent<engine::Canvas>() : nullptr;
}

namespace {
// The step's named goods still stand in their slot, and its target still takes a drop.
bool CanStillBeMade(const GoodsSortLevel& board, const GuideStep& step) {
  // An index of -1 means the step doesn't name that part, and the check is skipped. Only the front
  // layer counts: if slot 1 of container 2 is named and is empty there, the step can't be made.
  if (step.guideStartContainerIndex != -1 && step.guideStartItemIndex != -1) {
    const BaseContainer* start = board.GetContainerByIndex(step.guideStartContainerIndex);
    const ContainerLayer* front = start != nullptr ? start->FirstContainerLayer() : nullptr;
    if (front == nullptr || front->GetItemByIndex(step.guideStartItemIndex) == nullptr) return false;
  }
  if (step.guideEndContainerIndex != -1) {
    const BaseContainer* end = board.GetContainerByIndex(step.guideEndContainerIndex);
    if (end == nullptr || !end->IsCanPlaced()) return false;
  }
  return true;
}
}  // namespace

void GuideManager::Update(float) {
  const IndependentGuideManager* tutorial = IndependentGuideManager::TryInstance();
  // Done before the checks below, so the layer also gives way to a running tutorial outside guided
  // levels and comes back when it ends.
  if (engine::Canvas* layer = Layer()) layer->SetEnabled(tutorial == nullptr || !tutorial->IsRunning());
  if (!GameManager::IsNeedGuide()) return;
  const GuideStep* step = GetCurrentGuideStep();
  const GameLevelManager* levels = GameLevelManager::TryInstance();
  const GoodsSortLevel* board = levels != nullptr ? levels->CurrentLevelModel() : nullptr;
  // Judged on a settled board only: a refill or a function under way may still bring goods in.
  if (step == nullptr || board == nullptr || !board->CanUseFunction() || board->IsAnythingInFlight()) return;
  if (!CanStillBeMade(*board, *step)) {
    engine::LogInfo("Level guide: step {} can no longer be made; the guide ends", CurrentGuideStepIndex());
    // Without this the hand would go on asking for a move the board no longer allows.
    EndGuide();
  }
}

void GuideManager::CheckGuide() {
  if (!GameManager::IsNeedGuide()) return;
  // Hidden before the step changes, so that hiding can't undo what the next step shows.
  UpdateGuideHand(false);
  NextGuideStep();
}

// Draws the demonstration of one step: the hand travels from the start slot to the end slot with a
// ghost of the goods beneath it. Everything is looked up and checked before the first change, so a
// step that can't be drawn leaves no half-set hand.
void GuideManager::UpdateGuideUI(const GuideStep& step) {
  engine::Engine& engine = GetEngine();
  engine::Node* hand = engine.world.Get(_guideHand);
  // A step that cannot be drawn shows no hand (rather than the demonstration of the step before).
  auto hideHand = [this, hand] {
    // The animation has to stop before the ghost is hidden, because each of its updates turns the
    // ghost on again.
    KillAllTween();
    if (hand != nullptr) hand->SetActive(false);
    if (engine::Node* ghost = GetEngine().world.Get(_guideItem)) ghost->SetActive(false);
  };
  // All four indices are needed here, while CanStillBeMade does without the end slot. A step
  // lacking one shows no hand but isn't ended for that.
  if (step.guideStartItemIndex == -1 || step.guideEndItemIndex == -1 || step.guideStartContainerIndex == -1 ||
      step.guideEndContainerIndex == -1)
    return hideHand();
  const GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
  const engine::Camera* camera = engine::Camera::Main(engine);
  engine::Canvas* layer = Layer();
  if (board == nullptr || camera == nullptr || layer == nullptr || hand == nullptr) return hideHand();
  const BaseContainer* start = board->GetContainerByIndex(step.guideStartContainerIndex);
  const BaseContainer* end = board->GetContainerByIndex(step.guideEndContainerIndex);
  if (start == nullptr || end == nullptr) return hideHand();
  const ContainerLayer* front = start->FirstContainerLayer();
  const Item* item = front != nullptr ? front->GetItemByIndex(step.guideStartItemIndex) : nullptr;
  if (item == nullptr) return hideHand();

  const engine::Vec3 itemPosition = item->GetNode().Position();
  // The distance from the goods' origin to their visible centre. Slots are given by origin, so
  // with an offset of (0, 0.5) a slot at (3, 2) has the hand point at (3, 2.5).
  const engine::Vec3 offset = item->CenterPointPosition() - itemPosition;
  const engine::Vec2 from =
      layer->WorldToCanvas(*camera, start->GetBasePositionByIndex(step.guideStartItemIndex) + offset);
  const engine::Vec2 to = layer->WorldToCanvas(*camera, end->GetBasePositionByIndex(step.guideEndItemIndex) + offset);

  hand->SetLocalScale(1.2f);
  hand->SetLocalPosition({from.x, from.y, 0});
  if (auto* picture = hand->Find("Picture")) picture->GetComponent<engine::Image>()->SetAlpha(0);

  engine::Node* ghost = engine.world.Get(_guideItem);
  // Made on first need and reused for later steps; a new one is made if the old node is gone.
  if (ghost == nullptr) {
    ghost = engine.resources.Instantiate(engine, GamePrefabs::GuideItem, &GetNode());
    if (ghost == nullptr) return;
    _guideItem = ghost->Handle();
  }
  const std::string sprite = ConfigManager::Instance()->GetItemSprite(item->ItemId()).value_or("");
  ghost->GetComponent<engine::SpriteRenderer>()->texture = sprite;
  if (engine::Node* shadow = ghost->Find("Shadow")) shadow->GetComponent<engine::SpriteRenderer>()->texture = sprite;
  ghost->SetPosition(itemPosition);
  // Stays hidden until the first update has placed it under the hand.
  ghost->SetActive(false);

  // The previous step's sequence drives the same hand, and the two would pull against each other.
  KillAllTween();
  engine::Node* picture = hand->Find("Picture");
  auto& tweens = engine.tweens;
  // One round takes 4 seconds: 0.5 to fade in, 1 to press down, 1 to travel, 1 to lift and 0.5 to
  // fade out. The hand therefore moves between 1.5 and 2.5 seconds, and the ghost with it.
  auto sequence = tweens.MakeSequence();
  sequence->Append(tweens.Fade(picture, 1, 0.5));
  sequence->Append(tweens.Scale(hand, 0.9f, 1));
  sequence->Append(tweens.MoveLocal(hand, {to.x, to.y, 0}, 1));
  sequence->Append(tweens.Scale(hand, 1.1f, 1));
  sequence->Append(tweens.Fade(picture, 0, 0.5));
  sequence->SetLoops(-1);
  sequence->SetLink(hand);
  // The update runs long after this method has returned, so it takes handles by value and looks
  // the nodes up each time; if one is gone it does nothing.
  const engine::NodeHandle ghostHandle = _guideItem, handHandle = _guideHand, layerHandle = _guideUi;
  const float depth = itemPosition.z;
  sequence->OnUpdate([&engine, ghostHandle, handHandle, layerHandle, offset, depth] {
    engine::Node* ghostNode = engine.world.Get(ghostHandle);
    engine::Node* handNode = engine.world.Get(handHandle);
    engine::Node* layerNode = engine.world.Get(layerHandle);
    const engine::Camera* cam = engine::Camera::Main(engine);
    if (ghostNode == nullptr || handNode == nullptr || layerNode == nullptr || cam == nullptr) return;
    const engine::Vec2 at = handNode->LocalPosition().XY();
    // Turns the hand's place on the canvas back into the world and takes the offset off again,
    // which gives the ghost's origin. The depth is then replaced by that of the real goods, so the
    // ghost stays in their plane.
    engine::Vec3 world = layerNode->GetComponent<engine::Canvas>()->CanvasToWorld(*cam, at, kBoardDepth) - offset;
    world.z = depth;
    ghostNode->SetPosition(world);
    ghostNode->SetActive(true);
  });
  _handAnimation = sequence;
}

void GuideManager::NotifyGuideUIShow(bool isShow) {
  // Nothing to do on showing, as the animation's update turns the ghost on by itself.
  if (isShow) return;
  if (engine::Node* ghost = GetEngine().world.Get(_guideItem)) ghost->SetActive(false);
}

}  // namespace game
