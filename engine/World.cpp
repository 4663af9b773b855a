#include "engine/World.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace engine {

World::World(Engine& engine) : engine_(engine) {}

World::~World() {
  for (Node* root : roots_) MarkSubtree(root);
  FlushDestroyed();
}

Node* World::CreateNode(std::string name, Node* parent) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.node = std::make_unique<Node>(*this, NodeHandle{index, slot.generation}, std::move(name));
  Node* node = slot.node.get();
  ++liveCount_;
  if (parent == nullptr) {
    roots_.push_back(node);
  } else {
    node->parent_ = parent;
    parent->children_.push_back(node);
    if (parent->markedForDestroy_) MarkSubtree(node);
  }
  return node;
}

Node* World::Get(NodeHandle handle) const {
  if (handle.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[handle.index];
  return slot.generation == handle.generation ? slot.node.get() : nullptr;
}

void World::Destroy(Node* node) {
  if (node == nullptr || node->markedForDestroy_) return;
  MarkSubtree(node);
}

void World::MarkSubtree(Node* node) {
  if (node->markedForDestroy_) return;
  node->markedForDestroy_ = true;
  doomed_.push_back(node);
  for (Node* child : node->children_) MarkSubtree(child);
}

void World::MakePersistent(Node* node) {
  if (node == nullptr) return;
  if (node->parent_ != nullptr) node->SetParent(nullptr, true);
  node->persistentRoot_ = true;
}

Node* World::FindRoot(std::string_view name) const {
  for (Node* root : roots_)
    if (root->name_ == name && !root->markedForDestroy_) return root;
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
  for (Node* root : roots_)
    if (Node* hit = FindDeep(root, name)) return hit;
  return nullptr;
}

void World::OnComponentAdded(Node& node, Component& component) {
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  if (behaviour == nullptr) return;
  if (dynamic_cast<SingletonTag*>(&component) != nullptr) {
    const std::type_index key(typeid(component));
    auto it = singletons_.find(key);
    if (it != singletons_.end() && IsAlive(it->second.node) && !Get(it->second.node)->IsDestroyed()) {
      // A second instance removes itself before it wakes.
      behaviour->_destroyed = true;
      Destroy(&node);
      return;
    }
    singletons_[key] = {node.Handle(), behaviour};
  }
  pending_.push_back(behaviour);
  behaviour->Awake();
}

void World::RunUpdates(float dt) {
  behaviours_.insert(behaviours_.end(), pending_.begin(), pending_.end());
  pending_.clear();
  // Behaviours created from here on wait in pending_ until the next frame.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (!b->_started && !b->_destroyed && b->GetNode().ActiveInHierarchy()) {
      b->_started = true;
      b->Start();
    }
  }
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (b->_started && !b->_destroyed && b->IsEnabled() && b->GetNode().ActiveInHierarchy()) b->Update(dt);
  }
}

void World::RunRoutines() {
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (!b->_destroyed && !b->_routines.empty() && b->GetNode().ActiveInHierarchy()) b->ResumeRoutines();
  }
}

void World::FlushDestroyed() {
  if (doomed_.empty()) return;
  std::vector<Node*> dying;
  // OnDestroy may destroy more nodes; keep going until nothing new is marked.
  while (!doomed_.empty()) {
    std::vector<Node*> batch;
    batch.swap(doomed_);
    for (Node* node : batch) {
      for (auto& component : node->components_) {
        auto* b = dynamic_cast<Behaviour*>(component.get());
        if (b == nullptr) continue;
        const bool woke = !b->_destroyed;
        b->_destroyed = true;
        b->StopAllRoutines();
        if (woke) b->OnDestroy();
      }
      dying.push_back(node);
    }
  }
  auto dead = [](Behaviour* b) { return b->_destroyed; };
  behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), dead), behaviours_.end());
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(), dead), pending_.end());
  for (auto it = singletons_.begin(); it != singletons_.end();) {
    Node* n = Get(it->second.node);
    it = (n == nullptr || n->markedForDestroy_) ? singletons_.erase(it) : std::next(it);
  }
  // Unlink the dying from the lists of the living in one pass per list (a pass per node would make
  // tearing down a wide tree quadratic), then release children before their parents.
  std::vector<Node*> survivingParents;
  bool rootDies = false;
  for (Node* node : dying) {
    if (node->parent_ == nullptr)
      rootDies = true;
    else if (!node->parent_->markedForDestroy_)
      survivingParents.push_back(node->parent_);
  }
  std::sort(survivingParents.begin(), survivingParents.end());
  survivingParents.erase(std::unique(survivingParents.begin(), survivingParents.end()), survivingParents.end());
  auto marked = [](const Node* n) { return n->markedForDestroy_; };
  for (Node* parent : survivingParents) std::erase_if(parent->children_, marked);
  if (rootDies) std::erase_if(roots_, marked);
  for (auto it = dying.rbegin(); it != dying.rend(); ++it) Release(*it);
}

void World::Release(Node* node) {
  node->parent_ = nullptr;
  node->children_.clear();
  const uint32_t index = node->handle_.index;
  Slot& slot = slots_[index];
  slot.node.reset();
  ++slot.generation;
  freeSlots_.push_back(index);
  --liveCount_;
}

void World::DestroyNonPersistent() {
  const std::vector<Node*> roots = roots_;
  for (Node* root : roots)
    if (!root->persistentRoot_) Destroy(root);
  FlushDestroyed();
}

bool World::HasRunningRoutines() const {
  auto running = [](const Behaviour* b) { return b->RunningRoutineCount() > 0; };
  return std::any_of(behaviours_.begin(), behaviours_.end(), running) ||
         std::any_of(pending_.begin(), pending_.end(), running);
}

}  // namespace engine
