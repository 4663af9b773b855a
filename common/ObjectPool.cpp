/*
 * Lends out nodes by name and takes them back for reuse, creating one from its prefab when no idle
 * node is usable. The node's own name links the two directions: GetObject sets it on a new node
 * and RecycleObject files the node under it, so a borrowed node must keep its name to be found
 * again.
 */
#include "common/ObjectPool.h"

namespace game {

engine::Node* ObjectPool::GetObject(const std::string& objName, std::string_view folder) {
  engine::World& world = GetEngine().world;
  if (auto idle = pool_.find(objName); idle != pool_.end()) {
    auto& list = idle->second;
    while (!list.empty()) {
      engine::Node* node = world.Get(list.front());
      list.erase(list.begin());
      if (node == nullptr || node->IsDestroyed()) continue;
      // The active flag is the one thing restored: the node keeps its other state, and the caller
      // has to move it out from under the pool parent.
      node->SetActive(true);
      return node;
    }
  }
  // The path is settled by the first request for a name; a different folder passed later has no
  // effect until ClearPool.
  auto path = templatePathByName_.find(objName);
  if (path == templatePathByName_.end()) {
    std::string resource = folder.empty() ? "Prefabs/" + objName : "Prefabs/" + std::string(folder) + "/" + objName;
    path = templatePathByName_.emplace(objName, std::move(resource)).first;
  }
  engine::Node* node = GetEngine().resources.Instantiate(GetEngine(), path->second);
  if (node != nullptr) node->SetName(objName);
  return node;
}

void ObjectPool::RecycleObject(engine::Node* obj) {
  if (obj == nullptr || obj->IsDestroyed()) return;
  obj->SetActive(false);
  pool_[obj->Name()].push_back(obj->Handle());
  obj->SetParent(PoolParent(), false);
}

void ObjectPool::ClearPool() {
  engine::World& world = GetEngine().world;
  for (auto& [name, list] : pool_)
    for (engine::NodeHandle handle : list) world.Destroy(handle);
  pool_.clear();
  templatePathByName_.clear();
}

void ObjectPool::SetPoolParent(engine::Node* parent) { poolParent_ = parent ? parent->Handle() : engine::NodeHandle{}; }

size_t ObjectPool::IdleCount(const std::string& objName) const {
  auto it = pool_.find(objName);
  return it == pool_.end() ? 0 : it->second.size();
}

engine::Node* ObjectPool::PoolParent() const {
  engine::Node* parent = GetEngine().world.Get(poolParent_);
  // Falls back to the pool's own node also when the chosen parent has been destroyed since it was
  // set.
  return parent != nullptr && !parent->IsDestroyed() ? parent : &GetNode();
}

}  // namespace game
