#pragma once
// How the managers of modules built in higher layers (the lucky wheel, the stage chests) are
// made. Those layers register a maker per module type before the module loader starts; the
// loader makes a listed module through it.
#include <functional>
#include <map>

#include "content/ManagementModuleType.h"
#include "engine/Service.h"

namespace game {

struct ManagementModuleMakers : engine::Service<ManagementModuleMakers> {
  void Add(ManagementModuleType type, std::function<void()> make) { makers[type] = std::move(make); }
  // False when no maker is registered for the type.
  bool Make(ManagementModuleType type) const {
    const auto it = makers.find(type);
    if (it == makers.end()) return false;
    it->second();
    return true;
  }

  std::map<ManagementModuleType, std::function<void()>> makers;
};

}  // namespace game
