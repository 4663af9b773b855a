/*
 * Keeps a node's place in the tree and derives its world transform and active state from its
 * parents. Local values are the stored truth; two caches sit on top. The world matrix is marked
 * stale down the subtree by Moved and rebuilt on demand, while the active answer expires when the
 * World's shape revision changes. A node without a parent is listed in the World's roots, so
 * sibling operations work on that list instead.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/Check.h"
#include "engine/World.h"

namespace engine {

Node::Node(World& world, NodeHandle handle, std::string name)
    : _world(world), _handle(handle), _name(std::move(name)) {}

Node::~Node() = default;

Engine& Node::GetEngine() const { return _world.GetEngine(); }

void Node::SetActive(bool active) {
  if (_active == active) return;
  _active = active;
  _world.ShapeChanged();
}

void Node::Moved() {
  if (_worldMatrixStale) return;
  _worldMatrixStale = true;
  for (Node* child : _children) child->Moved();
}

// Asks upward through the parents, and each node visited caches its answer for this revision, so
// repeated calls cost one comparison.
bool Node::ActiveInHierarchy() const {
  const uint64_t revision = _world.ShapeRevision();
  if (_activeRevision != revision) {
    _activeInHierarchy = _active && (_parent == nullptr || _parent->ActiveInHierarchy());
    _activeRevision = revision;
  }
  return _activeInHierarchy;
}

bool Node::IsPersistent() const {
  const Node* n = this;
  while (n->_parent != nullptr) n = n->_parent;
  return n->_persistentRoot;
}

// Leaves the node in no list at all; the caller must put it into a new one.
void Node::DetachFromParent() {
  auto& siblings = _parent != nullptr ? _parent->_children : _world._roots;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  _parent = nullptr;
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
  // Starts at the new parent itself, so parenting a node to itself is caught too, before anything
  // changes.
  for (const Node* p = parent; p != nullptr; p = p->_parent)
    ENGINE_CHECK(p != this, "node parented under itself or its own descendant");
  if (parent == _parent) return;

  // World values must be read while the old parent chain is still linked; they are turned into
  // local ones below.
  const Affine world = WorldMatrix();
  const Vec3 worldPos = Position();
  const Vec3 worldScale = LossyScale();
  _world.ShapeChanged();
  // WorldMatrix() above left this node fresh, so the walk is not cut short here. The local fields
  // are later written directly and rely on this mark.
  Moved();
  DetachFromParent();
  _parent = parent;
  (parent != nullptr ? parent->_children : _world._roots).push_back(this);
  // A live node that joins a parent awaiting destruction is destroyed along with it.
  if (parent != nullptr && parent->_markedForDestroy && !_markedForDestroy) _world.Destroy(this);
  if (!keepWorldPosition) return;

  _persistentRoot = _persistentRoot && parent == nullptr;
  if (parent == nullptr) {
    _localPosition = worldPos;
    _localScale = worldScale;
    _localRotation = world.RotationDegrees();
    return;
  }
  // Example without rotation: world x 10 and scale 6 under a parent at x 4 with scale 2 give local
  // x (10 - 4) / 2 = 3 and local scale 3. Depth is only subtracted, to match how Position() adds
  // it up.
  const Affine parentWorld = parent->WorldMatrix();
  const Vec2 local = parentWorld.Inverse().Apply({world.tx, world.ty});
  const Vec3 parentScale = parent->LossyScale();
  // A parent scale of 0 on an axis gives local scale 0 there instead of infinity or NaN.
  auto safeDiv = [](float a, float b) { return b == 0 ? 0.f : a / b; };
  _localPosition = {local.x, local.y, worldPos.z - parent->Position().z};
  _localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                 safeDiv(worldScale.z, parentScale.z)};
  _localRotation = world.RotationDegrees() - parentWorld.RotationDegrees();
}

int Node::SiblingIndex() const {
  const auto& siblings = _parent != nullptr ? _parent->_children : _world._roots;
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return static_cast<int>(it - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = _parent != nullptr ? _parent->_children : _world._roots;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // Clamped against the list without this node: moving A to index 1 in A, B, C gives B, A, C.
  // Negative indices mean first, too large ones last.
  const size_t at = std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
  _world.ShapeChanged();
}

// Takes the first live child matching each part and never backtracks to a later one of the same
// name. An empty path returns this node.
Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (Node* child : current->_children)
      if (child->_name == part && !child->_markedForDestroy) {
        next = child;
        break;
      }
    if (next == nullptr) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(current);
}

// Refreshing a node refreshes its ancestors first, so a fresh node never has a stale parent; Moved
// depends on this when it stops early.
Affine Node::WorldMatrix() const {
  if (_worldMatrixStale) {
    const Affine local = Affine::Make(_localPosition.XY(), _localRotation, _localScale.XY());
    _worldMatrix = _parent != nullptr ? _parent->WorldMatrix() * local : local;
    _worldMatrixStale = false;
  }
  return _worldMatrix;
}

Vec3 Node::Position() const {
  const Affine m = WorldMatrix();
  float z = 0;
  // The matrix is 2D, so depth is a plain sum of local z values, untouched by scale or rotation.
  for (const Node* n = this; n != nullptr; n = n->_parent) z += n->_localPosition.z;
  return {m.tx, m.ty, z};
}

void Node::SetPosition(Vec3 world) {
  if (_parent == nullptr) {
    SetLocalPosition(world);
    return;
  }
  const Vec2 local = _parent->WorldMatrix().Inverse().Apply(world.XY());
  SetLocalPosition({local.x, local.y, world.z - _parent->Position().z});
}

// Multiplies scales axis by axis and ignores rotation between the levels.
Vec3 Node::LossyScale() const {
  Vec3 s = _localScale;
  for (const Node* n = _parent; n != nullptr; n = n->_parent)
    s = {s.x * n->_localScale.x, s.y * n->_localScale.y, s.z * n->_localScale.z};
  return s;
}

float Node::Rotation() const {
  float r = 0;
  for (const Node* n = this; n != nullptr; n = n->_parent) r += n->_localRotation;
  return r;
}

void Node::Attach(std::unique_ptr<Component> component) {
  ENGINE_CHECK(!_world.Flushing(), "component added during the destruction flush");
  // The back pointer is set before the World is told, so the component can already reach its node.
  // The reference is taken before the move empties the pointer.
  component->_node = this;
  Component& ref = *component;
  _components.push_back(std::move(component));
  _world.ShapeChanged();
  _world.OnComponentAdded(*this, ref);
}

}  // namespace engine
