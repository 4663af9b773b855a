#pragma once
// A typed reference to a component (or a node) of the scene tree: a node handle plus the
// component it names. It resolves to the component while its node lives and to nothing after,
// even when the node's slot is reused. Cheap to copy and compare; keep one wherever a member
// points at something outside its own node's subtree. T may also be an interface that a
// component implements (a lower layer's view of a higher one).
#include <type_traits>

#include "engine/Check.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // From a live object; a null pointer gives the empty reference.
  Ref(T* target) {
    if (target == nullptr) return;
    const Node& node = NodeOf(*target);
    _world = &node.GetWorld();
    _node = node.Handle();
    _target = target;
  }
  template <class U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.Get())) {}

  // The target, or nullptr once its node is gone. Components die only with their node, so a
  // live node means a live component.
  T* Get() const { return _world != nullptr && _world->IsAlive(_node) ? _target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  // For references that must be live; a stale one is a bug.
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    ENGINE_CHECK(target != nullptr, "stale or empty reference used as live");
    return *target;
  }

  NodeHandle Handle() const { return _node; }
  bool IsEmpty() const { return _world == nullptr; }
  void Reset() { *this = Ref(); }

  // Two references are equal when they name the same object (a stale one still equals its
  // copies); against a pointer, what the reference resolves to counts.
  friend bool operator==(const Ref& a, const Ref& b) { return a._node == b._node && a._target == b._target; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  static const Node& NodeOf(const T& target) {
    if constexpr (std::is_base_of_v<Node, T>) {
      return target;
    } else if constexpr (std::is_base_of_v<Component, T>) {
      return target.GetNode();
    } else {
      static_assert(std::is_polymorphic_v<T>, "a reference names a node, a component or an interface of one");
      const auto* component = dynamic_cast<const Component*>(&target);
      ENGINE_CHECK(component != nullptr, "interface reference to an object that is no component");
      return component->GetNode();
    }
  }

  World* _world = nullptr;
  NodeHandle _node{};
  T* _target = nullptr;
};

// A reference to the first component of type T on the node, or an empty one.
template <class T>
Ref<T> RefOn(World& world, NodeHandle node) {
  Node* n = world.Get(node);
  return Ref<T>(n != nullptr ? n->GetComponent<T>() : nullptr);
}

}  // namespace engine
