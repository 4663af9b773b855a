/*
 * Lends out nodes by name and takes them back inactive. The node's own name is the key that links
 * GetObject and RecycleObject, so a borrower must not rename it.
 */
#include "common/ObjectPool.h"

namespace game {

engine::Node* ObjectPool::GetObject(const std::string& objName, std::string_view folder) {
  engine::World& world = GetEngine().world;
  if (auto idle = _pool.find(objName); idle != _pool.end()) {
    auto& list = idle->second;
    while (!list.empty()) {
      engine::Node* node = world.Get(list.front());
      list.erase(list.begin());
      // Handles of objects destroyed while idle are dropped, and the search goes on to the next
      // one.
      if (node == nullptr || node->IsDestroyed()) continue;
      node->SetActive(true);
      return node;
    }
  }
  auto path = _templatePathByName.find(objName);
  if (path == _templatePathByName.end()) {
    // The path is built once per name, so the folder of the first request stays in use until
    // ClearPool. "Spark" with folder "UI" gives "Prefabs/UI/Spark".
    std::string resource = folder.empty() ? "Prefabs/" + objName : "Prefabs/" + std::string(folder) + "/" + objName;
    path = _templatePathByName.emplace(objName, std::move(resource)).first;
  }
  engine::Node* node = GetEngine().resources.Instantiate(GetEngine(), path->second);
  if (node != nullptr) node->SetName(objName);
  return node;
}

void ObjectPool::RecycleObject(engine::Node* obj) {
  if (obj == nullptr || obj->IsDestroyed()) return;
  obj->SetActive(false);
  _pool[obj->Name()].push_back(obj->Handle());
  obj->SetParent(PoolParent(), false);
}

// Objects still lent out are not touched and can be recycled afterwards.
void ObjectPool::ClearPool() {
  engine::World& world = GetEngine().world;
  for (auto& [name, list] : _pool)
    for (engine::NodeHandle handle : list) world.Destroy(handle);
  _pool.clear();
  _templatePathByName.clear();
}

void ObjectPool::SetPoolParent(engine::Node* parent) { _poolParent = parent ? parent->Handle() : engine::NodeHandle{}; }

// Counts stored handles, including those whose object has been destroyed since.
size_t ObjectPool::IdleCount(const std::string& objName) const {
  auto it = _pool.find(objName);
  return it == _pool.end() ? 0 : it->second.size();
}

engine::Node* ObjectPool::PoolParent() const {
  engine::Node* parent = GetEngine().world.Get(_poolParent);
  return parent != nullptr && !parent->IsDestroyed() ? parent : &GetNode();
}

}  // namespace game
