#include "board/IntroductionPictures.h"

#include <algorithm>

#include "board/GameTextures.h"
#include "content/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/Image.h"

namespace game {

using engine::Engine;
using engine::Node;
using engine::Vec2;

namespace {

// The sizes below are board sizes times this factor: a wide shelf is 336 units, a narrow one 129
// and a good 95.
constexpr float kUnit = 100;  // canvas units per board unit
constexpr float kShelfWidth = 3.36f * kUnit;
constexpr float kNarrowWidth = 1.29f * kUnit;
constexpr float kGoods = 0.95f * kUnit;

engine::Image* Picture(Engine& e, Node* parent, const char* name, const std::string& texture, Vec2 at, Vec2 size,
                       engine::Color color = engine::Color::White(), float rotation = 0) {
  Node* node = e.world.CreateNode(name, parent);
  node->SetLocalPosition({at.x, at.y, 0});
  node->SetLocalRotation(rotation);
  auto* image = node->AddComponent<engine::Image>(texture);
  image->size = size;
  image->color = color;
  // The pictures are only for show, so they must not catch touches meant for the UI around them.
  image->raycastTarget = false;
  return image;
}

// The goods picture of the n-th goods of the pool.
std::string Goods(int n) {
  const std::vector<int>& pool = ConfigManager::Instance()->NewItemIds();
  // Wraps around, so a drawing may ask for more goods than the pool has: number 12 in a pool of 5
  // gives index 2. An empty pool falls back to id 1, which also avoids a modulo by zero. Negative
  // numbers must be filtered out before, as Shelf does.
  const int id = pool.empty() ? 1 : pool[static_cast<size_t>(n) % pool.size()];
  return ConfigManager::Instance()->GetItemSprite(id).value_or("");
}

// A shelf as the board draws it, centred on `at`, with goods (-1 for an empty slot) on its plank,
// spaced as the board spaces its slots, so even a narrowed shelf keeps them inside its posts.
// `behind` are the next layer's goods, raised, smaller and shaded as the board shows them.
void Shelf(Engine& e, Node* parent, Vec2 at, float width, std::vector<int> goods, float dim = 1,
           std::vector<int> behind = {}) {
  const engine::Color tone{dim, dim, dim, 1};
  Picture(e, parent, "Back", GameTextures::ShelfPart("ShelfBack"), at + Vec2{0, 10}, {width, 170}, tone);
  const auto slots = [&](const std::vector<int>& row, float raise, float size, engine::Color color) {
    const float spacing = row.size() > 1 ? std::min(105.0f, (width - 22 - kGoods) / (row.size() - 1)) : 0;
    for (size_t i = 0; i < row.size(); ++i)
      if (row[i] >= 0)
        Picture(e, parent, "Goods", Goods(row[i]),
                at + Vec2{spacing * (static_cast<float>(i) - static_cast<float>(row.size() - 1) / 2), -8 + raise},
                {size, size}, color);
  };
  const float shade = 0.45f * dim;  // a little lighter than the board's, to be seen in a small picture
  slots(behind, 20, kGoods * 0.78f, {shade, shade, shade, 1});
  slots(goods, 0, kGoods, tone);
  Picture(e, parent, "Plank", GameTextures::ShelfPart("Shelf"), at + Vec2{0, -56}, {width + 10, 26}, tone);
  Picture(e, parent, "Left", GameTextures::ShelfPart("ShelfEndLeft"), at + Vec2{-width / 2, 10}, {22, 150}, tone);
  Picture(e, parent, "Right", GameTextures::ShelfPart("ShelfEndRight"), at + Vec2{width / 2, 10}, {22, 150}, tone);
  Picture(e, parent, "Top", GameTextures::ShelfPart("ShelfEndMiddle"), at + Vec2{0, 86}, {width + 20, 14}, tone);
}

// An arrow pointing right, or left (turned half round); a downward pointer for falls.
void Arrow(Engine& e, Node* parent, Vec2 at, bool left = false) {
  Picture(e, parent, "Arrow", "Textures/UI/Arrow", at, {60, 60}, engine::Color::White(), left ? 180.0f : 0.0f);
}
void DownPointer(Engine& e, Node* parent, Vec2 at) { Picture(e, parent, "Pointer", "Textures/UI/Pointer", at, {50, 50}); }

using Draw = void (*)(Engine&, Node*);

// The front row half cleared: the goods behind wait, shaded, to move forward.
void BackLayer(Engine& e, Node* root) { Shelf(e, root, {0, 0}, kShelfWidth, {0, 0, -1}, 1, {3, 4, 5}); }

void LockedShelf(Engine& e, Node* root) {
  Shelf(e, root, {0, 0}, kShelfWidth, {0, 1, 2});
  Picture(e, root, "Glass", GameTextures::Glass, {0, 0}, {kShelfWidth, 145});
  // Two rows of links cross at (0, 30), where the lock sits. The rising row runs from y -12 at x
  // -120 to y 72 at x 120; a slope of 0.35 is about 19 degrees, which the links' tilt of 20
  // matches.
  for (float x : {-120.0f, -60.0f, 0.0f, 60.0f, 120.0f}) {
    Picture(e, root, "ChainUp", GameTextures::ChainLink, {x, 30 + x * 0.35f}, {30, 15}, engine::Color::White(), 20);
    Picture(e, root, "ChainDown", GameTextures::ChainLink, {x, 30 - x * 0.35f}, {30, 15}, engine::Color::White(), -20);
  }
  Picture(e, root, "Lock", GameTextures::Lock, {0, 30}, {80, 80});
  Picture(e, root, "Plate", GameTextures::LockPlate, {0, 16}, {40, 34});
}

// A full shelf parks one piece on the narrow shelf beside it.
void SingleShelf(Engine& e, Node* root) {
  Shelf(e, root, {-95, 0}, kShelfWidth * 0.72f, {0, 1, -1}, 0.85f);
  Arrow(e, root, {62, 0});
  Shelf(e, root, {165, 0}, kNarrowWidth, {11});
}

void OneSlotShelf(Engine& e, Node* root) {
  Shelf(e, root, {0, 0}, kNarrowWidth, {7});
  for (int i = 0; i < 6; ++i)
    Picture(e, root, "Bar", "", {-45.0f + 18.0f * static_cast<float>(i), -82}, {16, 10},
            engine::Color::FromHex("F4C542"));
  Arrow(e, root, {120, 0});
}

// Arrows along the shelf's way, on both ends.
void MovingShelf(Engine& e, Node* root) {
  Shelf(e, root, {0, 0}, kShelfWidth, {8, -1, 9});
  Arrow(e, root, {-215, 0}, true);
  Arrow(e, root, {215, 0});
}

void DropShelf(Engine& e, Node* root) {
  Shelf(e, root, {0, 70}, kShelfWidth * 0.8f, {10, 11, 12});
  Shelf(e, root, {0, -90}, kShelfWidth * 0.8f, {-1, -1, -1}, 0.7f);
  DownPointer(e, root, {205, 0});
}

Draw DrawingOf(GameElementType element) {
  switch (element) {
    case GameElementType::BackLayer: return BackLayer;
    case GameElementType::LockedShelf: return LockedShelf;
    case GameElementType::SingleShelf: return SingleShelf;
    case GameElementType::OneSlotShelf: return OneSlotShelf;
    case GameElementType::MovingShelf: return MovingShelf;
    case GameElementType::DropShelf: return DropShelf;
  }
  // Reached only by a value outside the listed ones; the caller invokes the result unchecked, so
  // it must not be null.
  return BackLayer;
}

}  // namespace

std::string IntroductionPictures::PrefabPath(GameElementType element) {
  return std::string("Prefabs/Intro/") + GameElementTypeName(element);
}

void IntroductionPictures::Register(Engine& engine) {
  // Relies on the element types being numbered without gaps from 0 and on DropShelf being the
  // last; a type added after it would get no prefab.
  for (int value = 0; value <= static_cast<int>(GameElementType::DropShelf); ++value) {
    const auto element = static_cast<GameElementType>(value);
    // The element is captured by value, because the builder can run after this loop has ended. The
    // goods pool is read while drawing, not while registering.
    engine.resources.RegisterPrefab(PrefabPath(element), [element](Engine& e, Node* parent) {
      Node* root = e.world.CreateNode(GameElementTypeName(element), parent);
      DrawingOf(element)(e, root);
      return root;
    });
  }
}

}  // namespace game
