#pragma once
// Scene singletons: T::Instance() finds the live instance or creates a node for it on first use.
// A second instance removes itself before it wakes. With Persistent, the node made on first use
// survives scene loads; a scene may still place its own instance.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/World.h"

namespace engine {

std::string DemangledName(const std::type_info& type);

template <class T, bool Persistent = true>
class SceneSingleton : public Behaviour, public SingletonTag {
 public:
  static T* Instance() {
    Engine& engine = Engine::Current();
    if (T* existing = engine.world.FindSingleton<T>()) return existing;
    Node* node = engine.world.CreateNode(DemangledName(typeid(T)));
    if (Persistent) engine.world.MakePersistent(node);
    return node->AddComponent<T>();
  }
  // The live instance, without creating one.
  static T* TryInstance() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->world.FindSingleton<T>() : nullptr;
  }
};

}  // namespace engine
