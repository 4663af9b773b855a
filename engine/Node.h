#pragma once
// A node of the scene tree: name, tag, active flag, transform and components.
// Nodes are owned by the World; use NodeHandle to keep a reference across frames.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class World;

class Node {
 public:
  Node(World& world, NodeHandle handle, std::string name);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  NodeHandle Handle() const { return _handle; }
  World& GetWorld() const { return _world; }
  Engine& GetEngine() const;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }

  bool ActiveSelf() const { return _active; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyed() const { return _markedForDestroy; }
  bool IsPersistent() const;

  // Tree.
  Node* Parent() const { return _parent; }
  const std::vector<Node*>& Children() const { return _children; }
  void SetParent(Node* parent, bool keepWorldPosition = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(1u << 30)); }
  // "A/B/C" below this node; nullptr when absent.
  Node* Find(std::string_view path) const;

  // Local transform.
  Vec3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vec3 p) {
    _localPosition = p;
    Moved();
  }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vec3 s) {
    _localScale = s;
    Moved();
  }
  void SetLocalScale(float s) { SetLocalScale(Vec3{s, s, s}); }
  float LocalRotation() const { return _localRotation; }  // degrees about z
  void SetLocalRotation(float degrees) {
    _localRotation = degrees;
    Moved();
  }

  // World transform, derived through the parents and kept until this node or a parent moves.
  Affine WorldMatrix() const;
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Vec3 LossyScale() const;
  float Rotation() const;
  Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (auto* t = GetComponent<T>()) return t;
    for (Node* child : _children) {
      if (!includeInactive && !child->ActiveSelf()) continue;
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Node* child : _children)
      if (includeInactive || child->ActiveSelf()) child->GetComponentsInChildren(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

 private:
  friend class World;
  void Attach(std::unique_ptr<Component> component);
  void DetachFromParent();
  // The world matrices of this subtree are out of date. A node whose matrix is out of date has
  // every descendant out of date too, so the walk stops at the first one already marked.
  void Moved();

  World& _world;
  NodeHandle _handle;
  std::string _name;
  std::string _tag;
  bool _active = true;
  // ActiveInHierarchy's answer, good while the world's shape revision is this one (showing,
  // hiding and reparenting all change it).
  mutable bool _activeInHierarchy = false;
  mutable uint64_t _activeRevision = 0;
  bool _markedForDestroy = false;
  bool _persistentRoot = false;
  Node* _parent = nullptr;
  std::vector<Node*> _children;
  Vec3 _localPosition{};
  Vec3 _localScale = Vec3::One();
  float _localRotation = 0;
  std::vector<std::unique_ptr<Component>> _components;
  mutable Affine _worldMatrix;
  mutable bool _worldMatrixStale = true;
};

}  // namespace engine
