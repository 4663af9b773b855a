/*
 * Registers builders that put the board's node trees together in code: each creates a node under
 * the given parent, adds its children and components, and returns it. MakeContainer serves all
 * four shelf kinds, with the component class as its template argument and the container type
 * deciding width and slot count. Sorting orders form one scale across the templates, from shelf
 * backs at 100 through planks at 900 up to the effects above 2000, so changing one number can put
 * a sprite behind another template's parts.
 */
#include "board/BoardPrefabs.h"

#include "board/BaseContainer.h"
#include "board/ChainWorld.h"
#include "board/ContainerLayer.h"
#include "board/ElementPrefabs.h"
#include "board/GameConfigs.h"
#include "board/GamePrefabs.h"
#include "board/GameTextures.h"
#include "board/InputManager.h"
#include "board/IntroductionPictures.h"
#include "board/Item.h"
#include "board/Level.h"
#include "board/OneSlotContainer.h"
#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/ParticleBurst.h"
#include "engine/SpriteRenderer.h"

namespace game {

using engine::Engine;
using engine::Node;
using engine::Vec2;

namespace {

constexpr float kSlotSpacing = 1.05f;  // between the slots of a three-slot shelf
constexpr float kPlankY = -0.56f;      // the plank the goods stand on
constexpr float kShelfHeight = 1.5f;   // touch area of a shelf

engine::SpriteRenderer* AddSprite(Engine& e, Node* parent, const char* name, const std::string& texture, Vec2 size,
                                  engine::Vec3 at, int order) {
  Node* node = e.world.CreateNode(name, parent);
  node->SetLocalPosition(at);
  auto* sprite = node->AddComponent<engine::SpriteRenderer>(texture, size);
  sprite->sortingOrder = order;
  return sprite;
}

// The shelf of every kind: plank, end pieces by bearing, slot anchors, layer anchor, touch area.
template <class Kind>
Node* MakeContainer(Engine& e, Node* parent, ContainerType type) {
  // Back, plank, end pieces and touch area all follow this width, while the slots keep their fixed
  // spacing, so a three-slot kind needs a width that holds them.
  const float width = GameConfigs::GetContainerWidth(static_cast<int>(type));
  const int slots = SlotCount(type);
  Node* node = e.world.CreateNode("Container", parent);
  node->SetTag("Container");
  // Every kind of shelf is drawn in the selected container style.
  AddSprite(e, node, "Back", GameTextures::ShelfPart("ShelfBack"), {width, kShelfHeight + 0.2f}, {0, 0.1f, 0.3f}, 100);
  // The plank is 0.26 high around y = -0.56, which puts its upper edge at -0.43.
  AddSprite(e, node, "Plank", GameTextures::ShelfPart("Shelf"), {width + 0.1f, 0.26f}, {0, kPlankY, 0}, 900);
  AddSprite(e, node, "Left", GameTextures::ShelfPart("ShelfEndLeft"), {0.22f, kShelfHeight}, {-width / 2, 0.1f, 0},
            901);
  AddSprite(e, node, "Middle", GameTextures::ShelfPart("ShelfEndMiddle"), {width + 0.2f, 0.14f}, {0, 0.86f, 0}, 901);
  AddSprite(e, node, "Right", GameTextures::ShelfPart("ShelfEndRight"), {0.22f, kShelfHeight}, {width / 2, 0.1f, 0},
            901);
  Node* points = e.world.CreateNode("Points", node);
  for (int i = 0; i < slots; ++i) {
    Node* point = e.world.CreateNode("Point" + std::to_string(i), points);
    // Three slots land at x = -1.05, 0 and 1.05, centred on the shelf, and a single slot stands at
    // 0. The i - 1 centres a row of three only; another count needs its own offset.
    point->SetLocalPosition({slots == 1 ? 0.0f : kSlotSpacing * static_cast<float>(i - 1), 0, 0});
  }
  e.world.CreateNode("Layers", node);
  if (type == ContainerType::OneSlot) {
    Node* bar = e.world.CreateNode("Bar", node);
    bar->SetLocalPosition({0, -0.82f, 0});
    constexpr int kBars = 6;
    // Bar centres run from -0.45 to -0.45 + 0.18 * 5 = 0.45, so the row is centred, and bars 0.16
    // wide leave gaps of 0.02. A different kBars needs a new start and perhaps a new step.
    for (int i = 0; i < kBars; ++i)
      AddSprite(e, bar, "Bar", "", {0.16f, 0.1f}, {-0.45f + 0.18f * static_cast<float>(i), 0, 0}, 902)->tint =
          engine::Color::FromHex("F4C542");
    Node* text = e.world.CreateNode("Text", node);
    text->SetLocalPosition({0.48f, 0.62f, 0});
    // The two digits stand at -0.11 and 0.11, either side of the Text node's own position.
    for (int i = 0; i < 2; ++i)
      AddSprite(e, text, "Digit", "", {0.2f, 0.26f}, {-0.11f + 0.22f * static_cast<float>(i), 0, 0}, 903);
  }
  // The offset lines the touch area up with the end pieces, which share its height and centre: it
  // spans y from -0.65 to 0.85. Shelves and goods use separate collider groups.
  node->AddComponent<engine::BoxCollider>(InputManager::kContainerGroup, Vec2{width, kShelfHeight})->offset = {0, 0.1f};
  // Added after the child nodes, so they are in place whenever the component first looks for them.
  node->AddComponent<Kind>();
  return node;
}

Node* MakeItem(Engine& e, Node* parent) {
  Node* node = e.world.CreateNode("Item", parent);
  node->SetTag("Item");
  auto* picture = node->AddComponent<engine::SpriteRenderer>("", Vec2{Item::kSize, Item::kSize});
  picture->sortingOrder = GameConfigs::ITEM_ORDER_AT_REST;
  // The two shadows take the orders just below the picture, so a good uses three neighbouring
  // orders: its own at rest, one less and two less.
  auto* shadow = AddSprite(e, node, "Shadow", "", {Item::kSize, Item::kSize}, {0.05f, -0.04f, 0},
                           GameConfigs::ITEM_ORDER_AT_REST - 1);
  shadow->tint = {0, 0, 0, 0.22f};
  // At y = -0.46 and 0.2 high, this shadow lies across the plank's upper edge, where the goods
  // seem to touch it.
  AddSprite(e, node, "BottomShadow", GameTextures::Shadow, {0.9f, 0.2f}, {0, kPlankY + 0.1f, 0},
            GameConfigs::ITEM_ORDER_AT_REST - 2);
  e.world.CreateNode("CenterPoint", node);
  node->AddComponent<engine::BoxCollider>(InputManager::kItemGroup, Vec2{Item::kSize, Item::kSize});
  auto* animator = node->AddComponent<engine::Animator>();
  // The clip length of 0.18 is the sum of its two tweens, 0.08 + 0.1, so change them together. The
  // item squashes to 1.08 by 0.92, then OutBack carries it a little past full size before it
  // settles. The engine is captured by reference and has to outlive the clip.
  animator->AddClip(Item::kCompletePlaced, 0.18, [&e](Node& n) {
    auto sequence = e.tweens.MakeSequence();
    sequence->Append(e.tweens.Scale(&n, engine::Vec3{1.08f, 0.92f, 1}, 0.08));
    sequence->Append(e.tweens.Scale(&n, 1.0f, 0.1)->SetEase(engine::Ease::OutBack));
    return sequence;
  });
  node->AddComponent<Item>();
  return node;
}

}  // namespace

void BoardPrefabs::Register(Engine& engine) {
  auto& r = engine.resources;
  r.RegisterPrefab(GamePrefabs::Level, [](Engine& e, Node* parent) {
    Node* node = e.world.CreateNode("Level", parent);
    e.world.CreateNode("ContainerParent", node);
    e.world.CreateNode("CollectItemParent", node);
    node->AddComponent<Level>();
    node->AddComponent<ChainWorld>();  // after the board, so chains follow containers moved this frame
    return node;
  });
  // The component class and the ContainerType are passed separately and nothing checks that they
  // agree, so keep each pair matched when adding a kind.
  r.RegisterPrefab(GamePrefabs::Container_Normal,
                   [](Engine& e, Node* p) { return MakeContainer<NormalContainer>(e, p, ContainerType::Normal); });
  r.RegisterPrefab(GamePrefabs::Container_Single,
                   [](Engine& e, Node* p) { return MakeContainer<SingleContainer>(e, p, ContainerType::Single); });
  r.RegisterPrefab(GamePrefabs::Container_OneSlot,
                   [](Engine& e, Node* p) { return MakeContainer<OneSlotContainer>(e, p, ContainerType::OneSlot); });
  r.RegisterPrefab(GamePrefabs::Container_Move,
                   [](Engine& e, Node* p) { return MakeContainer<MoveContainer>(e, p, ContainerType::Move); });
  r.RegisterPrefab(GamePrefabs::ContainerLayer, [](Engine& e, Node* parent) {
    Node* node = e.world.CreateNode("ContainerLayer", parent);
    node->AddComponent<ContainerLayer>();
    return node;
  });
  r.RegisterPrefab(GamePrefabs::Item, MakeItem);
  ElementPrefabs::Register(engine);
  IntroductionPictures::Register(engine);
  // The effect names get a folder prefix here, while the names above are registered as they stand;
  // a lookup has to use the same full key.
  r.RegisterPrefab(std::string("Prefabs/") + GamePrefabs::ItemCollectPs, [](Engine& e, Node* parent) {
    Node* node = e.world.CreateNode("ItemCollectPs", parent);
    auto* burst = node->AddComponent<engine::ParticleBurst>();
    burst->texture = GameTextures::Sparkle;
    burst->count = 14;
    burst->lifetime = 0.55f;
    burst->minSpeed = 1.5f, burst->maxSpeed = 4.0f;
    burst->gravity = 5;
    burst->startSize = 0.35f, burst->endSize = 0.05f;
    burst->color = engine::Color::FromHex("FFE27A");
    // Over an element's body at 2000, and under the combo text at 2600 and the function showers at
    // 3000.
    burst->sortingOrder = 2500;
    return node;
  });
  r.RegisterPrefab(std::string("Prefabs/") + GamePrefabs::CollectFlyStar, [](Engine& e, Node* parent) {
    Node* node = e.world.CreateNode("CollectFlyStar", parent);
    // An Image on the canvas, not a sprite in the world, because the star's flight ends at a
    // canvas position, that of the star counter.
    node->AddComponent<engine::Image>(GameTextures::Star)->size = {56, 56};
    return node;
  });
  r.RegisterPrefab(std::string("Prefabs/") + GamePrefabs::ComboText, [](Engine& e, Node* parent) {
    Node* node = e.world.CreateNode("ComboText", parent);
    node->AddComponent<engine::SpriteRenderer>(GameTextures::ComboText, Vec2{2.2f, 0.8f})->sortingOrder = 2600;
    return node;
  });
}

}  // namespace game
