#pragma once
// Base of a game service: T::Instance() is the current engine's instance, made on first use and
// destroyed with that engine.
#include "engine/Engine.h"

namespace engine {

template <class T>
class Service {
 public:
  static T& Instance() { return Engine::Current().services.Get<T>(); }
};

}  // namespace engine
