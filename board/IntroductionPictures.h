#pragma once
// The pictures of the element introductions, drawn from the board's own pictures: the shelf in
// the selected style, real goods, the lock with its plate and chains, the one-slot bars. Each is
// a UI template under "Prefabs/Intro/{element name}" (about 420 x 260 canvas units), placed in
// the introduction dialog and, scaled down, on the level-passed screen.
#include <string>

#include "guides/GameElementType.h"

namespace engine {
class Engine;
}

namespace game {

class IntroductionPictures {
 public:
  static std::string PrefabPath(GameElementType element);
  static void Register(engine::Engine& engine);
};

}  // namespace game
