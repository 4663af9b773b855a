/*
 * Builds a chain as a row of Box2D bodies hinged between two kinematic holders and mirrors those
 * bodies onto nodes. Init registers the chain in the shared ChainSpace. From then on the chain
 * world calls FollowAnchors before each physics step and SyncPieces after the steps of a frame.
 * Releasing an end destroys its holder, and OnDestroy takes the chain and its remaining bodies out
 * of the space.
 */
#include "board/ChainSimulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "board/ChainSpace.h"
#include "board/ChainWorld.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"

namespace game {

using engine::Vec3;

namespace {

constexpr float kPieceHalfThickness = 0.035f;
constexpr float kPieceDensity = 1;
constexpr float kLinearDamping = 0.5f;
constexpr float kAngularDamping = 1.5f;
// Box2D never collides fixtures that share a negative group. All chains use this same group, so
// different chains pass through each other too.
constexpr int16 kNoSelfCollision = -1;  // chain pieces never touch each other
// A piece moved less than this keeps its picture where it is (a fraction of a pixel): a chain at
// rest stops changing the picture, so the window can sleep.
constexpr float kShownMove = 0.004f;
// Both limits must hold for a part to stay put, so a turn alone is enough to redraw it.
constexpr float kShownTurnDegrees = 0.5f;

b2Vec2 ToB2(Vec3 p) { return {p.x, p.y}; }

void SetOrder(engine::Node& node, int order) {
  std::vector<engine::SpriteRenderer*> sprites;
  node.GetComponentsInChildren(sprites, true);
  for (auto* sprite : sprites) sprite->sortingOrder = order;
}

}  // namespace

// A template that cannot be instantiated is replaced by a plain node, so _pieceNodes keeps one
// entry per body and SyncPieces can index both vectors together.
engine::Node* ChainSimulation::MakePart(const std::string& prefab) {
  engine::Node* node = GetEngine().resources.Instantiate(GetEngine(), prefab, &GetNode());
  if (node == nullptr) node = GetEngine().world.CreateNode(prefab, &GetNode());
  SetOrder(*node, kSortingOrder);
  return node;
}

// Failure returns before anything is registered or created, so the caller only has to destroy the
// node.
bool ChainSimulation::Init(engine::Node* startPoint, engine::Node* endPoint) {
  ChainWorld* chains = ChainWorld::Above(GetNode());
  if (chains == nullptr || startPoint == nullptr || endPoint == nullptr) {
    engine::LogError("Chain {} has no chain world or misses an anchor; it is left out", GetNode().Name());
    return false;
  }
  _space = chains->Space();
  _space->chains.push_back(this);
  // Makes the chain world simulate a settling period before it next syncs the pictures.
  _space->unsettled = true;
  _startPoint = startPoint;
  _endPoint = endPoint;
  GetNode().SetName(fmt::format("Chain: L{0}, {1}, {2}", kSortingOrder, startPoint->Name(), endPoint->Name()));

  const b2Vec2 start = ToB2(startPoint->Position());
  const b2Vec2 end = ToB2(endPoint->Position());
  const b2Vec2 span = end - start;
  const float length = span.Length();
  // With pieces of 0.2, a span of 1.5 gives ceil(7.5) = 8 pieces of 0.1875 each. A span of 20
  // would need 100, is cut to 64, and each piece stretches to 0.3125. The minimum of 1 also keeps
  // the back() call below valid.
  pieceCount = std::clamp(static_cast<int>(std::ceil(length / eachPieceLength)), 1, kMaxPieceCount);
  const float angle = std::atan2(span.y, span.x);
  const float step = length / static_cast<float>(pieceCount);
  b2World& world = _space->world;

  // Kinematic bodies ignore gravity and the pull of the pieces; only the velocity set in
  // FollowAnchor moves them.
  b2BodyDef holderDef;
  holderDef.type = b2_kinematicBody;
  holderDef.position = start;
  _startHolder.body = world.CreateBody(&holderDef);
  holderDef.position = end;
  _endHolder.body = world.CreateBody(&holderDef);
  _startHolder.node = MakePart(holderPrefab);
  _endHolder.node = MakePart(holderPrefab);

  // Each piece's body origin is its hinge; its box reaches one step towards the end anchor.
  b2PolygonShape box;
  box.SetAsBox(step / 2, kPieceHalfThickness, b2Vec2(step / 2, 0), 0);
  b2FixtureDef fixture;
  fixture.shape = &box;
  fixture.density = kPieceDensity;
  fixture.filter.groupIndex = kNoSelfCollision;
  b2Body* previous = _startHolder.body;
  for (int k = 0; k < pieceCount; ++k) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    // For 8 pieces over a span of 1.5, piece 2 has its hinge 0.375 from the start.
    def.position = start + (static_cast<float>(k) / static_cast<float>(pieceCount)) * span;
    def.angle = angle;
    def.linearDamping = kLinearDamping;
    def.angularDamping = kAngularDamping;
    b2Body* body = world.CreateBody(&def);
    body->CreateFixture(&fixture);
    b2RevoluteJointDef hinge;
    // Initialize turns the world point into local anchors from the current body transforms, so
    // both bodies must already be in place.
    hinge.Initialize(previous, body, def.position);
    b2Joint* joint = world.CreateJoint(&hinge);
    if (k == 0) _startHolder.joint = joint;
    _pieceBodies.push_back(body);
    _pieceNodes.push_back(MakePart(piecePrefab));
    previous = body;
  }
  _pieceNodes.back()->SetActive(false);  // the last piece sits inside the end holder
  b2RevoluteJointDef hinge;
  hinge.Initialize(previous, _endHolder.body, end);
  _endHolder.joint = world.CreateJoint(&hinge);
  // Places the pictures at once, so they do not wait at their template positions for the first
  // update.
  SyncPieces();
  return true;
}

void ChainSimulation::OnDestroy() {
  // No space means that Init failed or never ran, so there are no bodies to destroy.
  if (!_space) return;
  std::erase(_space->chains, this);
  // Destroying a body also destroys the joints on it.
  for (b2Body* body : _pieceBodies) _space->world.DestroyBody(body);
  // A released end has already lost its body.
  for (Holder* holder : {&_startHolder, &_endHolder})
    if (holder->body != nullptr) _space->world.DestroyBody(holder->body);
  _pieceBodies.clear();
  _startHolder = _endHolder = {};
  // This may be the last share, and the b2World goes with it, so the bodies are destroyed first.
  _space.reset();
}

void ChainSimulation::Release(Holder& holder, engine::Ref<engine::Node>& anchor) {
  // An empty anchor marks an end already let go, which makes repeated releases harmless.
  if (!anchor || !_space) return;
  anchor = {};
  _space->world.DestroyBody(holder.body);  // and its hinge
  holder.body = nullptr;
  holder.joint = nullptr;
  if (holder.node != nullptr) holder.node->SetActive(false);
  // Box2D does not simulate sleeping bodies; a chain that had come to rest must be woken to fall.
  for (b2Body* body : _pieceBodies) body->SetAwake(true);
  if (IsReleased()) DetachFromLock();
}

void ChainSimulation::ReleaseStart() { Release(_startHolder, _startPoint); }
void ChainSimulation::ReleaseEnd() { Release(_endHolder, _endPoint); }
void ChainSimulation::ReleaseAll() {
  ReleaseStart();
  ReleaseEnd();
}

void ChainSimulation::DetachFromLock() {
  ChainWorld* chains = ChainWorld::Above(GetNode());
  // Skipped when the chain already sits directly under the chain world.
  if (chains != nullptr && &chains->GetNode() != GetNode().Parent()) GetNode().SetParent(&chains->GetNode(), true);
}

void ChainSimulation::FollowAnchor(Holder& holder, const engine::Ref<engine::Node>& anchor, float dt) {
  if (!anchor || holder.body == nullptr) return;
  const b2Vec2 target = ToB2(anchor->Position());
  // The velocity covers the whole gap in one step: 0.1 away with a step of 1/60 gives 6 units per
  // second. When a frame runs several steps, the first closes the gap and the later ones set a
  // velocity near zero.
  holder.body->SetLinearVelocity((1.0f / dt) * (target - holder.body->GetPosition()));
}

void ChainSimulation::FollowAnchors(float dt) {
  // FollowAnchor divides by dt.
  if (dt <= 0) return;
  FollowAnchor(_startHolder, _startPoint, dt);
  FollowAnchor(_endHolder, _endPoint, dt);
}

void ChainSimulation::SyncPieces() {
  const float z = GetNode().Position().z;
  auto place = [z](engine::Node* node, const b2Body* body, b2Vec2 at) {
    const Vec3 shown = node->Position();
    const float degrees = body->GetAngle() * 180 / std::numbers::pi_v<float>;
    // The comparison is with the picture, not with the previous physics position, so slow drift
    // adds up until it passes the limit and is shown. A changed depth is applied at once.
    if (shown.z == z && std::abs(shown.x - at.x) < kShownMove && std::abs(shown.y - at.y) < kShownMove &&
        std::abs(node->Rotation() - degrees) < kShownTurnDegrees)
      return;
    node->SetPosition({at.x, at.y, z});
    const float parent = node->Parent() != nullptr ? node->Parent()->Rotation() : 0;
    // The body angle is a world angle: 90 degrees under a parent turned by 30 becomes a local 60.
    node->SetLocalRotation(degrees - parent);
  };
  // A piece is drawn at its centre of mass, half a step from its hinge, while a holder is drawn at
  // its body origin.
  for (size_t k = 0; k < _pieceBodies.size(); ++k)
    place(_pieceNodes[k], _pieceBodies[k], _pieceBodies[k]->GetWorldCenter());
  for (Holder* holder : {&_startHolder, &_endHolder})
    if (holder->body != nullptr) place(holder->node, holder->body, holder->body->GetPosition());
}

// Tests the hinge origins, not the box edges, and is true for a chain without pieces.
bool ChainSimulation::IsBelow(float y) const {
  return std::all_of(_pieceBodies.begin(), _pieceBodies.end(), [y](const b2Body* b) { return b->GetPosition().y < y; });
}

Vec3 ChainSimulation::PiecePosition(size_t index) const {
  // An index past the end gives a default vector instead of failing.
  if (index >= _pieceBodies.size()) return {};
  const b2Vec2 p = _pieceBodies[index]->GetWorldCenter();
  return {p.x, p.y, 0};
}

}  // namespace game
