/*
 * Owns the nodes in generation-checked slots and drives their behaviours through the frame. A new
 * behaviour normally wakes at once, waits in _pending until RunUpdates takes it in, and joins
 * _updating after its Start. Destroy only marks a subtree; the memory goes in FlushDestroyed,
 * which must run between passes because the passes hold raw pointers to nodes and behaviours.
 * _phase records which of these is under way, and the checks on creating, destroying and flushing
 * depend on it.
 */
#include "engine/World.h"

#include <algorithm>
#include <utility>

#include "engine/Check.h"
#include "engine/Component.h"
#include "engine/Engine.h"

namespace engine {

// Sets the phase for the length of a pass or a step of the flush.
class World::PhaseScope {
 public:
  // Keeping the previous phase lets scopes nest: at the end of a flush Releasing falls back to
  // Notifying, and that to Idle.
  PhaseScope(World& world, Phase phase) : _world(world), _before(std::exchange(world._phase, phase)) {}
  ~PhaseScope() { _world._phase = _before; }
  PhaseScope(const PhaseScope&) = delete;
  PhaseScope& operator=(const PhaseScope&) = delete;

 private:
  World& _world;
  Phase _before;
};

World::World(Engine& engine) : _engine(engine) {}

World::~World() {
  // Persistent roots are marked too, so their behaviours also get OnDestroy while the world's
  // lists still exist.
  for (Node* root : _roots) MarkSubtree(root);
  FlushDestroyed();
}

Node* World::CreateNode(std::string name, Node* parent) {
  ENGINE_CHECK(!Flushing(), "node created during the destruction flush");
  uint32_t index;
  if (!_freeSlots.empty()) {
    // A reused slot keeps the generation that Release raised, so handles to its former node do not
    // match the new one.
    index = _freeSlots.back();
    _freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(_slots.size());
    _slots.emplace_back();
  }
  Slot& slot = _slots[index];
  // Each node has its own allocation, so a Node* stays valid when _slots grows and moves its
  // entries.
  slot.node = std::make_unique<Node>(*this, NodeHandle{index, slot.generation}, std::move(name));
  Node* node = slot.node.get();
  ++_liveCount;
  ShapeChanged();
  _roots.push_back(node);
  if (parent != nullptr) node->SetParent(parent, false);
  return node;
}

Node* World::Get(NodeHandle handle) const {
  if (handle.index >= _slots.size()) return nullptr;
  const Slot& slot = _slots[handle.index];
  // A node marked for destruction is still returned here until the flush releases it.
  return slot.generation == handle.generation ? slot.node.get() : nullptr;
}

Node& World::Live(NodeHandle handle) const {
  Node* node = Get(handle);
  ENGINE_CHECK(node != nullptr, "stale or empty node handle used as live");
  return *node;
}

void World::Destroy(Node* node) {
  if (node == nullptr || node->_markedForDestroy) return;
  ENGINE_CHECK(_phase != Phase::Releasing, "node destroyed while the destruction flush releases the dead");
  MarkSubtree(node);
  ShapeChanged();
}

void World::MarkSubtree(Node* node) {
  // Stopping at a marked node keeps it from entering _doomed twice, which would release its slot
  // twice. A subtree destroyed earlier is simply passed over when its parent follows.
  if (node->_markedForDestroy) return;
  node->_markedForDestroy = true;
  _doomed.push_back(node);
  for (Node* child : node->_children) MarkSubtree(child);
}

void World::MakePersistent(Node* node) {
  if (node == nullptr) return;
  // DestroyNonPersistent looks at the flag on roots only, so the node has to become a root for the
  // flag to protect it and its children.
  if (node->_parent != nullptr) node->SetParent(nullptr, true);
  node->_persistentRoot = true;
  ShapeChanged();
}

Node* World::FindRoot(std::string_view name) const {
  for (Node* root : _roots)
    if (root->_name == name && !root->_markedForDestroy) return root;
  return nullptr;
}

static Node* FindDeep(Node* node, std::string_view name) {
  if (node->IsDestroyed()) return nullptr;
  if (node->Name() == name) return node;
  for (Node* child : node->Children())
    if (Node* hit = FindDeep(child, name)) return hit;
  return nullptr;
}

Node* World::FindByName(std::string_view name) const {
  for (Node* root : _roots)
    if (Node* hit = FindDeep(root, name)) return hit;
  return nullptr;
}

void World::OnComponentAdded(Node& node, Component& component) {
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  if (behaviour == nullptr) return;
  if (const auto* tag = dynamic_cast<SingletonTag*>(&component)) {
    const std::type_index key(typeid(component));
    auto it = _singletons.find(key);
    // An entry whose node is gone or already marked does not block a newcomer; the newcomer takes
    // over the entry.
    if (it != _singletons.end() && IsAlive(it->second.node) && !Live(it->second.node).IsDestroyed()) {
      if (!tag->WakesAsSecondInstance()) {
        // A second instance removes itself before it wakes.
        behaviour->_destroyed = true;
        // The whole node goes, not just the component. The rejected behaviour never enters
        // _pending, so it gets no Awake, Start or Update, and its _destroyed flag also spares it
        // OnDestroy.
        Destroy(&node);
        return;
      }
    } else {
      _singletons[key] = {node.Handle(), behaviour};
    }
  }
  // The order is taken before Awake, so behaviours that Awake itself adds are numbered after this
  // one.
  behaviour->_order = _nextOrder++;
  _pending.push_back(behaviour);
  behaviour->Awake();
}

void World::SendApplicationChanges(const std::vector<Application::Change>& changes) {
  if (changes.empty()) return;
  const PhaseScope pass(*this, Phase::Passing);
  // A copy is walked because a handler may add behaviours, which would change _pending; the
  // newcomers miss these changes. The pointers stay valid since no flush can run in this phase,
  // but the state is checked again before each call, as an earlier handler may have altered it.
  std::vector<Behaviour*> receivers(_behaviours);
  receivers.insert(receivers.end(), _pending.begin(), _pending.end());
  for (const Application::Change& change : changes)
    for (Behaviour* b : receivers) {
      if (b->_destroyed || b->GetNode().IsDestroyed() || !b->IsEnabled() || !b->GetNode().ActiveInHierarchy()) continue;
      if (change.kind == Application::Change::Kind::Focus)
        b->OnApplicationFocus(change.value);
      else
        b->OnApplicationPause(change.value);
    }
}

void World::RunUpdates(float dt) {
  const PhaseScope pass(*this, Phase::Passing);
  const bool arrived = !_pending.empty();
  for (Behaviour* b : _pending) {
    b->_joined = true;
    // Routines begun while the behaviour was still pending are listed now and can resume from the
    // next routine pass on.
    if (!b->_routines.empty()) ListRoutineOwner(b);
  }
  _behaviours.insert(_behaviours.end(), _pending.begin(), _pending.end());
  _unstarted.insert(_unstarted.end(), _pending.begin(), _pending.end());
  _pending.clear();
  // Behaviours created from here on wait in _pending until the next frame. A behaviour waits for
  // Start until its node is active, and only a change of shape can make it so.
  if (arrived || _startCheckRevision != _shapeRevision) {
    _startCheckRevision = _shapeRevision;
    const size_t count = _unstarted.size();
    for (size_t i = 0; i < count; ++i) {
      Behaviour* b = _unstarted[i];
      // An inactive behaviour stays in _unstarted and is looked at again after a later change of
      // shape. Being disabled does not hold back Start, only Update.
      if (!b->_destroyed && b->GetNode().ActiveInHierarchy()) {
        b->_started = true;
        b->Start();
        // Joining before the update loop below gives the behaviour its first Update in the same
        // frame as its Start.
        JoinUpdates(b);
      }
    }
    std::erase_if(_unstarted, [](const Behaviour* b) { return b->_started; });
  }
  for (size_t i = 0; i < _updating.size(); ++i) {
    Behaviour* b = _updating[i];
    if (!b->_destroyed && b->IsEnabled() && b->GetNode().ActiveInHierarchy()) b->Update(dt);
  }
  // Removal waits until the loop is over, since erasing inside it would shift the entries and skip
  // the next behaviour.
  std::erase_if(_updating, [](const Behaviour* b) { return b->_updatesNothing; });
}

namespace {
std::vector<Behaviour*>::iterator PlaceInOrder(std::vector<Behaviour*>& list, Behaviour* b) {
  // The list must already be sorted by creation order. With orders 2, 5 and 9, a behaviour of
  // order 7 is placed at index 2, before the 9.
  return std::upper_bound(list.begin(), list.end(), b, [](const Behaviour* x, const Behaviour* y) {
    return x->CreationOrder() < y->CreationOrder();
  });
}
}  // namespace

// The update pass keeps creation order, also for a behaviour that starts late.
void World::JoinUpdates(Behaviour* b) { _updating.insert(PlaceInOrder(_updating, b), b); }

void World::ListRoutineOwner(Behaviour* b) {
  b->_routineListed = true;
  // With the cursor at 2, an insert at index 2 pushes the resuming owner to 3. The cursor has to
  // follow, or the loop's next step would resume that same owner again.
  const auto at = PlaceInOrder(_routineOwners, b);
  // During the routine pass, an owner listed behind the one resuming waits for the next frame;
  // one listed ahead of it still resumes in this pass.
  if (_inRoutinePass && static_cast<size_t>(at - _routineOwners.begin()) <= _routineCursor) ++_routineCursor;
  _routineOwners.insert(at, b);
}

void World::RunRoutines() {
  const PhaseScope pass(*this, Phase::Passing);
  _inRoutinePass = true;
  // The cursor is a member so that ListRoutineOwner can shift it, and the size is read anew each
  // turn because a resumed routine may list further owners.
  for (_routineCursor = 0; _routineCursor < _routineOwners.size(); ++_routineCursor) {
    Behaviour* b = _routineOwners[_routineCursor];
    if (!b->_destroyed && !b->_routines.empty() && b->GetNode().ActiveInHierarchy()) b->ResumeRoutines();
  }
  _inRoutinePass = false;
  std::erase_if(_routineOwners, [](Behaviour* b) {
    // The flag is brought in line with membership. An inactive owner that still has routines stays
    // listed and resumes once its node is active.
    b->_routineListed = !b->_routines.empty();
    return !b->_routineListed;
  });
}

void World::FlushDestroyed() {
  // The passes and the flush itself walk the lists the flush changes and hold the nodes it frees.
  ENGINE_CHECK(_phase == Phase::Idle, "destruction flush run inside a frame pass or another flush");
  if (_doomed.empty()) return;
  std::vector<Node*> dying;
  const PhaseScope notifying(*this, Phase::Notifying);
  // OnDestroy may destroy more nodes; keep going until nothing new is marked.
  while (!_doomed.empty()) {
    std::vector<Node*> batch;
    // The swap leaves _doomed empty, so nodes destroyed from OnDestroy form the next batch instead
    // of growing the one being walked.
    batch.swap(_doomed);
    for (Node* node : batch) {
      for (auto& component : node->_components) {
        auto* b = dynamic_cast<Behaviour*>(component.get());
        if (b == nullptr) continue;
        // Already set here means a rejected second singleton, which never woke and so gets no
        // OnDestroy.
        const bool woke = !b->_destroyed;
        b->_destroyed = true;
        b->StopAllRoutines();
        if (woke) b->OnDestroy();
      }
      dying.push_back(node);
    }
  }
  // From here Destroy fails its check: a node marked now would miss the notifications above.
  const PhaseScope releasing(*this, Phase::Releasing);
  auto dead = [](Behaviour* b) { return b->_destroyed; };
  // These lists hold raw pointers, so the dead must leave them before Release frees their
  // components.
  _behaviours.erase(std::remove_if(_behaviours.begin(), _behaviours.end(), dead), _behaviours.end());
  _pending.erase(std::remove_if(_pending.begin(), _pending.end(), dead), _pending.end());
  std::erase_if(_unstarted, dead);
  std::erase_if(_updating, dead);
  std::erase_if(_routineOwners, dead);
  for (auto it = _singletons.begin(); it != _singletons.end();) {
    // The nodes are not released yet, so Get still finds the dying ones and their mark can be
    // read. Dropping the entry lets a new instance register.
    Node* n = Get(it->second.node);
    it = (n == nullptr || n->_markedForDestroy) ? _singletons.erase(it) : std::next(it);
  }
  // Unlink the dying from the lists of the living in one pass per list (a pass per node would make
  // tearing down a wide tree quadratic), then release children before their parents.
  std::vector<Node*> survivingParents;
  bool rootDies = false;
  for (Node* node : dying) {
    if (node->_parent == nullptr)
      rootDies = true;
    else if (!node->_parent->_markedForDestroy)
      survivingParents.push_back(node->_parent);
  }
  // Three dying children of one living parent add it three times; after sorting and unique its
  // child list is swept once.
  std::sort(survivingParents.begin(), survivingParents.end());
  survivingParents.erase(std::unique(survivingParents.begin(), survivingParents.end()), survivingParents.end());
  auto marked = [](const Node* n) { return n->_markedForDestroy; };
  for (Node* parent : survivingParents) std::erase_if(parent->_children, marked);
  if (rootDies) std::erase_if(_roots, marked);
  // MarkSubtree lists a node before the descendants it marks, so walking backwards reaches those
  // descendants first.
  for (auto it = dying.rbegin(); it != dying.rend(); ++it) Release(*it);
}

void World::Release(Node* node) {
  // Already unlinked from the living; its children (all dying) went before it.
  node->_parent = nullptr;
  node->_children.clear();
  const uint32_t index = node->_handle.index;
  Slot& slot = _slots[index];
  slot.node.reset();
  // Raising the generation makes old handles stale: one holding generation 7 for this slot no
  // longer matches once the slot is at 8.
  ++slot.generation;
  _freeSlots.push_back(index);
  --_liveCount;
  ShapeChanged();
}

void World::DestroyNonPersistent() {
  const std::vector<Node*> roots = _roots;
  for (Node* root : roots)
    if (!root->_persistentRoot) Destroy(root);
  // The flush demands the idle phase, so this function cannot be called from an Update, a routine
  // or an OnDestroy.
  FlushDestroyed();
}

bool World::HasRunningRoutines() const {
  auto running = [](const Behaviour* b) { return b->RunningRoutineCount() > 0; };
  // Both lists are asked because a behaviour can already own routines, begun in Awake for example,
  // before it leaves _pending.
  return std::any_of(_behaviours.begin(), _behaviours.end(), running) ||
         std::any_of(_pending.begin(), _pending.end(), running);
}

}  // namespace engine
