#include "engine/Node.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {

Node::Node(World& world, NodeHandle handle, std::string name)
    : world_(world), handle_(handle), name_(std::move(name)) {}

Node::~Node() = default;

Engine& Node::GetEngine() const { return world_.GetEngine(); }

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n != nullptr; n = n->parent_)
    if (!n->active_) return false;
  return true;
}

bool Node::IsPersistent() const {
  const Node* n = this;
  while (n->parent_ != nullptr) n = n->parent_;
  return n->persistentRoot_;
}

void Node::DetachFromParent() {
  auto& siblings = parent_ != nullptr ? parent_->children_ : world_.roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
  if (parent == parent_ || parent == this) return;
  for (Node* p = parent; p != nullptr; p = p->parent_)
    if (p == this) return;  // would make a cycle

  const Affine world = WorldMatrix();
  const Vec3 worldPos = Position();
  const Vec3 worldScale = LossyScale();
  DetachFromParent();
  parent_ = parent;
  (parent != nullptr ? parent->children_ : world_.roots_).push_back(this);
  if (parent != nullptr && parent->markedForDestroy_ && !markedForDestroy_) world_.Destroy(this);
  if (!keepWorldPosition) return;

  persistentRoot_ = persistentRoot_ && parent == nullptr;
  if (parent == nullptr) {
    localPosition_ = worldPos;
    localScale_ = worldScale;
    localRotation_ = world.RotationDegrees();
    return;
  }
  const Affine parentWorld = parent->WorldMatrix();
  const Vec2 local = parentWorld.Inverse().Apply({world.tx, world.ty});
  const Vec3 parentScale = parent->LossyScale();
  auto safeDiv = [](float a, float b) { return b == 0 ? 0.f : a / b; };
  localPosition_ = {local.x, local.y, worldPos.z - parent->Position().z};
  localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                 safeDiv(worldScale.z, parentScale.z)};
  localRotation_ = world.RotationDegrees() - parentWorld.RotationDegrees();
}

int Node::SiblingIndex() const {
  const auto& siblings = parent_ != nullptr ? parent_->children_ : world_.roots_;
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return static_cast<int>(it - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = parent_ != nullptr ? parent_->children_ : world_.roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  const size_t at = std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (Node* child : current->children_)
      if (child->name_ == part && !child->markedForDestroy_) {
        next = child;
        break;
      }
    if (next == nullptr) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(current);
}

Affine Node::WorldMatrix() const {
  const Affine local = Affine::Make(localPosition_.XY(), localRotation_, localScale_.XY());
  return parent_ != nullptr ? parent_->WorldMatrix() * local : local;
}

Vec3 Node::Position() const {
  const Affine m = WorldMatrix();
  float z = 0;
  for (const Node* n = this; n != nullptr; n = n->parent_) z += n->localPosition_.z;
  return {m.tx, m.ty, z};
}

void Node::SetPosition(Vec3 world) {
  if (parent_ == nullptr) {
    localPosition_ = world;
    return;
  }
  const Vec2 local = parent_->WorldMatrix().Inverse().Apply(world.XY());
  localPosition_ = {local.x, local.y, world.z - parent_->Position().z};
}

Vec3 Node::LossyScale() const {
  Vec3 s = localScale_;
  for (const Node* n = parent_; n != nullptr; n = n->parent_)
    s = {s.x * n->localScale_.x, s.y * n->localScale_.y, s.z * n->localScale_.z};
  return s;
}

float Node::Rotation() const {
  float r = 0;
  for (const Node* n = this; n != nullptr; n = n->parent_) r += n->localRotation_;
  return r;
}

void Node::Attach(std::unique_ptr<Component> component) {
  component->_node = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  world_.OnComponentAdded(*this, ref);
}

}  // namespace engine
