/*
 * Builds the node trees from which lock bodies and chains are instantiated. Register hands one
 * builder per prefab name to the engine's resources, and each builder creates its nodes in code
 * when called. The child names and their nesting are a contract with ContainerLockBody::Awake,
 * which looks them up by path: a renamed node is no longer found and its part of the picture stops
 * working. ContainerLockBody instantiates the chain prefab itself, so Register has to run before
 * the first lock body is built.
 */
#include "board/ElementPrefabs.h"

#include <array>

#include "board/ChainSimulation.h"
#include "board/ContainerLockBody.h"
#include "board/GameConfigs.h"
#include "board/GamePrefabs.h"
#include "board/GameTextures.h"
#include "engine/Engine.h"
#include "engine/ParticleBurst.h"
#include "engine/SpriteRenderer.h"

namespace game {

using engine::Engine;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

// Orders inside the lock body's drawing group.
constexpr int kGlassOrder = 10;
// Counted up from the chains' order, so padlock, plate, digit and shards stay in front of the
// chains, in that sequence, if that order changes.
constexpr int kPadlockOrder = ChainSimulation::kSortingOrder + 1;

constexpr float kGlassHeight = 1.45f;
constexpr Vec3 kPadlockAt{0, 0.05f, 0};
// Chain i runs from frame anchor i to padlock anchor i; the order makes the first two chains to
// fall cross each other, leaving the other diagonal for the last hit.
constexpr std::array<Vec2, 4> kFrameAnchors{{{-1.45f, 0.55f}, {-1.45f, -0.55f}, {1.45f, -0.55f}, {1.45f, 0.55f}}};
// Relative to the padlock, not to the body: with the padlock at y 0.05, the first point lies at
// 0.15 in the body. Both tables go top left, bottom left, bottom right, top right, and must keep
// the same order.
constexpr std::array<Vec2, 4> kPadlockAnchors{{{-0.26f, 0.1f}, {-0.26f, -0.16f}, {0.26f, -0.16f}, {0.26f, 0.1f}}};

Node* Sprite(Engine& e, Node* parent, const char* name, const char* texture, Vec2 size, Vec3 at, int order) {
  Node* node = e.world.CreateNode(name, parent);
  node->SetLocalPosition(at);
  node->AddComponent<engine::SpriteRenderer>(texture, size)->sortingOrder = order;
  return node;
}

// Children are created in table order, and ContainerLockBody pairs the two groups by position in
// their child lists, not by the numbers in the names.
Node* Anchors(Engine& e, Node* parent, const char* name, const std::array<Vec2, 4>& points) {
  Node* group = e.world.CreateNode(name, parent);
  for (size_t i = 0; i < points.size(); ++i)
    e.world.CreateNode(std::string(name) + std::to_string(i), group)->SetLocalPosition({points[i].x, points[i].y, 0});
  return group;
}

Node* MakeLockBody(Engine& e, Node* parent) {
  Node* node = e.world.CreateNode("ContainerLockBody", parent);
  // The glass is 3.36 - 0.1 = 3.26 wide, a little narrower than the shelf.
  const float width = GameConfigs::CONTAINER_NORMAL_WIDTH - 0.1f;
  // The three panes lie on the same spot and share one order; UpdateStatus keeps at most one of
  // them active.
  Sprite(e, node, "FullGlass", GameTextures::Glass, {width, kGlassHeight}, {}, kGlassOrder);
  Sprite(e, node, "CrackedGlass_1", GameTextures::CrackedGlass1, {width, kGlassHeight}, {}, kGlassOrder);
  Sprite(e, node, "CrackedGlass_2", GameTextures::CrackedGlass2, {width, kGlassHeight}, {}, kGlassOrder);
  Anchors(e, node, "ConnectPoints", kFrameAnchors);
  // Anchors and plate are children of the padlock, so they move with it when it slides and
  // disappear with it when the lock opens.
  Node* padlock = Sprite(e, node, "Lock", GameTextures::Lock, {0.8f, 0.8f}, kPadlockAt, kPadlockOrder);
  Anchors(e, padlock, "LockConnectPoints", kPadlockAnchors);
  // The strength digit is read from across the board: a plate over most of the padlock's body.
  Node* plate =
      Sprite(e, padlock, "InfoBar", GameTextures::LockPlate, {0.56f, 0.48f}, {0, -0.16f, 0}, kPadlockOrder + 1);
  // Starts without a texture; UpdateStatus sets the digit for the strength left.
  Sprite(e, plate, "InfoText", "", {0.3f, 0.4f}, {}, kPadlockOrder + 2);
  Node* burstNode = e.world.CreateNode("CrackedGlassPS", node);
  auto* burst = burstNode->AddComponent<engine::ParticleBurst>();
  burst->texture = GameTextures::GlassShard;
  burst->count = 18;
  burst->lifetime = 0.45f;
  burst->minSpeed = 2, burst->maxSpeed = 5;
  burst->gravity = 8;
  burst->startSize = 0.3f, burst->endSize = 0.08f;
  burst->color = engine::Color::FromHex("CFEFFF");
  burst->sortingOrder = kPadlockOrder + 3;
  e.world.CreateNode("CenterPoint", node);
  node->AddComponent<ContainerLockBody>();  // last: it hangs its chains on the anchors above
  return node;
}

}  // namespace

void ElementPrefabs::Register(Engine& engine) {
  auto& r = engine.resources;
  r.RegisterPrefab(GamePrefabs::ContainerLockBody, MakeLockBody);
  r.RegisterPrefab(GamePrefabs::ChainSimulation, [](Engine& e, Node* parent) {
    Node* node = e.world.CreateNode("ChainSimulation", parent);
    // The prefab names are filled in here, before ContainerLockBody calls Init on the new chain.
    auto* chain = node->AddComponent<ChainSimulation>();
    chain->holderPrefab = GamePrefabs::ChainHolder;
    chain->piecePrefab = GamePrefabs::ChainPiece;
    return node;
  });
  r.RegisterPrefab(GamePrefabs::ChainHolder, [](Engine& e, Node* parent) {
    return Sprite(e, parent, "ChainHolder", GameTextures::ChainHolder, {0.17f, 0.17f}, {}, 0);
  });
  r.RegisterPrefab(GamePrefabs::ChainPiece, [](Engine& e, Node* parent) {
    return Sprite(e, parent, "ChainPiece", GameTextures::ChainLink, {0.3f, 0.15f}, {}, 0);
  });
}

}  // namespace game
