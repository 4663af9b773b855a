#pragma once
// One entry of the loss list: the picture "FailLoseItemBar/Textures/{type}" in a rounded well
// and the amount below it. Made from the template "FailLoseItemBar/Prefabs/FailLoseItem".
#include "dialogs/FailLoseItemType.h"
#include "engine/Component.h"

namespace engine {
class Engine;
}

namespace game {

class FailLoseItem : public engine::Behaviour {
 public:
  static constexpr const char* PREFAB = "FailLoseItemBar/Prefabs/FailLoseItem";
  static constexpr float WIDTH = 150;
  static void RegisterPrefab(engine::Engine& engine);

  void Show(const FailLoseItemInfo& info);
  const FailLoseItemInfo& Info() const { return _info; }

 private:
  FailLoseItemInfo _info;
};

}  // namespace game
