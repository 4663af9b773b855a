#pragma once
// The scene tree and the lifecycle of its behaviours. The world owns every node; creation during
// a pass is queued and destruction only marks, both applied at fixed points of the frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Application.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/TreeCache.h"

namespace engine {

class Engine;
class Behaviour;
class BoxCollider;
class Camera;
class Canvas;

// Marks a behaviour as a scene singleton: the first live instance of its type wins, a later one
// removes its own node before it wakes. A type whose later instances must say why they leave
// answers true to WakesAsSecondInstance: such an instance wakes unregistered (the first stays the
// instance) and removes itself.
class SingletonTag {
 public:
  virtual ~SingletonTag() = default;
  virtual bool WakesAsSecondInstance() const { return false; }
};

class World {
 public:
  explicit World(Engine& engine);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Engine& GetEngine() const { return _engine; }

  Node* CreateNode(std::string name, Node* parent = nullptr);
  // Marks the node and its subtree; they die at the end of the frame.
  void Destroy(Node* node);
  void Destroy(NodeHandle handle) { Destroy(Get(handle)); }
  Node* Get(NodeHandle handle) const;
  // For a handle that must name a live node; a stale or empty one is a bug.
  Node& Live(NodeHandle handle) const;
  bool IsAlive(NodeHandle handle) const { return Get(handle) != nullptr; }

  const std::vector<Node*>& Roots() const { return _roots; }
  // Grows whenever the tree's shape changes: a node made, destroyed, moved to another parent or
  // place, shown or hidden, a component added, enabled or disabled. Searches of the tree
  // (TreeCache) keep their answer until it grows.
  uint64_t ShapeRevision() const { return _shapeRevision; }
  void ShapeChanged() { ++_shapeRevision; }
  // The tree searches that every frame asks (Camera::Main, Canvas::InDrawOrder, Physics).
  TreeCache<Camera> cameraCache;
  TreeCache<Canvas> canvasCache;
  TreeCache<BoxCollider> colliderCache;
  // Root nodes marked persistent survive scene loads (only roots can be persistent).
  void MakePersistent(Node* node);
  Node* FindRoot(std::string_view name) const;
  // Depth-first search of every live node by name.
  Node* FindByName(std::string_view name) const;
  template <class T>
  T* FindObjectOfType() const {
    for (Node* root : _roots)
      if (!root->IsDestroyed())
        if (auto* t = root->GetComponentInChildren<T>(true)) return t;
    return nullptr;
  }

  // Singletons by type.
  template <class T>
  T* FindSingleton() const {
    auto it = _singletons.find(std::type_index(typeid(T)));
    if (it == _singletons.end() || !IsAlive(it->second.node)) return nullptr;
    return static_cast<T*>(it->second.behaviour);
  }

  size_t NodeCount() const { return _liveCount; }
  size_t BehaviourCount() const { return _behaviours.size() + _pending.size(); }
  // Whether any behaviour has a routine that has not finished.
  bool HasRunningRoutines() const;

  // Frame passes, called by the engine in this order.
  // Hands the app's focus and pause changes to every woken, enabled behaviour of an active node,
  // in creation order (those added while it runs wait for the next changes).
  void SendApplicationChanges(const std::vector<Application::Change>& changes);
  void RunUpdates(float dt);
  void RunRoutines();
  void FlushDestroyed();
  // Scene switch: destroys every node that is not persistent, at once.
  void DestroyNonPersistent();

 private:
  friend class Node;
  friend class Behaviour;
  void OnComponentAdded(Node& node, Component& component);
  void JoinUpdates(Behaviour* behaviour);
  // A behaviour of the passes that now has routines joins the routine pass.
  void ListRoutineOwner(Behaviour* behaviour);
  void MarkSubtree(Node* node);
  void Release(Node* node);
  bool Flushing() const { return _phase == Phase::Notifying || _phase == Phase::Releasing; }

  struct Slot {
    std::unique_ptr<Node> node;
    uint32_t generation = 1;
  };
  struct SingletonEntry {
    NodeHandle node;
    Behaviour* behaviour;
  };

  Engine& _engine;
  std::vector<Slot> _slots;
  std::vector<uint32_t> _freeSlots;
  std::vector<Node*> _roots;
  std::vector<Behaviour*> _behaviours;     // every live one, in creation order
  std::vector<Behaviour*> _pending;        // added since the last update pass
  std::vector<Behaviour*> _unstarted;      // waiting for an active node to start on
  std::vector<Behaviour*> _updating;       // started, in creation order, minus those without an Update
  std::vector<Behaviour*> _routineOwners;  // of _behaviours, those that may have routines, in order
  size_t _routineCursor = 0;               // the owner resuming, during the routine pass
  bool _inRoutinePass = false;
  // The pass walking the tick lists, or the step of the destruction flush under way: the flush
  // must not run inside a pass, and while it runs nothing may be made; once it releases the
  // dead, nothing may be marked either.
  enum class Phase { Idle, Passing, Notifying, Releasing };
  Phase _phase = Phase::Idle;
  class PhaseScope;
  uint64_t _nextOrder = 0;           // creation order of behaviours
  uint64_t _startCheckRevision = 0;  // shape revision of the last look for behaviours to start
  std::vector<Node*> _doomed;
  std::unordered_map<std::type_index, SingletonEntry> _singletons;
  size_t _liveCount = 0;
  uint64_t _shapeRevision = 1;
};

}  // namespace engine
