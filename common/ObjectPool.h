#pragma once
// Reusable effect objects by name. Templates are the prefab factories registered under
// "Prefabs/{name}" (or "Prefabs/{folder}/{name}"); idle objects wait inactive under the pool
// parent. Idle objects are kept by handle, so one destroyed meanwhile is simply dropped.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Singleton.h"

namespace game {

class ObjectPool : public engine::SceneSingleton<ObjectPool> {
 public:
  static ObjectPool* GetInstance() { return Instance(); }

  // An idle object of that name, reactivated, or a new one; nullptr (logged) without a template.
  engine::Node* GetObject(const std::string& objName, std::string_view folder = "");
  void RecycleObject(engine::Node* obj);
  // Forgets the idle lists and the template paths; the idle objects are destroyed.
  void ClearPool();
  // Where idle objects wait (the play flow's pool container); the pool's own node when unset.
  void SetPoolParent(engine::Node* parent);

  size_t IdleCount(const std::string& objName) const;

 private:
  engine::Node* PoolParent() const;

  std::map<std::string, std::vector<engine::NodeHandle>, std::less<>> _pool;
  std::map<std::string, std::string, std::less<>> _templatePathByName;
  engine::NodeHandle _poolParent;
};

}  // namespace game
