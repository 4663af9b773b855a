/*
 * The hub is built on the first call and shared by later ones.
 */
#include "content/LevelEvents.h"

namespace game {

engine::EventHub<int>& LevelEvents::LevelComplete() {
  static engine::EventHub<int> hub;
  return hub;
}

}  // namespace game
